// The window itself: its controls at their fixed places, creation and
// destruction, the selection, the title, closing, and the key and wheel
// preview.
#include "ui/main/MainForm.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QToolBar>
#include <QWheelEvent>

#include "platform/FileIo.h"
#include "ui/game/GameView.h"
#include "ui/icons/Icons.h"
#include "ui/layout/FindFontWindow.h"
#include "ui/main/ActionTable.h"
#include "ui/main/CharCommands.h"
#include "ui/main/EditorStatusBar.h"
#include "ui/main/ExchangeCommands.h"
#include "ui/main/FileCommands.h"
#include "ui/preview/TextPreviewWindow.h"
#include "ui/recovery/RecoveryKeeper.h"
#include "ui/views/CharEditorController.h"
#include "ui/views/CharTableView.h"
#include "ui/views/FontSquare.h"
#include "ui/views/PaletteStripView.h"

namespace kestrin {

namespace {

// How long a problem found at start stays in the status bar, in milliseconds.
constexpr int kStartProblemShown = 15000;

}  // namespace

TMainForm::TMainForm(const std::string& fontFile, QWidget* parent)
    : QMainWindow(parent), document_(new EditorDocument(this)), script_(new ScriptContext(this)) {
  setObjectName("MainForm");
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  setWindowIcon(WindowIcon());
  // The window's controls use a small font, 11 pixels high; the status
  // panels measure their texts in it.
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  CreateControls();
  const CommandContext context{*document_, *script_, state_, this};
  files_ = std::make_unique<FileCommands>(*document_, this);
  chars_ = std::make_unique<CharCommands>(context);
  exchange_ = std::make_unique<ExchangeCommands>(context);
  actions_ = std::make_unique<ActionTable>(ActionTargets{*this, *files_, *chars_, *exchange_},
                                           document_->History(), *ToolBar1);
  ConnectViews();
  FormCreate(fontFile);
}

TMainForm::~TMainForm() {
  // The preview and its script check go first, while the document and the
  // settings they read are still there.
  delete TextPreview;
  delete GameViewWindow;
}

void TMainForm::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  ToolBar1 = new QToolBar(client);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setGeometry(0, 0, kClientWidth, 29);
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);

  CharsImage = new CharTableView(*document_, client);
  CharsImage->move(0, 32);
  PaletteImage = new PaletteStripView(*document_, client);
  PaletteImage->move(264, 32);
  for (int font = 0; font < kFontCount; ++font) {
    Squares[static_cast<std::size_t>(font)] = new FontSquare(font, client);
    Squares[static_cast<std::size_t>(font)]->move(264, 296 + 24 * font);
  }
  CharImage = new CharEditorView(*document_, client);
  CharImage->move(288, 32);
  CharEditor = new CharEditorController(*document_, *CharImage, this);

  StatusBar = new EditorStatusBar(client);
  StatusBar->setGeometry(0, 419, kClientWidth, 19);
}

void TMainForm::ConnectViews() {
  connect(CharsImage, &CharTableView::CharChosen, this,
          [this](std::uint8_t code) { Guarded(this, [&] { SelectChar(code); }); });
  connect(CharEditor, &CharEditorController::ColourPicked, this,
          [this](std::uint8_t colour) { SelectColor(colour); });
  connect(CharEditor, &CharEditorController::PointerAt, StatusBar, &EditorStatusBar::ShowPointer);
  connect(PaletteImage, &PaletteStripView::ColourChosen, this,
          [this](std::uint8_t colour) { Guarded(this, [&] { SelectColor(colour); }); });
  connect(PaletteImage, &PaletteStripView::ColourDoubleClicked, this,
          [this] { Guarded(this, [&] { exchange_->PaletteImageDblClick(); }); });
  for (FontSquare* square : Squares)
    connect(square, &FontSquare::FontChosen, this, [this](int font) { SelectFont(font); });

  connect(document_, &EditorDocument::ModifiedChanged, this, [this] { UpdateCaption(); });
  connect(document_, &EditorDocument::FileNameChanged, this, [this] { UpdateCaption(); });
  // The width and the actions follow the current char through every change
  // and undo.
  connect(document_, &EditorDocument::CharChanged, this, [this](int font, int code) {
    if (font == state_.CurFont && code == state_.CurChar) FollowCurrentChar();
  });
  connect(document_, &EditorDocument::FontChanged, this, [this](int font) {
    if (font == state_.CurFont) FollowCurrentChar();
  });
  // The status bar shows the char through the table in use.
  connect(script_, &ScriptContext::Changed, this,
          [this] { StatusBar->ShowChar(state_.CurChar, script_->Table()); });
  // Undo and redo show what they changed.
  connect(document_, &EditorDocument::Located, this, [this](int font, int code) {
    Select(font >= 0 ? font : state_.CurFont,
           code >= 0 ? static_cast<std::uint8_t>(code) : state_.CurChar);
  });
}

