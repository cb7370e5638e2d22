#include "ui/preview/TextPreviewWindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "bitmap/CharPicture.h"
#include "bitmap/Png.h"
#include "font/TextFit.h"
#include "font/TextLayout.h"
#include "platform/FileIo.h"

namespace kestrin {

namespace {

QSpinBox* SpinBox(const char* name, int lowest, int highest, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(lowest, highest);
  box->setValue(value);
  return box;
}

QString CharacterList(const std::vector<char32_t>& characters) {
  QStringList names;
  for (char32_t c : characters) {
    const QString shown = QString::fromUtf8(ToUtf8(c).c_str());
    names << QStringLiteral("%1 (%2)").arg(shown, QString::fromStdString(CodePointName(c)));
  }
  return names.join(QStringLiteral(", "));
}

}  // namespace

TextPreviewWindow::TextPreviewWindow(EditorDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window),
      SavePreviewDialog("SavePreviewDialog", FileDialog::Kind::Save, {"PNG pictures (*.png)"},
                        false, true),
      OpenScriptDialog("OpenScriptDialog", FileDialog::Kind::Open,
                       {"Text files (*.txt)", "All files (*)"}, true, false),
      document_(document) {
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

  auto* settings = new QFormLayout;
  settings->addRow(QStringLiteral("Font"), FontChoice);
  settings->addRow(QStringLiteral("Letter spacing"), Spacing);
  settings->addRow(QStringLiteral("Zoom"), Zoom);
  settings->addRow(QStringLiteral("Box width (px)"), BoxWidth);
  settings->addRow(QStringLiteral("Line height (px)"), LineHeight);
  settings->addRow(QStringLiteral("Lines per box"), LinesPerBox);
  settings->addRow(QStringLiteral("Unknown characters as"), UnknownChar);

  SavePreviewButton = new QPushButton(QStringLiteral("Save Preview..."), this);
  SavePreviewButton->setObjectName(QStringLiteral("SavePreviewButton"));
  CheckScriptButton = new QPushButton(QStringLiteral("Check Script..."), this);
  CheckScriptButton->setObjectName(QStringLiteral("CheckScriptButton"));
  settings->addRow(SavePreviewButton);
  settings->addRow(CheckScriptButton);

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
  ScriptLines = new QListWidget(this);
  ScriptLines->setObjectName(QStringLiteral("PreviewScriptLines"));
  ScriptLines->hide();

  auto* top = new QHBoxLayout;
  top->addWidget(Text, 1);
  top->addLayout(settings);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top, 1);
  column->addWidget(scroll, 2);
  column->addWidget(Summary);
  column->addWidget(Unknown);
  column->addWidget(ScriptLines, 1);

  const auto redraw = [this] { Redraw(); };
  connect(Text, &QPlainTextEdit::textChanged, this, redraw);
  connect(FontChoice, &QComboBox::currentIndexChanged, this, redraw);
  connect(Zoom, &QComboBox::currentIndexChanged, this, redraw);
  for (QSpinBox* box : {Spacing, BoxWidth, LineHeight, LinesPerBox})
    connect(box, &QSpinBox::valueChanged, this, redraw);
  connect(UnknownChar, &QLineEdit::textChanged, this, redraw);
  connect(SavePreviewButton, &QPushButton::clicked, this,
          [this] { Guarded(this, [&] { SavePreview(); }); });
  connect(CheckScriptButton, &QPushButton::clicked, this,
          [this] { Guarded(this, [&] { CheckScript(); }); });
  connect(ScriptLines, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { ScriptLineChosen(item); });

  // Every change to the document shows at once.
  connect(&document_, &EditorDocument::CharChanged, this,
          [this](int font, int code) { CharChanged(font, code); });
  connect(&document_, &EditorDocument::FontChanged, this, [this](int font) {
    if (font == FontChoice->currentIndex()) Redraw();
  });
  connect(&document_, &EditorDocument::PaletteChanged, this, redraw);

