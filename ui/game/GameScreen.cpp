/*
 * Shows the game's frames enlarged and gathers the keys held while it has the keyboard. Show keeps
 * the frame as given and a converted copy that paintEvent stretches over the widget. Key events
 * set and clear bits in held_, which play reads through KeysHeld whenever it asks for frames.
 */
#include "ui/game/GameScreen.h"

#include <QKeyEvent>
#include <QPainter>

#include "game/GameCore.h"
#include "game/GameKeys.h"

namespace kestrin {

GameScreen::GameScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GameScreen"));
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers the whole widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetScale(2);
}

void GameScreen::Show(const QImage& frame) {
  frame_ = frame;
  // Converted once here rather than at every paint.
  shown_ = frame.isNull() ? QImage() : frame.convertToFormat(QImage::Format_RGB32);
  update();
}

void GameScreen::SetScale(int scale) {
  scale_ = scale;
  setFixedSize(sizeHint());
  update();
}

QSize GameScreen::sizeHint() const {
  return {GameCore::kWidth * scale_, GameCore::kHeight * scale_};
}

void GameScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Without SmoothPixmapTransform the painter repeats pixels: nearest.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (shown_.isNull())
    painter.fillRect(rect(), Qt::black);
  else
    painter.drawImage(rect(), shown_);
}

namespace {

// The key's bit as common GBA emulators place the keys, or 0.
std::uint32_t KeyBit(int key) {
  GameKey game;
  switch (key) {
    case Qt::Key_X:
      game = GameKey::A;
      break;
    case Qt::Key_Z:
      game = GameKey::B;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      game = GameKey::Start;
      break;
    case Qt::Key_Backspace:
      game = GameKey::Select;
      break;
    case Qt::Key_Right:
      game = GameKey::Right;
      break;
    case Qt::Key_Left:
      game = GameKey::Left;
      break;
    case Qt::Key_Up:
      game = GameKey::Up;
      break;
    case Qt::Key_Down:
      game = GameKey::Down;
      break;
    case Qt::Key_S:
      game = GameKey::R;
      break;
    case Qt::Key_A:
      game = GameKey::L;
      break;
    default:
      return 0;
  }
  // The enum's value is the bit's number, the same layout that the runner's loop over keys reads
  // back.
  return 1u << static_cast<int>(game);
}

}  // namespace

void GameScreen::keyPressEvent(QKeyEvent* event) {
  const std::uint32_t bit = KeyBit(event->key());
  // Ctrl+S or Alt+A is passed on to QWidget instead of pressing a key of the game.
  if (!bit || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  held_ |= bit;
}

void GameScreen::keyReleaseEvent(QKeyEvent* event) {
  const std::uint32_t bit = KeyBit(event->key());
  // Modifiers are not looked at here: a key pressed alone and let go with Ctrl down must still be
  // cleared.
  if (!bit) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  // A key held down repeats as release and press pairs; heeding those releases would let it
  // flicker.
  if (!event->isAutoRepeat()) held_ &= ~bit;
}

void GameScreen::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  held_ = 0;  // a key let go in another window never comes here
}

}  // namespace kestrin
