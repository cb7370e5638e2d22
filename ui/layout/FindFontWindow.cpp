/*
 * Shows a ROM image as pages of glyphs in a chosen form until a font comes into view, searches the
 * image for a table of that font's widths, and saves the findings as a TOML layout description.
 * The form's widgets and bitOffset_ hold what is looked at; Probe() gathers them into one
 * GlyphProbe, from which the page, the search and the saved text are all made. Keys and the Go To
 * field move the offset, a change of form first passes through FormChanged(), and these paths end
 * in Redraw(). The clicked handlers run inside Guarded and give up by throwing WindowError.
 */
#include "ui/layout/FindFontWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "layout/LayoutChoice.h"
#include "layout/LayoutDescription.h"
#include "layout/LayoutFont.h"
#include "platform/FileIo.h"
#include "ui/layout/GlyphPageView.h"

namespace kestrin {

namespace {

constexpr int kLargestCell = 32;
constexpr int kLargestStride = 65536;
constexpr int kLargestCount = 65536;

// Upper-cases the digits but not the prefix: 5353624 gives "0x51B098", a form GoToClicked() can
// read back.
QString Hex(std::uint64_t value) {
  return QStringLiteral("0x") + QString::number(value, 16).toUpper();
}

// The wait cursor while a search runs.
struct BusyCursor {
  // Override cursors stack, so each push here needs the one pop in the destructor, which also runs
  // when the search throws.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  // A copy would pop the cursor a second time.
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

QSpinBox* MakeSpin(QWidget* parent, const char* name, int lowest, int highest, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(QString::fromLatin1(name));
  // The range comes before the value: a new spin box stops at 99, so a count of 256 set first
  // would be cut down to that.
  spin->setRange(lowest, highest);
  spin->setValue(value);
  return spin;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// Creates all the widgets before it connects a signal, since the handlers read several of them at
// once through Probe(). Qt::Window makes this a window of its own although the parent still owns
// it.
FindFontWindow::FindFontWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      OpenRomDialog(QStringLiteral("FindFontOpenRomDialog"), FileDialog::Kind::Open,
                    {tr("GBA (*.gba)"), tr("All files (*)")}, true, false),
      SaveLayoutDialog(QStringLiteral("SaveLayoutDialog"), FileDialog::Kind::Save,
                       {tr("Layout description (*.toml)")}, false, true) {
  setObjectName(QStringLiteral("FindFontWindow"));
  setWindowTitle(tr("Find Font In ROM"));

  OpenButton = MakeButton(this, "FindFontOpen", tr("&Open ROM..."));
  BppBox = new QComboBox(this);
  BppBox->setObjectName(QStringLiteral("FindFontBpp"));
  // The number goes in as the item's data too, which FillCodecs() compares with each codec's bpp.
  for (const int bpp : {1, 2, 4}) BppBox->addItem(QString::number(bpp), bpp);
  // The third item, 4 bits.
  BppBox->setCurrentIndex(2);
  CodecBox = new QComboBox(this);
  CodecBox->setObjectName(QStringLiteral("FindFontCodec"));
  TilesBox = new QComboBox(this);
  TilesBox->setObjectName(QStringLiteral("FindFontTiles"));
  // Probe() passes on the data, not the label, so a translated label does not change what the
  // probe asks for.
  TilesBox->addItem(tr("The codec's own"), QString());
  TilesBox->addItem(tr("Tiles in rows"), QStringLiteral("rows"));
  TilesBox->addItem(tr("Tiles in columns"), QStringLiteral("columns"));
  WidthSpin = MakeSpin(this, "FindFontWidth", 1, kLargestCell, 8);
  HeightSpin = MakeSpin(this, "FindFontHeight", 1, kLargestCell, 8);
  // 32 bytes is an 8 by 8 cell at 4 bits a pixel (8 * 8 * 4 / 8), but the FormChanged() at the end
  // of the constructor sets the stride anew.
  StrideSpin = MakeSpin(this, "FindFontStride", 1, kLargestStride, 32);
  CountSpin = MakeSpin(this, "FindFontCount", 1, kLargestCount, 256);
  GoToEdit = new QLineEdit(this);
  GoToEdit->setObjectName(QStringLiteral("FindFontGoToEdit"));
  GoToEdit->setPlaceholderText(QStringLiteral("0x51B098"));
  GoToButton = MakeButton(this, "FindFontGoTo", tr("&Go To Offset"));
  OffsetLabel = new QLabel(this);
  OffsetLabel->setObjectName(QStringLiteral("FindFontOffset"));
  auto* keysLabel = new QLabel(
      tr("Up/Down: a row; Left/Right: a glyph; Ctrl+Left/Right: a byte; Page Up/Down: a page"),
      this);
  keysLabel->setWordWrap(true);
  BitKeysLabel = new QLabel(tr("Shift+Left/Right: a bit (not for tiles)"), this);
  BitKeysLabel->setObjectName(QStringLiteral("FindFontBitKeys"));
  UseOffsetButton = MakeButton(this, "FindFontUseOffset", tr("&Use This Offset..."));
  FindWidthsButton = MakeButton(this, "FindFontFindWidths", tr("Find &Widths"));
  WidthsList = new QListWidget(this);
  WidthsList->setObjectName(QStringLiteral("FindFontWidthsList"));
  UseTableButton = MakeButton(this, "FindFontUseTable", tr("Use This &Table"));
  TableLabel = new QLabel(tr("Widths: none"), this);
  TableLabel->setObjectName(QStringLiteral("FindFontTable"));
  TableLabel->setWordWrap(true);
  // Room for a table's key over two lines, from the start.
  TableLabel->setMinimumHeight(TableLabel->fontMetrics().lineSpacing() * 3);

  PageView = new GlyphPageView(this);
  PageView->setObjectName(QStringLiteral("FindFontPage"));
  // The page gives its keys to the same ScrollKey() that keyPressEvent() uses, so they act alike
  // whichever of the two has the focus. The result tells whether the key was used.
  PageView->scrollKey = [this](const QKeyEvent& event) { return ScrollKey(event); };
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(PageView);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* form = new QFormLayout;
  form->setContentsMargins(0, 0, 0, 0);
  form->addRow(tr("Bits a pixel:"), BppBox);
  form->addRow(tr("Codec:"), CodecBox);
  form->addRow(tr("Tiles:"), TilesBox);
  form->addRow(tr("Cell width:"), WidthSpin);
  form->addRow(tr("Cell height:"), HeightSpin);
  form->addRow(tr("Stride (bytes):"), StrideSpin);
  form->addRow(tr("Chars:"), CountSpin);
  auto* goTo = new QHBoxLayout;
  goTo->addWidget(GoToEdit);
  goTo->addWidget(GoToButton);
  // The settings above, the search and its findings below, taking the room left.
  auto* side = new QVBoxLayout;
  side->addWidget(OpenButton);
  side->addLayout(form);
  side->addLayout(goTo);
  for (QWidget* w : std::initializer_list<QWidget*>{OffsetLabel, keysLabel, BitKeysLabel,
                                                    UseOffsetButton, FindWidthsButton})
    side->addWidget(w);
  side->addWidget(WidthsList, 1);
  side->addWidget(UseTableButton);
  side->addWidget(TableLabel);
  auto* sideWidget = new QWidget(this);
  sideWidget->setLayout(side);
  sideWidget->setFixedWidth(360);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(sideWidget);
  layout->addWidget(scroll, 1);
  resize(1000, 680);

  // Before the connections, so that filling the box calls no handler; FormChanged() below then
  // finds a codec chosen.
  FillCodecs();
  connect(OpenButton, &QPushButton::clicked, this,
          [this] { Guarded(this, [&] { OpenClicked(); }); });
  // FillCodecs() silences CodecBox, so the form's change has to be passed on here by hand.
  connect(BppBox, &QComboBox::currentIndexChanged, this, [this] {
    FillCodecs();
    FormChanged();
  });
  for (QComboBox* box : {CodecBox, TilesBox})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { FormChanged(); });
  for (QSpinBox* spin : {WidthSpin, HeightSpin})
    connect(spin, &QSpinBox::valueChanged, this, [this] { FormChanged(); });
  // Goes to Redraw() and not to FormChanged(), which would put the natural stride back over the
  // one just typed.
  connect(StrideSpin, &QSpinBox::valueChanged, this, [this] { Redraw(); });
  connect(GoToButton, &QPushButton::clicked, this,
          [this] { Guarded(this, [&] { GoToClicked(); }); });
  connect(GoToEdit, &QLineEdit::returnPressed, this,
          [this] { Guarded(this, [&] { GoToClicked(); }); });
  connect(UseOffsetButton, &QPushButton::clicked, this,
          [this] { Guarded(this, [&] { UseOffsetClicked(); }); });
  connect(FindWidthsButton, &QPushButton::clicked, this,
          [this] { Guarded(this, [&] { FindWidthsClicked(); }); });
  connect(UseTableButton, &QPushButton::clicked, this,
          [this] { Guarded(this, [&] { UseTableClicked(); }); });
  // The row is -1 when the list has no current item, as after it is cleared.
  connect(WidthsList, &QListWidget::currentRowChanged, this,
          [this](int row) { UseTableButton->setEnabled(row >= 0); });
  // Sets the first stride and, with no ROM open yet, disables the controls that need one.
  FormChanged();
}

FindFontWindow::~FindFontWindow() = default;

// Keeps one window for each parent, found by its object name among the direct children. Closing it
// merely hides it, so it comes back with its ROM, offset and findings. The parent must not be
// null.
FindFontWindow* FindFontWindow::ShowFor(QWidget* parent) {
  auto* window = parent->findChild<FindFontWindow*>(QStringLiteral("FindFontWindow"),
                                                    Qt::FindDirectChildrenOnly);
  if (!window) window = new FindFontWindow(parent);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

const QImage& FindFontWindow::Page() const {
  return PageView->Picture();
}

// A snapshot of the form and the place. Mind the units: bitOffset counts bits, stride counts
// bytes.
GlyphProbe FindFontWindow::Probe() const {
  GlyphProbe probe;
  probe.codec = CodecBox->currentText().toStdString();
  probe.tiles = TilesBox->currentData().toString().toStdString();
  probe.cellWidth = WidthSpin->value();
  probe.cellHeight = HeightSpin->value();
  probe.bitOffset = bitOffset_;
  probe.stride = static_cast<std::uint32_t>(StrideSpin->value());
  probe.count = CountSpin->value();
  return probe;
}

bool FindFontWindow::BitStartsAllowed() const {
  const GlyphProbe probe = Probe();
  return AllowsBitStarts(ProbeCodec(probe), probe.tiles);
}

// Lists the codecs of the chosen depth and keeps the one selected before if it is still there.
// Otherwise gba-4bpp is taken, or the first item: at 2 bits findText() gives -1 for it, which
// max() turns into 0.
void FindFontWindow::FillCodecs() {
  // Clearing and refilling change the current index, and FormChanged() would otherwise run on a
  // half-filled list.
  const QSignalBlocker block(CodecBox);
  const QString was = CodecBox->currentText();
  CodecBox->clear();
  for (const NamedCodec& codec : NamedCodecs())
    if (codec.bpp == BppBox->currentData().toInt())
      CodecBox->addItem(
          QString::fromLatin1(codec.name.data(), static_cast<qsizetype>(codec.name.size())));
  // gba-4bpp first for 4 bits: the form of the console's own tiles.
  const int gba = CodecBox->findText(QStringLiteral("gba-4bpp"));
  const int same = CodecBox->findText(was);
  CodecBox->setCurrentIndex(same >= 0 ? same : std::max(gba, 0));
}

// Brings the rest into line with a new form: the stride returns to the natural one for the codec,
// tiles and cell, replacing a typed one, and the offset is made to fit.
void FindFontWindow::FormChanged() {
  const GlyphProbe probe = Probe();
  const NamedCodec& codec = ProbeCodec(probe);
  {
    // Without this the new stride would draw the page once here and again at the end.
    const QSignalBlocker block(StrideSpin);
    StrideSpin->setValue(
        static_cast<int>(NaturalStride(codec, probe.tiles, probe.cellWidth, probe.cellHeight)));
  }
  const bool bits = AllowsBitStarts(codec, probe.tiles);
  // Back to the start of the byte when the new form cannot begin inside one: bit offset 8003
  // becomes 8000, byte 1000.
  if (!bits) bitOffset_ -= bitOffset_ % 8;
  BitKeysLabel->setEnabled(bits);
  Redraw();
}

void FindFontWindow::Redraw() {
  // The path, not the size of rom_, tells whether a ROM is open, so an empty file counts as open;
  // the handlers check the size themselves.
  const bool open = !romPath_.isEmpty();
  for (QWidget* w :
       std::initializer_list<QWidget*>{GoToButton, GoToEdit, UseOffsetButton, FindWidthsButton})
    w->setEnabled(open);
  UseTableButton->setEnabled(WidthsList->currentRow() >= 0);
  PageView->Show(DrawGlyphPage(rom_, Probe()));
  // Bit offset 83 is shown as "Offset: 0xA, bit 3", and 80 as "Offset: 0xA".
  const std::uint64_t bit = bitOffset_ % 8;
  OffsetLabel->setText(bit ? tr("Offset: %1, bit %2").arg(Hex(bitOffset_ / 8)).arg(bit)
                           : tr("Offset: %1").arg(Hex(bitOffset_ / 8)));
}

void FindFontWindow::OpenRom(const QString& path) {
  // Read into a local first: if reading throws, the ROM open before stays with its offset and
  // findings.
  std::vector<std::uint8_t> bytes = ReadFileBytes(LocalPath(path));
  rom_ = std::move(bytes);
  romPath_ = path;
  bitOffset_ = 0;
  // The candidates and the table chosen belong to the old image, so they go with it.
  candidates_.clear();
  table_.reset();
  WidthsList->clear();
  TableLabel->setText(tr("Widths: none"));
  setWindowTitle(tr("Find Font In ROM - %1").arg(QFileInfo(path).fileName()));
  Redraw();
}

void FindFontWindow::OpenClicked() {
  if (!OpenRomDialog.Execute(this)) return;
  OpenRom(OpenRomDialog.FileName);
  // The arrow keys then scroll the page at once instead of acting on the button.
  PageView->setFocus();
}

// Moves the start by a signed number of bits and stops at either end of the image.
void FindFontWindow::MoveBy(std::int64_t bits) {
  // With no bytes the subtraction below would wrap round to a huge offset.
  if (rom_.empty()) return;
  // The last place a glyph may start: in 1000 bytes that is bit 7999, or 7992, the last whole
  // byte, when the form needs byte starts.
  const std::uint64_t last = rom_.size() * 8 - (BitStartsAllowed() ? 1 : 8);
  std::uint64_t offset = bitOffset_;
  // The offset is unsigned, so a step back is compared with it before it is subtracted; a step
  // larger than the offset ends at 0.
  if (bits < 0)
    offset =
        static_cast<std::uint64_t>(-bits) > offset ? 0 : offset - static_cast<std::uint64_t>(-bits);
  else
    offset = std::min(last, offset + static_cast<std::uint64_t>(bits));
  if (offset == bitOffset_) return;
  bitOffset_ = offset;
  Redraw();
}

void FindFontWindow::keyPressEvent(QKeyEvent* event) {
  if (!ScrollKey(*event)) QWidget::keyPressEvent(event);
}

// Turns a key into a step in bits and returns true if the key was used. A step left at 0 marks a
// key that is not for scrolling, or one with other modifiers, which the caller may pass on.
bool FindFontWindow::ScrollKey(const QKeyEvent& event) {
  // One glyph in bits: a stride of 32 bytes gives 256. The arithmetic is in 64 bits because a page
  // of the largest strides is many times that.
  const std::int64_t glyph = std::int64_t{StrideSpin->value()} * 8;
  // Arrows of the numeric keypad carry this modifier and would otherwise fail the comparisons
  // below.
  const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
  const bool back =
      event.key() == Qt::Key_Up || event.key() == Qt::Key_Left || event.key() == Qt::Key_PageUp;
  std::int64_t step = 0;
  switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (mods == Qt::NoModifier) step = glyph * kPageColumns;
      break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (mods == Qt::NoModifier) step = glyph * kPageGlyphs;
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (mods == Qt::NoModifier) step = glyph;
      if (mods == Qt::ControlModifier) step = 8;
      if (mods == Qt::ShiftModifier) {
        // A glyph of tiles cannot start inside a byte: the keys do nothing.
        if (!BitStartsAllowed()) return true;
        step = 1;
      }
      break;
    default:
      break;
  }
  if (step == 0) return false;
  MoveBy(back ? -step : step);
  return true;
}

// Takes a hexadecimal offset in bytes, with or without "0x"; a bare "0x" leaves an empty text,
// which is refused.
void FindFontWindow::GoToClicked() {
  QString text = GoToEdit->text().trimmed();
  if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) text = text.mid(2);
  bool ok = false;
  const qulonglong offset = text.toULongLong(&ok, 16);
  if (!ok) throw WindowError(tr("\"%1\" is not an offset in hexadecimal.").arg(GoToEdit->text()));
  // In an image of 4096 bytes 0xFFF is the last offset taken. Checking before the multiplication
  // by 8 below also keeps that from overflowing.
  if (offset >= rom_.size())
    throw WindowError(tr("The offset %1 is past the end of the ROM image (%2 bytes).")
                          .arg(Hex(offset))
                          .arg(rom_.size()));
  bitOffset_ = offset * 8;
  Redraw();
  PageView->setFocus();
}

void FindFontWindow::FindWidthsClicked() {
  const FontLayout font = ProbeFontLayout(Probe());
  // Checked before anything is read, with the count of chars in the form and not just those on the
  // page.
  if (GlyphsEnd(font, 0) > rom_.size())
    throw WindowError(tr("The chars from this offset run past the end of the ROM image (%1 "
                         "bytes): give fewer chars or an earlier offset.")
                          .arg(rom_.size()));
  // Declared outside the block so that the busy cursor is gone before the list is filled or a
  // message appears. If the search throws, the earlier candidates stay.
  std::vector<WidthsCandidate> found;
  {
    const BusyCursor busy;
    const LayoutFont chars = ReadLayoutFont(rom_, font, 0);
    const std::vector<int> ink = InkWidths(chars);
    if (std::none_of(ink.begin(), ink.end(), [](int width) { return width > 0; }))
      throw WindowError(
          tr("These glyphs have no pixel other than 0: there are no ink widths to "
             "look for."));
    found = FindWidths(rom_, chars);
  }
  // Rows of the list and candidates_ share one order, which UseTableClicked() relies on to turn a
  // row into a candidate. The table already chosen is left alone by a new search.
  candidates_ = std::move(found);
  WidthsList->clear();
  for (const WidthsCandidate& candidate : candidates_)
    WidthsList->addItem(QString::fromStdString(DescribeWidthsCandidate(candidate)));
  if (candidates_.empty()) {
    MessageDlg(tr("No width table found: no place holds the ink widths of these glyphs."),
               QMessageBox::Information, QMessageBox::Ok, this);
    return;
  }
  // Also enables UseTableButton, through currentRowChanged.
  WidthsList->setCurrentRow(0);
}

void FindFontWindow::UseTableClicked() {
  const int row = WidthsList->currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= candidates_.size()) return;
  // Takes a copy, so the choice outlives the next search, which replaces candidates_.
  table_ = candidates_[static_cast<std::size_t>(row)];
  TableLabel->setText(tr("Widths: %1").arg(QString::fromStdString(WidthsCandidateKey(*table_))));
}

void FindFontWindow::UseOffsetClicked() {
  // A glyph that starts inside a byte reaches into the byte after its own.
  FontLayout one = ProbeFontLayout(Probe());
  // With a single char the end less the start is what one glyph reads, free of the stride between
  // glyphs. For example, 64 bits starting at bit 3 touch 9 bytes, too many for a stride of 8.
  one.count = 1;
  if (const std::uint64_t reads = GlyphsEnd(one, 0) - one.glyphs.at; reads > one.glyphs.stride)
    throw WindowError(tr("A glyph of this form from this bit reads %1 bytes, more than the "
                         "stride: give a stride of at least %1.")
                          .arg(reads));
  // Gives the description its name and the dialog its proposal. Only the last suffix is cut:
  // "a.b.gba" gives "a.b" and so "a.b.toml", in the ROM's own folder.
  const QFileInfo rom(romPath_);
  const std::string text =
      ProbeDescription(Probe(), rom.completeBaseName().toStdString(), rom_.size(), GameCodeOf(rom_),
                       table_ ? &*table_ : nullptr);
  // What is saved must read back; a form the description cannot hold is
  // refused here, before a file is written.
  ReadLayoutDescription(text, "layout");
  if (SaveLayoutDialog.FileName.isEmpty())
    SaveLayoutDialog.FileName =
        rom.dir().filePath(rom.completeBaseName() + QStringLiteral(".toml"));
  if (!SaveLayoutDialog.Execute(this)) return;
  WriteFileAtomic(LocalPath(SaveLayoutDialog.FileName),
                  std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace kestrin
