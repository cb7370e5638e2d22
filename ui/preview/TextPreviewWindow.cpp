#include "ui/preview/TextPreviewWindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "bitmap/CharPicture.h"
#include "bitmap/PictureFile.h"
#include "platform/FileIo.h"
#include "script/ScriptCheck.h"
#include "script/ScriptFileError.h"
#include "script/ScriptLines.h"
#include "script/ScriptReading.h"
#include "script/ScriptWrap.h"
#include "script/TextLayout.h"
#include "script/Utf8.h"
#include "ui/dialogs/FormFields.h"

namespace kestrin {

namespace {

QString Characters(const std::vector<char32_t>& characters) {
  return QString::fromStdString(CharacterList(characters));
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// Replaces the whole text of a text box as one step of its own undo.
void ReplaceText(QPlainTextEdit* box, const QString& text) {
  QTextCursor cursor(box->document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();
}

// The chars of text that the font has not drawn, each once, in order.
std::vector<GlyphlessChar> TextGlyphless(const Font& font, const std::string& text,
                                         const ScriptEncoding& encoding) {
  const ScriptCheck check =
      CheckScript(font, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                  encoding, ScriptSettings{std::numeric_limits<std::int64_t>::max(), 0, 0});
  std::vector<GlyphlessChar> all;
  for (const Finding& f : check.findings)
    for (const GlyphlessChar& c : f.glyphless)
      if (std::none_of(all.begin(), all.end(),
                       [&c](const GlyphlessChar& g) { return g.code == c.code; }))
        all.push_back(c);
  return all;
}

// outer moved by as little as it takes to lie wholly within area, and made
// no larger than area.
QRect KeptWithin(QRect outer, const QRect& area) {
  outer.setSize(outer.size().boundedTo(area.size()));
  outer.moveLeft(std::clamp(outer.left(), area.left(), area.right() + 1 - outer.width()));
  outer.moveTop(std::clamp(outer.top(), area.top(), area.bottom() + 1 - outer.height()));
  return outer;
}

}  // namespace

TextPreviewWindow::TextPreviewWindow(EditorDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window),
      // The name's extension chooses the format; the filter gives a bare
      // name its extension.
      SavePreviewDialog("SavePreviewDialog", FileDialog::Kind::Save,
                        {"PNG pictures (*.png)", "Bitmaps (*.bmp)"}, false, true),
      OpenScriptDialog("OpenScriptDialog", FileDialog::Kind::Open,
                       {"Text files (*.txt)", "All files (*)"}, true, false),
      OpenTableDialog("OpenTableDialog", FileDialog::Kind::Open,
                      {"Table files (*.tbl)", "All files (*)"}, true, false),
      OpenCodesDialog("OpenCodesDialog", FileDialog::Kind::Open,
                      {"Text files (*.txt)", "All files (*)"}, true, false),
      document_(document),
      codes_(DefaultControlCodes()) {
  setObjectName(QStringLiteral("TextPreview"));
  setWindowTitle(QStringLiteral("Text Preview"));
  setAttribute(Qt::WA_DeleteOnClose, false);

  Text = new QPlainTextEdit(this);
  Text->setObjectName(QStringLiteral("PreviewText"));
  Text->setPlaceholderText(QStringLiteral("Type or paste the lines to preview"));
  FontChoice = new QComboBox(this);
  FontChoice->setObjectName(QStringLiteral("PreviewFont"));
  FontChoice->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  Spacing = SpinBox("PreviewSpacing", 0, 8, 0, this);
  Zoom = new QComboBox(this);
  Zoom->setObjectName(QStringLiteral("PreviewZoom"));
  Zoom->addItems(
      {QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("3x"), QStringLiteral("4x")});
  Zoom->setCurrentIndex(1);
  BoxWidth = SpinBox("PreviewBoxWidth", 1, 4096, 240, this);
  LineHeight = SpinBox("PreviewLineHeight", 1, 64, 12, this);
  LinesPerBox = SpinBox("PreviewLinesPerBox", 1, 64, 2, this);
  UnknownChar = new QLineEdit(QStringLiteral("?"), this);
  UnknownChar->setObjectName(QStringLiteral("PreviewUnknownChar"));
  UnknownChar->setMaxLength(1);
  TableName = new QLabel(QStringLiteral("Windows-1252"), this);
  TableName->setObjectName(QStringLiteral("PreviewTableName"));
  TableName->setTextFormat(Qt::PlainText);
  TableSkipped = new QLabel(this);
  TableSkipped->setObjectName(QStringLiteral("PreviewTableSkipped"));
  TableSkipped->setTextFormat(Qt::PlainText);
  TableSkipped->hide();
  TableButton = Button("PreviewTableButton", QStringLiteral("Table..."), this);
  NoTableButton = Button("PreviewNoTableButton", QStringLiteral("No Table"), this);
  NoTableButton->setEnabled(false);
  CodesText = new QPlainTextEdit(this);
  CodesText->setObjectName(QStringLiteral("PreviewCodes"));
  CodesText->setPlaceholderText(QStringLiteral("[PLAYER] 56\n{wait} 0\n\\p box"));
  CodesText->setToolTip(
      QStringLiteral("One control code a line: the token, then a width in pixels, newline or box. "
                     "\\n is a new line unless given here."));
  CodesText->setMaximumHeight(90);
  LoadCodesButton = Button("PreviewLoadCodesButton", QStringLiteral("Load Codes..."), this);
  CodesProblem = new QLabel(this);
  CodesProblem->setObjectName(QStringLiteral("PreviewCodesProblem"));
  CodesProblem->setTextFormat(Qt::PlainText);
  CodesProblem->setWordWrap(true);
  CodesProblem->setStyleSheet(QStringLiteral("color: #c00000"));
  CodesProblem->hide();

  auto* settings = new QFormLayout;
  settings->addRow(QStringLiteral("Font"), FontChoice);
  settings->addRow(QStringLiteral("Letter spacing"), Spacing);
  settings->addRow(QStringLiteral("Zoom"), Zoom);
  settings->addRow(QStringLiteral("Box width (px)"), BoxWidth);
  settings->addRow(QStringLiteral("Line height (px)"), LineHeight);
  settings->addRow(QStringLiteral("Lines per box"), LinesPerBox);
  settings->addRow(QStringLiteral("Unknown characters as"), UnknownChar);
  auto* tableRow = new QHBoxLayout;
  tableRow->addWidget(TableName, 1);
  tableRow->addWidget(TableButton);
  tableRow->addWidget(NoTableButton);
  settings->addRow(QStringLiteral("Table"), tableRow);
  settings->addRow(QString(), TableSkipped);
  settings->addRow(QStringLiteral("Codes"), CodesText);
  settings->addRow(LoadCodesButton);
  settings->addRow(CodesProblem);

  ScriptFormChoice = new QComboBox(this);
  ScriptFormChoice->setObjectName(QStringLiteral("PreviewScriptForm"));
  ScriptFormChoice->addItems(
      {QStringLiteral("Automatic"), QStringLiteral("Plain"), QStringLiteral("Atlas")});
  const QString tables = QStringLiteral(
      "An Atlas script is read through the table above until its first #ACTIVETBL; from there "
      "on the tables it names with #ADDTBL, read from the script's folder, win.");
  ScriptFormChoice->setToolTip(
      QStringLiteral("How Check Script reads a file. Automatic: as an Atlas script (commands, "
                     "comments and line ends are not text) when its first line that is neither "
                     "blank nor a // comment is a # command; else every line end is a line "
                     "break. ") +
      tables);
  settings->addRow(QStringLiteral("Script form"), ScriptFormChoice);

  SavePreviewButton = Button("SavePreviewButton", QStringLiteral("Save Preview..."), this);
  CheckScriptButton = Button("CheckScriptButton", QStringLiteral("Check Script..."), this);
  CheckScriptButton->setToolTip(QStringLiteral("Checks a script file with the settings above. ") +
                                tables);
  WrapButton = Button("PreviewWrapButton", QStringLiteral("Wrap Lines"), this);
  WrapButton->setToolTip(
      QStringLiteral("Breaks the lines wider than the box at spaces. With a box token among the "
                     "codes, a message's line past the lines of a box starts a new box with the "
                     "first box token."));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(WrapButton);
  buttons->addWidget(SavePreviewButton);
  buttons->addWidget(CheckScriptButton);
  settings->addRow(buttons);

  Canvas = new TextPreviewCanvas(this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("PreviewScroll"));
  scroll->setWidget(Canvas);
  scroll->setWidgetResizable(false);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Unknown = new QLabel(this);
  Unknown->setObjectName(QStringLiteral("PreviewUnknown"));
  Unknown->setWordWrap(true);
  Unknown->setTextFormat(Qt::PlainText);
  Summary = new QLabel(this);
  Summary->setObjectName(QStringLiteral("PreviewSummary"));
  Summary->setTextFormat(Qt::PlainText);
  ScriptHeading = new QLabel(this);
  ScriptHeading->setObjectName(QStringLiteral("PreviewScriptHeading"));
  ScriptHeading->setTextFormat(Qt::PlainText);
  ScriptHeading->setWordWrap(true);
  ScriptHeading->hide();
  ScriptLines = new QListWidget(this);
  ScriptLines->setObjectName(QStringLiteral("PreviewScriptLines"));
  ScriptLines->hide();
  scriptWatcher_ = new QFileSystemWatcher(this);

  auto* top = new QHBoxLayout;
  top->addWidget(Text, 1);
  top->addLayout(settings);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top, 1);
  column->addWidget(scroll, 2);
  column->addWidget(Summary);
  column->addWidget(Unknown);
  column->addWidget(ScriptHeading);
  column->addWidget(ScriptLines, 1);

  MakeEncoding();
  const auto redraw = [this] { Redraw(); };
  const auto settingsChanged = [this] { SettingsChanged(); };
  connect(Text, &QPlainTextEdit::textChanged, this, redraw);
  connect(FontChoice, &QComboBox::currentIndexChanged, this, settingsChanged);
  connect(Zoom, &QComboBox::currentIndexChanged, this, redraw);
  connect(LineHeight, &QSpinBox::valueChanged, this, redraw);
  for (QSpinBox* box : {Spacing, BoxWidth, LinesPerBox})
    connect(box, &QSpinBox::valueChanged, this, settingsChanged);
  connect(ScriptFormChoice, &QComboBox::currentIndexChanged, this, [this] { CheckScriptFile(); });
  connect(UnknownChar, &QLineEdit::textChanged, this, [this] {
    MakeEncoding();
    SettingsChanged();
  });
  connect(CodesText, &QPlainTextEdit::textChanged, this, [this] { CodesEdited(); });
  const auto guarded = [this](void (TextPreviewWindow::*handler)()) {
    return [this, handler] { Guarded(this, [&] { (this->*handler)(); }); };
  };
  connect(SavePreviewButton, &QPushButton::clicked, this, guarded(&TextPreviewWindow::SavePreview));
  connect(CheckScriptButton, &QPushButton::clicked, this, guarded(&TextPreviewWindow::CheckScript));
  connect(TableButton, &QPushButton::clicked, this, guarded(&TextPreviewWindow::ChooseTable));
  connect(NoTableButton, &QPushButton::clicked, this, guarded(&TextPreviewWindow::ClearTable));
  connect(LoadCodesButton, &QPushButton::clicked, this, guarded(&TextPreviewWindow::LoadCodes));
  connect(WrapButton, &QPushButton::clicked, this, guarded(&TextPreviewWindow::WrapLines));
  connect(ScriptLines, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ScriptLineChosen(item); });
  // Editors save by replacing the file, which ends the watch: it is renewed
  // with every check.
  connect(scriptWatcher_, &QFileSystemWatcher::fileChanged, this, [this] {
    Guarded(this, [&] {
      if (QFileInfo::exists(scriptPath_)) script_ = ReadFileBytes(LocalPath(scriptPath_));
      CheckScriptFile();
    });
  });

