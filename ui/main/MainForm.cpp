// The window itself: its controls at their fixed places, creation and
// destruction, the title, closing, and the key and wheel preview.
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWheelEvent>

#include "platform/FileIo.h"
#include "ui/icons/Icons.h"
#include "ui/main/StatusPanel.h"
#include "ui/preview/TextPreviewWindow.h"
#include "ui/recovery/RecoveryKeeper.h"

namespace kestrin {

namespace {

// How long a problem found at start stays in the status bar, in milliseconds.
constexpr int kStartProblemShown = 15000;

// The panels' widths where their texts need no more.
constexpr int kPanelWidths[5] = {20, 35, 35, 120, 50};

// What each panel may show whose width matters: the char in Windows-1252
// (code 0 shows nothing), its code in hex and in decimal, its width, and the
// editor's column and row under the mouse. A number is as wide as
// its widest digit repeated, so each digit is tried that way rather than
// every number one by one, which keeps the start quick.
QStringList WidestPanelTexts(int panel) {
  QStringList texts;
  const QString hex = QStringLiteral("0123456789ABCDEF");
  switch (panel) {
    case 0:
      // The code page's widest letters and signs in the usual fonts;
      // measuring all 256 would load and lay out every glyph at start-up.
      for (QChar c : QStringLiteral("WMmw@%\u2014\u2026\u2030\u0152\u0153\u00C6\u00E6\u2122"
                                    "\u00BC\u00BD\u00BE\u00A9\u00AE"))
        texts << QString(c);
      break;
    case 1:
      for (QChar digit : hex) texts << QStringLiteral("$") + QString(2, digit);
      break;
    case 2:
      for (QChar digit : hex.left(10)) texts << QStringLiteral("#") + QString(3, digit);
      break;
    case 3:
      for (QChar digit : hex.left(10)) texts << TMainForm::tr("Width: %1").arg(QString(3, digit));
      break;
    case 4:
      // With a button held the editor reports the mouse anywhere on the
      // desktop. Window systems give positions in 16 bits, so relative to the
      // editor they lie above -65536 pixels: column and row above -2048, a
      // minus and at most four digits.
      for (QChar digit : hex.left(10)) {
        const QString number = QString(4, digit).prepend(u'-');
        texts << TMainForm::tr("X: %1; Y: %2").arg(number, number);
      }
      break;
    default:
      break;
  }
  return texts;
}

}  // namespace

TMainForm::TMainForm(const std::string& fontFile, QWidget* parent)
    : QMainWindow(parent),
      document_(new EditorDocument(this)),
      script_(new ScriptContext(this)),
      OpenDialog("OpenDialog", FileDialog::Kind::Open, {tr("Font (*.kft)"), tr("All files (*)")},
                 false, false),
      SaveDialog("SaveDialog", FileDialog::Kind::Save, {tr("Font (*.kft)")}, false, false),
      OpenRomDialog("OpenRomDialog", FileDialog::Kind::Open, {tr("GBA (*.gba)")}, true, false),
      SaveRomDialog("SaveRomDialog", FileDialog::Kind::Save, {tr("GBA (*.gba)")}, true, false),
      // Pictures as BMP or PNG, chosen by the name's extension.
      OpenBmpDialog(
          "OpenBmpDialog", FileDialog::Kind::Open,
          {tr("Pictures (*.bmp *.png)"), tr("Bitmaps (*.bmp)"), tr("PNG pictures (*.png)")}, true,
          false),
      SaveBmpDialog("SaveBmpDialog", FileDialog::Kind::Save,
                    {tr("Bitmaps (*.bmp)"), tr("PNG pictures (*.png)")}, false, true),
      SaveAllDialog("SaveAllDialog", FileDialog::Kind::Save,
                    {tr("Bitmaps (*.bmp)"), tr("PNG pictures (*.png)"), tr("BDF fonts (*.bdf)")},
                    false, true),
      // The first filter lets every kind through; the name chooses the format.
      OpenActDialog("OpenActDialog", FileDialog::Kind::Open,
                    {tr("Palettes (*.act *.rgb *.pal *.gpl)"),
                     tr("Photoshop Palette / GBA Palette (*.act *.rgb)"),
                     tr("JASC-PAL Palette (*.pal)"), tr("GIMP Palette (*.gpl)")},
                    true, false),
      // The palette handler asks itself about the file it will write, whose
      // extension the chosen filter forces. The filters are in the order of
      // PaletteFormat.
      SaveActDialog("SaveActDialog", FileDialog::Kind::Save,
                    {tr("Photoshop Palette (*.act)"), tr("GBA Palette (*.rgb)"),
                     tr("JASC-PAL Palette (*.pal)"), tr("GIMP Palette (*.gpl)")},
                    false, false),
      OpenFaceDialog(
          "OpenFaceDialog", FileDialog::Kind::Open,
          {tr("Font files (*.ttf *.otf *.ttc *.otc *.woff *.woff2 *.pfb *.pfa *.bdf *.pcf "
              "*.pcf.gz *.fnt *.fon)"),
           tr("All files (*)")},
          true, false) {
  setObjectName("MainForm");
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  setWindowIcon(WindowIcon());
  OpenBmpDialog.PreviewPictures = true;
  SaveBmpDialog.PreviewPictures = true;
  SaveAllDialog.PreviewPictures = true;
  // The window's controls use a small font, 11 pixels high; the status
  // panels measure their texts in it.
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  CreateControls();
  CreateActions();
  ConnectViews();
  FormCreate(fontFile);
}

TMainForm::~TMainForm() {
  // The preview and its script check go first, while the document and the
  // settings they read are still there.
  delete TextPreview;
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
  Sq0 = new FontSquare(0, client);
  Sq0->move(264, 296);
  Sq1 = new FontSquare(1, client);
  Sq1->move(264, 320);
  Sq2 = new FontSquare(2, client);
  Sq2->move(264, 344);
  CharImage = new CharEditorView(*document_, client);
  CharImage->move(288, 32);

  StatusBar = new QStatusBar(client);
  StatusBar->setObjectName("StatusBar");
  StatusBar->setSizeGripEnabled(false);
  StatusBar->setGeometry(0, 419, kClientWidth, 19);
  StatusBar->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 5; ++i) {
    // A fixed size that holds every text of the panel whole in the window's
    // font, whatever size it has.
    auto* panel = new StatusPanel(WidestPanelTexts(i), kPanelWidths[i], 17, StatusBar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    StatusBar->addWidget(panel);
    StatusPanels[static_cast<std::size_t>(i)] = panel;
  }
}

void TMainForm::ConnectViews() {
  connect(CharsImage, &CharTableView::CharChosen, this,
          [this](std::uint8_t code) { Run([&] { SelectChar(code); }); });
  connect(CharImage, &CharEditorView::Pressed, this,
          [this](CharPoint at, Qt::MouseButton b, Qt::KeyboardModifiers m, Qt::MouseButtons held) {
            Run([&] { CharImagePressed(at, b, m, held); });
          });
  connect(CharImage, &CharEditorView::MovedOver, this,
          [this](CharPoint at, Qt::KeyboardModifiers m, Qt::MouseButtons held) {
            Run([&] { CharImageMovedOver(at, m, held); });
          });
  connect(PaletteImage, &PaletteStripView::ColourChosen, this,
          [this](std::uint8_t colour) { Run([&] { SelectColor(colour); }); });
  connect(PaletteImage, &PaletteStripView::ColourDoubleClicked, this,
          [this] { Run([&] { PaletteImageDblClick(); }); });
  for (FontSquare* square : {Sq0, Sq1, Sq2})
    connect(square, &FontSquare::FontChosen, this, [this](int font) { SelectFont(font); });

  connect(document_, &EditorDocument::ModifiedChanged, this, [this] { UpdateCaption(); });
  // Panel 3 follows the current char's width through every change and undo.
  connect(document_, &EditorDocument::CharChanged, this, [this](int font, int code) {
    if (font == CurFont && code == CurChar) FollowCurrentChar();
  });
  connect(document_, &EditorDocument::FontChanged, this, [this](int font) {
    if (font == CurFont) FollowCurrentChar();
  });
  // The status bar shows the char through the table in use.
  connect(script_, &ScriptContext::Changed, this, [this] { ShowCharText(); });
  // Undo and redo show what they changed.
  connect(document_, &EditorDocument::Located, this, [this](int font, int code) {
    if (font >= 0) SelectFont(font);
    if (code >= 0) SelectChar(static_cast<std::uint8_t>(code));
  });
}

void TMainForm::FormCreate(const std::string& fontFile) {
  SelectFont(0);
  SelectChar(0);
  SelectColor(0);
  recovery_ = new RecoveryKeeper(
      *document_, [this] { return FontFileName; }, this);
  // Work left by an editor that died comes first: the font file given is
  // opened when none of it is restored.
  bool restored = false;
  Run([&] { restored = RestoreLeftCopy(); });
  if (!restored && !fontFile.empty() && FileExists(fontFile)) Run([&] { OpenFont(fontFile); });
  // A saved table that no longer reads is said, not asked about: nothing has
  // been asked of it yet.
  if (!script_->StartProblem().isEmpty())
    StatusBar->showMessage(script_->StartProblem(), kStartProblemShown);
}

void TMainForm::SelectFont(int font) {
  CurFont = font;
  Sq0->ShowCurrent(font == 0);
  Sq1->ShowCurrent(font == 1);
  Sq2->ShowCurrent(font == 2);
  CharsImage->Show(CurFont, CurChar);
  CharImage->Show(CurFont, CurChar);
  FollowCurrentChar();
}

void TMainForm::SelectColor(std::uint8_t colour) {
  CurColor = colour;
  PaletteImage->ShowCurrent(colour);
}

QAction* TMainForm::Action(const QString& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

FileDialog* TMainForm::Dialog(const QString& name) {
  for (FileDialog* dialog :
       {&OpenDialog, &SaveDialog, &OpenRomDialog, &SaveRomDialog, &OpenBmpDialog, &SaveBmpDialog,
        &SaveAllDialog, &OpenActDialog, &SaveActDialog, &OpenFaceDialog})
    if (dialog->Name == name) return dialog;
  return nullptr;
}

QString TMainForm::Caption() const {
  const QString title = QString::fromUtf8(kApplicationTitle);
  const QString star = IsModified() ? QStringLiteral("*") : QString();
  if (!HasFileName()) return title + star;
  const QString name = QFileInfo(DisplayPath(FontFileName)).fileName();
  return QStringLiteral("%1 - [%2]%3").arg(title, name.left(24), star);
}

void TMainForm::UpdateCaption() {
  setWindowTitle(Caption());
}

void TMainForm::closeEvent(QCloseEvent* event) {
  bool CanClose = true;
  // An error while saving keeps the window open.
  if (!Guarded(this, [&] { FormCloseQuery(CanClose); })) CanClose = false;
  event->setAccepted(CanClose);
  // The preview belongs to the window and goes with it.
  if (CanClose && TextPreview) TextPreview->close();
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
  const auto key = static_cast<Qt::Key>(event->key());
  if (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right && key != Qt::Key_Down) {
    QMainWindow::keyPressEvent(event);
    return;
  }
  Run([&] { FormKeyDown(key); });
}

void TMainForm::wheelEvent(QWheelEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  wheelAccumulator_ += event->angleDelta().y();
  // One call per notch of 120: away from the user up (+1), toward the user
  // down (-1).
  while (wheelAccumulator_ >= 120) {
    wheelAccumulator_ -= 120;
    Run([&] { FormMouseWheel(modifiers, 1); });
  }
  while (wheelAccumulator_ <= -120) {
    wheelAccumulator_ += 120;
    Run([&] { FormMouseWheel(modifiers, -1); });
  }
}

}  // namespace kestrin
