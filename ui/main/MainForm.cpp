// The window itself: its controls at their fixed places, creation and
// destruction, the title, closing, and the key and wheel preview.
#include "ui/main/MainForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWheelEvent>
#include <filesystem>

#include "font/FontStore.h"
#include "platform/FileIo.h"
#include "ui/icons/Icons.h"

namespace kestrin {

std::unique_ptr<Dib> CharsDib;
std::unique_ptr<Dib> CharDib;

namespace {

constexpr int kPanelWidths[5] = {20, 35, 35, 120, 50};

}  // namespace

TMainForm::TMainForm(const std::vector<std::string>& arguments, QWidget* parent)
    : QMainWindow(parent),
      OpenDialog("OpenDialog", FileDialog::Kind::Open, "kft",
                 "Font (*.kft)|*.kft|All files (*.*)|*", false, false),
      SaveDialog("SaveDialog", FileDialog::Kind::Save, "kft", "Font (*.kft)|*.kft", false, false),
      OpenRomDialog("OpenRomDialog", FileDialog::Kind::Open, "gba", "GBA (*.gba)|*.gba", true,
                    false),
      SaveRomDialog("SaveRomDialog", FileDialog::Kind::Save, "gba", "GBA (*.gba)|*.gba", true,
                    false),
      OpenBmpDialog("OpenBmpDialog", FileDialog::Kind::Open, "bmp", "Bitmaps (*.bmp)|*.bmp", true,
                    false),
      SaveBmpDialog("SaveBmpDialog", FileDialog::Kind::Save, "bmp", "Bitmaps (*.bmp)|*.bmp", false,
                    true),
      OpenActDialog("OpenActDialog", FileDialog::Kind::Open, "act",
                    "Photoshop Palette / GBA Palette (*.act, *.rgb)|*.act;*.rgb", true, false),
      SaveActDialog("SaveActDialog", FileDialog::Kind::Save, "act",
                    "Photoshop Palette (*.act)|*.act|GBA Palette (*.rgb)|*.rgb", false, true) {
  setObjectName("MainForm");
  setWindowTitle(QString::fromUtf8(kApplicationTitle));
  setWindowIcon(WindowIcon());
  // The window's controls use a small font, 11 pixels high, so the status
  // panels hold their texts at their fixed widths.
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  CreateControls();
  CreateActions();
  ConnectViews();
  // Arrow keys and wheel notches reach the window before any control.
  qApp->installEventFilter(this);
  FormCreate(arguments);
}

TMainForm::~TMainForm() {
  qApp->removeEventFilter(this);
  FormDestroy();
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

  CharsImage = new ImageControl("CharsImage", 256, 384, client);
  CharsImage->move(0, 32);
  PaletteImage = new ImageControl("PaletteImage", 16, 256, client);
  PaletteImage->move(264, 32);
  Sq0 = new ImageControl("Sq0", 17, 17, client);
  Sq0->move(264, 296);
  Sq1 = new ImageControl("Sq1", 17, 17, client);
  Sq1->move(264, 320);
  Sq2 = new ImageControl("Sq2", 17, 17, client);
  Sq2->move(264, 344);
  CharImage = new ImageControl("CharImage", 256, 384, client);
  CharImage->move(288, 32);
  CharImage->setMouseTracking(true);  // panel 4 follows the pointer

  StatusBar = new QStatusBar(client);
  StatusBar->setObjectName("StatusBar");
  StatusBar->setSizeGripEnabled(false);
  StatusBar->setGeometry(0, 419, kClientWidth, 19);
  StatusBar->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 5; ++i) {
    auto* panel = new QLabel(StatusBar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    // A fixed size in both directions: a new text repaints the panel alone
    // and never lays the status bar out again.
    panel->setFixedSize(kPanelWidths[i], 17);
    panel->setTextFormat(Qt::PlainText);
    StatusBar->addWidget(panel);
    StatusPanels[static_cast<std::size_t>(i)] = panel;
  }
}

void TMainForm::ConnectViews() {
  CharsImage->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
    Run([&] { CharsImageMouseDown(b, s, x, y); });
  };
  CharImage->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
    Run([&] { CharImageMouseDown(b, s, x, y); });
  };
  CharImage->OnMouseMove = [this](ShiftState s, int x, int y) {
    Run([&] { CharImageMouseMove(s, x, y); });
  };
  PaletteImage->OnMouseDown = [this](MouseButton b, ShiftState s, int x, int y) {
    Run([&] { PaletteImageMouseDown(b, s, x, y); });
  };
  PaletteImage->OnDblClick = [this] { Run([&] { PaletteImageDblClick(); }); };
  Sq0->OnClick = [this] { Run([&] { Sq0Click(); }); };
  Sq1->OnClick = [this] { Run([&] { Sq1Click(); }); };
  Sq2->OnClick = [this] { Run([&] { Sq2Click(); }); };
}

