// The game's screen in the Game View: a frame shown 2 or 3 times as large,
// each pixel a square, never smoothed. It takes the keyboard while the game
// plays.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace kestrin {

class GameScreen : public QWidget {
  Q_OBJECT

 public:
  explicit GameScreen(QWidget* parent = nullptr);

  // Shows frame (240 x 160) until the next one; a null image shows black.
  void Show(const QImage& frame);
  const QImage& Frame() const { return frame_; }
  void SetScale(int scale);
  int Scale() const { return scale_; }

  QSize sizeHint() const override;

  // The GBA's keys held down on the keyboard, bits of GameKey: the arrows,
  // X for A, Z for B, Enter for Start, Backspace for Select, A for L, S for R.
  std::uint32_t KeysHeld() const { return held_; }
  // Lets go of every key (when play ends or the screen loses the keyboard).
  void ReleaseKeys() { held_ = 0; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QImage frame_;  // as the game gave it
  QImage shown_;  // the same in the painter's own format
  int scale_ = 2;
  std::uint32_t held_ = 0;
};

}  // namespace kestrin