void TMainForm::FormCreate(const std::string& fontFile) {
  Select(0, 0);
  SelectColor(0);
  recovery_ = new RecoveryKeeper(*document_, this);
  // Work left by an editor that died comes first: the font file given is
  // opened when none of it is restored.
  bool restored = false;
  Guarded(this, [&] { restored = files_->RestoreLeftCopy(*recovery_); });
  if (!restored && !fontFile.empty() && FileExists(fontFile))
    Guarded(this, [&] { files_->OpenFont(fontFile); });
  // A saved table that no longer reads is said, not asked about: nothing has
  // been asked of it yet.
  if (!script_->StartProblem().isEmpty())
    StatusBar->showMessage(script_->StartProblem(), kStartProblemShown);
}

void TMainForm::Select(int font, std::uint8_t code) {
  state_.CurFont = font;
  state_.CurChar = code;
  for (int i = 0; i < kFontCount; ++i) Squares[static_cast<std::size_t>(i)]->ShowCurrent(i == font);
  CharsImage->Show(font, code);
  CharImage->Show(font, code);
  StatusBar->ShowChar(code, script_->Table());
  FollowCurrentChar();
}

void TMainForm::SelectFont(int font) {
  Select(font, state_.CurChar);
}

void TMainForm::SelectChar(std::uint8_t code) {
  Select(state_.CurFont, code);
}

void TMainForm::SelectColor(std::uint8_t colour) {
  state_.CurColor = colour;
  PaletteImage->ShowCurrent(colour);
  CharEditor->SetColour(colour);
}

void TMainForm::FollowCurrentChar() {
  StatusBar->ShowWidth(CurrentChar().Width);
  actions_->UpdateEnabled();
}

void TMainForm::ViewTextPreviewActionExecute() {
  if (!TextPreview) {
    TextPreview = new TextPreviewWindow(*document_, *script_, this);
    SelectChar(state_.CurChar);  // a remembered table names the char at once
  }
  TextPreview->Open(state_.CurFont);
}

void TMainForm::ViewGameViewActionExecute() {
  if (!GameViewWindow)
    GameViewWindow = new GameView(
        *document_, [this] { return files_->LastRom(); }, this);
  GameViewWindow->Open();
}

QAction* TMainForm::Action(const QString& name) const {
  return actions_->Action(name);
}

FileDialog* TMainForm::Dialog(const QString& name) {
  if (FileDialog* dialog = files_->Dialog(name)) return dialog;
  if (FileDialog* dialog = exchange_->Dialog(name)) return dialog;
  return chars_->Dialog(name);
}

void TMainForm::UpdateCaption() {
  const QString title = QString::fromUtf8(kApplicationTitle);
  const QString star = IsModified() ? QStringLiteral("*") : QString();
  if (!HasFileName()) {
    setWindowTitle(title + star);
    return;
  }
  const QString name = QFileInfo(DisplayPath(FileName())).fileName();
  setWindowTitle(QStringLiteral("%1 - [%2]%3").arg(title, name.left(24), star));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  bool CanClose = true;
  // An error while saving keeps the window open.
  if (!Guarded(this, [&] { CanClose = files_->QuerySave(); })) CanClose = false;
  event->setAccepted(CanClose);
  // The preview and Find Font In ROM belong to the window and go with it.
  if (CanClose && TextPreview) TextPreview->close();
  if (CanClose && GameViewWindow) GameViewWindow->close();
  if (auto* findFont = findChild<FindFontWindow*>(QString(), Qt::FindDirectChildrenOnly);
      CanClose && findFont)
    findFont->close();
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (centred_) return;
  centred_ = true;
  if (QScreen* s = screen()) {
    const QRect desk = s->availableGeometry();
    const QSize frame = frameGeometry().size();
    move(desk.center() - QPoint(frame.width() / 2, frame.height() / 2));
  }
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  // Left and right step through the chars, up and down by a row of the
  // table, all wrapping modulo 256.
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Left:
      step = -1;
      break;
    case Qt::Key_Up:
      step = -16;
      break;
    case Qt::Key_Right:
      step = 1;
      break;
    case Qt::Key_Down:
      step = 16;
      break;
    default:
      QMainWindow::keyPressEvent(event);
      return;
  }
  Guarded(this, [&] { SelectChar(static_cast<std::uint8_t>(state_.CurChar + step)); });
}

void TMainForm::wheelEvent(QWheelEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  wheelAccumulator_ += event->angleDelta().y();
  // One call per notch of 120: away from the user up (+1), toward the user
  // down (-1).
  while (wheelAccumulator_ >= 120) {
    wheelAccumulator_ -= 120;
    Guarded(this, [&] { CharEditor->Wheel(modifiers, 1); });
  }
  while (wheelAccumulator_ <= -120) {
    wheelAccumulator_ += 120;
    Guarded(this, [&] { CharEditor->Wheel(modifiers, -1); });
  }
}

}  // namespace kestrin