void TMainForm::FormCreate(const std::vector<std::string>& arguments) {
  Saved = true;
  CellWidth = 8;
  CellHeight = 12;

  CharsDib = std::make_unique<Dib>();
  CharsDib->SetBitCount(8);
  CharsDib->SetWidth(CellWidth * 16);
  CharsDib->SetHeight(CellHeight * 16);
  CharsDib->Fill(0);

  CharDib = std::make_unique<Dib>();
  CharDib->SetBitCount(8);
  CharDib->SetWidth(CellWidth);
  CharDib->SetHeight(CellHeight);

  ApplyPalette();
  RedrawPalette();
  RedrawFontSquares();

  if (!arguments.empty() && FileExists(arguments.front()))
    Run([&] { OpenFont(arguments.front()); });
}

void TMainForm::FormDestroy() {
  CharsDib.reset();
  CharDib.reset();
}

QAction* TMainForm::Action(const QString& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

QString TMainForm::PanelText(int panel) const {
  return StatusPanels.at(static_cast<std::size_t>(panel))->text();
}

QString TMainForm::CaptionFor(bool Value) const {
  const QString title = QString::fromUtf8(kApplicationTitle);
  if (!HasFileName()) return title;
  const QString name =
      QString::fromStdString(std::filesystem::path(FontFileName).filename().string());
  return QStringLiteral("%1 - [%2]%3")
      .arg(title, name.left(24), Value ? QString() : QStringLiteral("*"));
}

void TMainForm::SetSaved(bool Value) {
  Saved = Value;
  setWindowTitle(CaptionFor(Value));
}

void TMainForm::closeEvent(QCloseEvent* event) {
  bool CanClose = true;
  // An error while saving keeps the window open.
  if (!Guarded(this, [&] { FormCloseQuery(CanClose); })) CanClose = false;
  event->setAccepted(CanClose);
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

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (redelivering_ || (type != QEvent::KeyPress && type != QEvent::Wheel) ||
      !watched->isWidgetType())
    return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget->window() != this || qobject_cast<QMenuBar*>(widget)) return false;

  if (type == QEvent::KeyPress) {
    int key = 0;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Left:
        key = 37;
        break;
      case Qt::Key_Up:
        key = 38;
        break;
      case Qt::Key_Right:
        key = 39;
        break;
      case Qt::Key_Down:
        key = 40;
        break;
      default:
        return false;
    }
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    Run([&] { FormKeyDown(key, ShiftOf(keyEvent->modifiers(), Qt::NoButton)); });
  } else {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const ShiftState shift = ShiftOf(wheel->modifiers(), wheel->buttons());
    wheelAccumulator_ += wheel->angleDelta().y();
    // One call per notch of 120: away from the user up, toward the user down.
    while (wheelAccumulator_ >= 120) {
      wheelAccumulator_ -= 120;
      Run([&] { FormMouseWheelUp(shift); });
    }
    while (wheelAccumulator_ <= -120) {
      wheelAccumulator_ += 120;
      Run([&] { FormMouseWheelDown(shift); });
    }
  }

  // Hand the event on unchanged to the control it was meant for. The copy is
  // delivered (and passed up to the parents) as usual while this filter
  // stands aside, so the window sees each event exactly once.
  std::unique_ptr<QEvent> copy(event->clone());
  redelivering_ = true;
  QCoreApplication::sendEvent(watched, copy.get());
  redelivering_ = false;
  // The copy has been through the control and its parents already: the
  // original must not be passed up again.
  event->accept();
  return true;
}

}  // namespace kestrin