  // Every change to the document shows at once.
  connect(&document_, &EditorDocument::CharChanged, this,
          [this](int font, int code) { CharChanged(font, code); });
  connect(&document_, &EditorDocument::FontChanged, this, [this](int font) {
    if (font != FontChoice->currentIndex()) return;
    Redraw();
    CheckScriptFile();
  });
  connect(&document_, &EditorDocument::PaletteChanged, this, redraw);

  resize(760, 600);
  Restore();
  Redraw();
}

TextPreviewWindow::~TextPreviewWindow() {
  Remember();
}

void TextPreviewWindow::Open(int currentFont) {
  if (!opened_) {
    opened_ = true;
    FontChoice->setCurrentIndex(currentFont);
    PlaceOnScreen();
  }
  show();
  raise();
  activateWindow();
  Text->setFocus();
}

PreviewLayout TextPreviewWindow::Layout() const {
  PreviewLayout layout;
  layout.font = FontChoice->currentIndex();
  layout.spacing = Spacing->value();
  layout.zoom = Zoom->currentIndex() + 1;
  layout.boxWidth = BoxWidth->value();
  layout.lineHeight = LineHeight->value();
  layout.linesPerBox = LinesPerBox->value();
  return layout;
}

QString TextPreviewWindow::PlainText() const {
  // toPlainText() would also turn no-break spaces into spaces, but the font
  // has a char of its own for them.
  QString text = Text->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void TextPreviewWindow::MakeEncoding() {
  encoding_ = std::make_unique<ScriptEncoding>(Table(), codes_, UnknownChar->text().toStdString());
}

void TextPreviewWindow::SettingsChanged() {
  Redraw();
  CheckScriptFile();
}

void TextPreviewWindow::CodesEdited() {
  // A list being typed is often wrong for a moment: the built-in codes stand
  // in until it reads again.
  try {
    codes_ = ParseControlCodes(CodesText->toPlainText().toStdString(), "Codes");
    CodesProblem->hide();
  } catch (const ScriptFileError& e) {
    codes_ = DefaultControlCodes();
    CodesProblem->setText(QString::fromStdString(e.what()));
    CodesProblem->show();
  }
  MakeEncoding();
  SettingsChanged();
}

void TextPreviewWindow::Redraw() {
  // A hidden window draws when it is shown again, not on every edit.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  const ScriptText script = ReadScriptText(PlainText().toStdString(), *encoding_);
  const BoxLayout boxes = PlaceInBoxes(script.places, LinesPerBox->value());
  std::vector<LineMark> marks(script.lines.size());
  for (const TextBox& box : boxes.boxes) marks[box.firstLine].boxStart = true;
  for (std::size_t i = 0; i < marks.size(); ++i)
    marks[i].overflow = boxes.lineInBox[i] > static_cast<std::size_t>(LinesPerBox->value());
  Canvas->Draw(document_.Data(), script.lines, std::move(marks), Layout());
  unknownNote_ =
      script.unknown.empty()
          ? QString()
          : QStringLiteral("Characters with no code, drawn as \"%1\": %2")
                .arg(UnknownChar->text().isEmpty() ? QStringLiteral("?") : UnknownChar->text(),
                     Characters(script.unknown));
  ShowSummary();
}

void TextPreviewWindow::CharChanged(int font, int code) {
  if (font != FontChoice->currentIndex()) return;
  CheckScriptFile();
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  Canvas->CharChanged(document_.Data(), static_cast<std::uint8_t>(code));
  ShowSummary();
}

void TextPreviewWindow::ShowSummary() {
  int tooWide = 0;
  int overflow = 0;
  for (const PreviewLine& line : Canvas->Lines()) {
    tooWide += line.tooWide;
    overflow += line.overflow;
  }
  // A char the font has not drawn is 0 wide: the lines that hold it are
  // measured short, so no line can be said to fit while there are any.
  const std::vector<GlyphlessChar> glyphless = TextGlyphless(
      document_.Data().FontData[FontChoice->currentIndex()], PlainText().toStdString(), *encoding_);
  QString text;
  if (tooWide > 0)
    text = QStringLiteral("%1 line(s) wider than the box.").arg(tooWide);
  else if (glyphless.empty())
    text = QStringLiteral("Every line fits the box.");
  else
    text = QStringLiteral("No line is wider than the box yet, but %1 char(s) have no glyph.")
               .arg(glyphless.size());
  if (tooWide > 0 && !glyphless.empty())
    text += QStringLiteral(" %1 char(s) have no glyph.").arg(glyphless.size());
  if (overflow > 0)
    text += QStringLiteral(" %1 line(s) past the %2 lines of their box.")
                .arg(overflow)
                .arg(LinesPerBox->value());
  const std::size_t lines = Canvas->Lines().size();
  if (Canvas->ShownLines() < lines)
    text +=
        QStringLiteral(" Showing the first %1 of %2 lines.").arg(Canvas->ShownLines()).arg(lines);
  Summary->setText(text);
  QStringList notes;
  if (!unknownNote_.isEmpty()) notes << unknownNote_;
  if (!glyphless.empty())
    notes << QStringLiteral("No glyph: %1").arg(QString::fromStdString(GlyphlessList(glyphless)));
  Unknown->setText(notes.join(QLatin1Char('\n')));
}

void TextPreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) Redraw();
}