  resize(720, 520);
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

std::uint8_t TextPreviewWindow::ReplacementCode() const {
  const std::string utf8 = UnknownChar->text().toStdString();
  std::size_t at = 0;
  if (!utf8.empty())
    if (auto code = Cp1252Code(DecodeUtf8(utf8, at))) return *code;
  return kDefaultReplacementCode;
}

void TextPreviewWindow::Redraw() {
  // A hidden window draws when it is shown again, not on every edit.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  const std::uint8_t replacement = ReplacementCode();
  EncodedText encoded = EncodeText(PlainText().toStdString(), replacement);
  Canvas->Draw(document_.Data(), std::move(encoded.lines), Layout());
  ShowSummary();
  Unknown->setText(encoded.unknown.empty()
                       ? QString()
                       : QStringLiteral("Characters with no code, drawn as \"%1\": %2")
                             .arg(QString::fromUtf8(ToUtf8(Cp1252Character(replacement)).c_str()),
                                  CharacterList(encoded.unknown)));
}

void TextPreviewWindow::CharChanged(int font, int code) {
  if (font != FontChoice->currentIndex()) return;
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  Canvas->CharChanged(document_.Data(), static_cast<std::uint8_t>(code));
  ShowSummary();
}

void TextPreviewWindow::ShowSummary() {
  int tooWide = 0;
  for (const PreviewLine& line : Canvas->Lines()) tooWide += line.tooWide;
  QString text = tooWide == 0 ? QStringLiteral("Every line fits the box.")
                              : QStringLiteral("%1 line(s) wider than the box.").arg(tooWide);
  const std::size_t lines = Canvas->Lines().size();
  if (Canvas->ShownLines() < lines)
    text +=
        QStringLiteral(" Showing the first %1 of %2 lines.").arg(Canvas->ShownLines()).arg(lines);
  Summary->setText(text);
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
  const std::int64_t width = TextWidth(font, Codes(), Spacing->value());
  const std::int64_t height = width == 0 ? 0 : std::int64_t{kLineHeight} * std::ssize(Codes());
  if (width == 0) throw std::runtime_error("The text draws no pixels: there is nothing to save.");
  if (width > kMaxDibSide || height > kMaxDibSide)
    throw std::runtime_error("The text is " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels: a saved preview can be at most " +
                             std::to_string(kMaxDibSide) + " pixels on a side.");
  const IndexPicture drawn = RenderText(font, Codes(), Spacing->value());
  if (!SavePreviewDialog.Execute(this)) return;
  SavePngToFile(ValuesDib(drawn.width, drawn.height, drawn.pixels.data(), document_.Palette()),
                LocalPath(SavePreviewDialog.FileName));
}

void TextPreviewWindow::CheckScript() {
  if (!OpenScriptDialog.Execute(this)) return;
  const std::string path = LocalPath(OpenScriptDialog.FileName);
  const ScriptFit fit =
      CheckScriptFit(document_.Data().FontData[FontChoice->currentIndex()], ReadFileBytes(path),
                     BoxWidth->value(), Spacing->value(), ReplacementCode());
  ScriptLines->clear();
  ScriptLines->show();
  if (fit.longLines.empty())
    ScriptLines->addItem(QStringLiteral("All %1 lines fit the box of %2 px.")
                             .arg(fit.lineCount)
                             .arg(BoxWidth->value()));
  for (const LongLine& line : fit.longLines) {
    auto* item = new QListWidgetItem(QString::fromStdString(FormatLongLine(line)), ScriptLines);
    item->setData(Qt::UserRole, QString::fromStdString(line.text));
  }
  // Widths measured with a stand-in are only as good as the stand-in: say so,
  // and say when the file is not UTF-8 at all (a script saved in the game's
  // own code page, say).
  if (!fit.unknown.empty()) {
    QString note = QStringLiteral("Characters with no code, measured as \"%1\": %2")
                       .arg(QString::fromStdString(ToUtf8(Cp1252Character(ReplacementCode()))),
                            CharacterList(fit.unknown));
    if (std::ranges::find(fit.unknown, U'\uFFFD') != fit.unknown.end())
      note += QStringLiteral(". The file is not all UTF-8.");
    ScriptLines->addItem(note);
  }
}

void TextPreviewWindow::ScriptLineChosen(QListWidgetItem* item) {
  const QVariant text = item->data(Qt::UserRole);
  if (!text.isValid()) return;
  Text->setPlainText(text.toString());
  Text->setFocus();
}

void TextPreviewWindow::Restore() {
  QSettings settings;
  settings.beginGroup(QStringLiteral("TextPreview"));
  if (settings.contains(QStringLiteral("geometry")))
    restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
  Spacing->setValue(settings.value(QStringLiteral("spacing"), 0).toInt());
  Zoom->setCurrentIndex(std::clamp(settings.value(QStringLiteral("zoom"), 2).toInt(), 1, 4) - 1);
  BoxWidth->setValue(settings.value(QStringLiteral("boxWidth"), 240).toInt());
  LineHeight->setValue(settings.value(QStringLiteral("lineHeight"), 12).toInt());
  LinesPerBox->setValue(settings.value(QStringLiteral("linesPerBox"), 2).toInt());
  UnknownChar->setText(
      settings.value(QStringLiteral("unknownChar"), QStringLiteral("?")).toString());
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
  settings.setValue(QStringLiteral("unknownChar"), UnknownChar->text());
  settings.setValue(QStringLiteral("text"), PlainText());
}

}  // namespace kestrin