void TextPreviewWindow::closeEvent(QCloseEvent* event) {
  Remember();
  QWidget::closeEvent(event);
}

void TextPreviewWindow::SavePreview() {
  const Font& font = document_.Data().FontData[FontChoice->currentIndex()];
  // Sized before drawing: a whole script pasted in would draw hundreds of
  // megabytes only to be refused.
  const std::int64_t width = TextWidth(font, Items(), Spacing->value());
  const std::int64_t height = width == 0 ? 0 : std::int64_t{kLineHeight} * std::ssize(Items());
  if (width == 0) throw std::runtime_error("The text draws no pixels: there is nothing to save.");
  if (width > kMaxDibSide || height > kMaxDibSide)
    throw std::runtime_error("The text is " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels: a saved preview can be at most " +
                             std::to_string(kMaxDibSide) + " pixels on a side.");
  const IndexPicture drawn = RenderText(font, Items(), Spacing->value());
  if (!SavePreviewDialog.Execute(this)) return;
  SavePictureFile(ValuesDib(drawn.width, drawn.height, drawn.pixels.data(), document_.Palette()),
                  LocalPath(SavePreviewDialog.FileName));
}

void TextPreviewWindow::CheckScript() {
  if (!OpenScriptDialog.Execute(this)) return;
  script_ = ReadFileBytes(LocalPath(OpenScriptDialog.FileName));
  scriptPath_ = OpenScriptDialog.FileName;
  // Kept when a table it names does not read: the check runs again once
  // the table is mended and a setting or the file changes.
  if (const QString problem = CheckScriptFile(); !problem.isEmpty())
    throw std::runtime_error(problem.toStdString());
}

QString TextPreviewWindow::CheckScriptFile() {
  if (scriptPath_.isEmpty()) return {};
  if (!scriptWatcher_->files().contains(scriptPath_) && QFileInfo::exists(scriptPath_))
    scriptWatcher_->addPath(scriptPath_);
  // Read as measure reads it: the form chosen or found, the tables an Atlas
  // script names beside it, this window's table before its first switch.
  const std::string_view text(reinterpret_cast<const char*>(script_.data()), script_.size());
  const ScriptForm found = DetectScriptForm(text);
  const int choice = ScriptFormChoice->currentIndex();
  const ScriptForm form = choice == 1 ? ScriptForm::Plain : choice == 2 ? ScriptForm::Atlas : found;
  PreparedScript prepared;
  try {
    prepared = PrepareScript(text, LocalPath(scriptPath_), form, *encoding_, codes_, true);
  } catch (const std::exception& e) {
    const QString problem = QString::fromStdString(e.what());
    ScriptHeading->setText(problem);
    ScriptHeading->setStyleSheet(QStringLiteral("color: #c00000"));
    ScriptHeading->show();
    ScriptLines->clear();
    ScriptLines->show();
    return problem;
  }
  // An edit to a table the script reads checks it again too.
  for (const std::string& table : prepared.tableFiles)
    if (const QString path = QString::fromStdString(table);
        !scriptWatcher_->files().contains(path) && QFileInfo::exists(path))
      scriptWatcher_->addPath(path);
  const ScriptSettings settings{BoxWidth->value(), Spacing->value(), LinesPerBox->value()};
  const ScriptCheck check = kestrin::CheckScript(
      document_.Data().FontData[FontChoice->currentIndex()], script_, prepared.reading, settings);
  const QString summary = QString::fromStdString(FindingsSummary(check, BoxWidth->value()));
  ScriptHeading->setStyleSheet(QString());
  ScriptHeading->setText(
      QStringLiteral(
          "%1: %2 lines checked in a box of %3 px, %4 lines a box, spacing %5, font %6: %7%8")
          .arg(QFileInfo(scriptPath_).fileName())
          .arg(check.scriptLines)
          .arg(BoxWidth->value())
          .arg(LinesPerBox->value())
          .arg(Spacing->value())
          .arg(FontChoice->currentIndex() + 1)
          .arg(summary.isEmpty() ? QStringLiteral("everything fits") : summary)
          .arg(choice == 0 && found == ScriptForm::Atlas
                   ? QStringLiteral(" (read as an Atlas script)")
                   : QString()));
  ScriptHeading->show();
  ScriptLines->clear();
  ScriptLines->show();
  for (const Finding& f : check.findings) {
    auto* item = new QListWidgetItem(QString::fromStdString(FormatFinding(f, LinesPerBox->value())),
                                     ScriptLines);
    item->setData(Qt::UserRole, static_cast<qulonglong>(f.line));
  }
  // Widths measured with a stand-in are only as good as the stand-in: say
  // when the file is not UTF-8 at all (a script saved in the game's own code
  // page, say).
  if (!IsUtf8Script(check, script_))
    ScriptLines->addItem(QStringLiteral("The file is not all UTF-8."));
  return {};
}

void TextPreviewWindow::ScriptLineChosen(QListWidgetItem* item) {
  const QVariant line = item->data(Qt::UserRole);
  if (!line.isValid()) return;
  // The line as the file holds it, found the way the check counts lines.
  std::string_view text(reinterpret_cast<const char*>(script_.data()), script_.size());
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  for (qulonglong n = 1; n < line.toULongLong() && !text.empty(); ++n) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
  }
  text = text.substr(0, text.find_first_of("\r\n"));
  ReplaceText(Text, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  Text->setFocus();
}

void TextPreviewWindow::LoadTable(const QString& path) {
  CharTable table = ReadCharTable(LocalPath(path));
  const QString name = QFileInfo(path).fileName();
  // Lines the table skipped are what the commands tell on standard error:
  // counted under the name, listed in the tool tip, the first ones only.
  const std::vector<std::string> notes = TableNotes(table, name.toStdString());
  constexpr std::size_t kNotesListed = 20;
  QStringList listed;
  for (std::size_t i = 0; i < std::min(notes.size(), kNotesListed); ++i)
    listed << QString::fromStdString(notes[i]);
  if (notes.size() > kNotesListed)
    listed << QStringLiteral("and %1 more").arg(notes.size() - kNotesListed);
  TableSkipped->setText(notes.size() == 1 ? QStringLiteral("1 line skipped")
                                          : QStringLiteral("%1 lines skipped").arg(notes.size()));
  TableSkipped->setToolTip(listed.join(QLatin1Char('\n')));
  TableSkipped->setVisible(!notes.empty());
  table_ = std::move(table);
  tablePath_ = path;
  TableName->setText(name);
  TableName->setToolTip(path);
  NoTableButton->setEnabled(true);
  MakeEncoding();
  SettingsChanged();
  emit TableChanged();
}

void TextPreviewWindow::ChooseTable() {
  if (!tablePath_.isEmpty()) OpenTableDialog.FileName = tablePath_;
  if (OpenTableDialog.Execute(this)) LoadTable(OpenTableDialog.FileName);
}

void TextPreviewWindow::ClearTable() {
  table_.reset();
  tablePath_.clear();
  TableName->setText(QStringLiteral("Windows-1252"));
  TableName->setToolTip(QString());
  TableSkipped->hide();
  NoTableButton->setEnabled(false);
  MakeEncoding();
  SettingsChanged();
  emit TableChanged();
}

void TextPreviewWindow::LoadCodes() {
  if (!OpenCodesDialog.Execute(this)) return;
  const std::string path = LocalPath(OpenCodesDialog.FileName);
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ParseControlCodes(text, path);  // a bad file is refused with its own name and line
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  ReplaceText(CodesText, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TextPreviewWindow::WrapLines() {
  const std::string text = PlainText().toStdString();
  WrapSettings settings;
  settings.boxWidth = BoxWidth->value();
  settings.spacing = Spacing->value();
  // With a box token, a message's lines go on in a new box where one is full.
  const auto box = std::find_if(codes_.codes.begin(), codes_.codes.end(),
                                [](const ControlCode& c) { return c.action == CodeAction::Box; });
  if (box != codes_.codes.end() && LinesPerBox->value() > 0) {
    settings.linesPerBox = LinesPerBox->value();
    settings.boxBreak = box->token;
  }
  const WrapResult wrapped =
      WrapScript(document_.Data().FontData[FontChoice->currentIndex()], text,
                 ScriptReading{ScriptForm::Plain, encoding_.get(), {}}, settings);
  if (wrapped.breaks > 0 || wrapped.boxBreaks > 0)
    ReplaceText(Text, QString::fromStdString(wrapped.text));
}

void TextPreviewWindow::PlaceOnScreen() {
  const QWidget* main = parentWidget();
  QScreen* screen = main ? main->screen() : this->screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // The frame of a window not yet shown is not known: the main window's,
  // from the same window manager, stands in for it.
  const QMargins frame = main ? QMargins(main->geometry().left() - main->frameGeometry().left(),
                                         main->geometry().top() - main->frameGeometry().top(),
                                         main->frameGeometry().right() - main->geometry().right(),
                                         main->frameGeometry().bottom() - main->geometry().bottom())
                              : QMargins();
  // The size it will have once shown, which its layout may make larger.
  QRect outer(geometry().topLeft(),
              geometry().size().expandedTo(minimumSizeHint()).expandedTo(minimumSize()));
  outer = outer.marginsAdded(frame);
  if (!remembered_ && main) {
    // Beside the main window: right of it, or left where the right has no room.
    const QRect beside = main->frameGeometry();
    outer.moveTopLeft(QPoint(beside.right() + 1, beside.top()));
    if (outer.right() > area.right() && beside.left() - outer.width() >= area.left())
      outer.moveRight(beside.left() - 1);
  }
  // A remembered place on a screen that has gone, or partly off this one,
  // would leave the window out of reach.
  setGeometry(KeptWithin(outer, area).marginsRemoved(frame));
}

void TextPreviewWindow::Restore() {
  QSettings settings;
  settings.beginGroup(QStringLiteral("TextPreview"));
  remembered_ = settings.contains(QStringLiteral("geometry"));
  if (remembered_) restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
  Spacing->setValue(settings.value(QStringLiteral("spacing"), 0).toInt());
  Zoom->setCurrentIndex(std::clamp(settings.value(QStringLiteral("zoom"), 2).toInt(), 1, 4) - 1);
  BoxWidth->setValue(settings.value(QStringLiteral("boxWidth"), 240).toInt());
  LineHeight->setValue(settings.value(QStringLiteral("lineHeight"), 12).toInt());
  LinesPerBox->setValue(settings.value(QStringLiteral("linesPerBox"), 2).toInt());
  ScriptFormChoice->setCurrentIndex(
      std::clamp(settings.value(QStringLiteral("scriptForm"), 0).toInt(), 0, 2));
  UnknownChar->setText(
      settings.value(QStringLiteral("unknownChar"), QStringLiteral("?")).toString());
  CodesText->setPlainText(settings.value(QStringLiteral("codes")).toString());
  // A table that has gone or no longer reads since is simply not used.
  const QString table = settings.value(QStringLiteral("table")).toString();
  if (!table.isEmpty() && QFileInfo::exists(table)) {
    try {
      LoadTable(table);
    } catch (const std::exception&) {
    }
  }
  Text->setPlainText(settings.value(QStringLiteral("text")).toString());
}

void TextPreviewWindow::Remember() const {
  QSettings settings;
  settings.beginGroup(QStringLiteral("TextPreview"));
  settings.setValue(QStringLiteral("geometry"), saveGeometry());
  settings.setValue(QStringLiteral("spacing"), Spacing->value());
  settings.setValue(QStringLiteral("zoom"), Zoom->currentIndex() + 1);
  settings.setValue(QStringLiteral("boxWidth"), BoxWidth->value());
  settings.setValue(QStringLiteral("lineHeight"), LineHeight->value());
  settings.setValue(QStringLiteral("linesPerBox"), LinesPerBox->value());
  settings.setValue(QStringLiteral("scriptForm"), ScriptFormChoice->currentIndex());
  settings.setValue(QStringLiteral("unknownChar"), UnknownChar->text());
  settings.setValue(QStringLiteral("codes"), CodesText->toPlainText());
  settings.setValue(QStringLiteral("table"), tablePath_);
  settings.setValue(QStringLiteral("text"), PlainText());
}

}  // namespace kestrin
