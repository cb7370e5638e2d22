// The Text Preview's parts and how they are wired, its settings shown from
// the script context, and its place on the screen.
#include "ui/preview/TextPreviewWindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/FileIo.h"
#include "script/LineBreaks.h"
#include "script/TextFileForm.h"
#include "ui/dialogs/FormFields.h"
#include "ui/preview/ScriptChecker.h"
#include "ui/preview/ScriptFindingsModel.h"

namespace kestrin {

namespace {

// outer moved by as little as it takes to lie wholly within area, and made
// no larger than area.
QRect KeptWithin(QRect outer, const QRect& area) {
  outer.setSize(outer.size().boundedTo(area.size()));
  outer.moveLeft(std::clamp(outer.left(), area.left(), area.right() + 1 - outer.width()));
  outer.moveTop(std::clamp(outer.top(), area.top(), area.bottom() + 1 - outer.height()));
  return outer;
}

// The names of the languages whose line-breaking rules libunibreak tailors,
// by their codes (TextLanguages).
struct LanguageName {
  const char* code;
  const char* name;
};
constexpr LanguageName kLanguageNames[] = {
    {"de", QT_TRANSLATE_NOOP("kestrin::TextPreviewWindow", "German")},
    {"en", QT_TRANSLATE_NOOP("kestrin::TextPreviewWindow", "English")},
    {"es", QT_TRANSLATE_NOOP("kestrin::TextPreviewWindow", "Spanish")},
    {"fr", QT_TRANSLATE_NOOP("kestrin::TextPreviewWindow", "French")},
    {"ja", QT_TRANSLATE_NOOP("kestrin::TextPreviewWindow", "Japanese")},
    {"ko", QT_TRANSLATE_NOOP("kestrin::TextPreviewWindow", "Korean")},
    {"ru", QT_TRANSLATE_NOOP("kestrin::TextPreviewWindow", "Russian")},
    {"zh", QT_TRANSLATE_NOOP("kestrin::TextPreviewWindow", "Chinese")},
};

// The tables an Atlas script reads, as both the form choice and Check Script tell.
const char* const kAtlasTables = QT_TRANSLATE_NOOP(
    "kestrin::TextPreviewWindow",
    "An Atlas script is read through the table above until its first #ACTIVETBL; from there "
    "on the tables it names with #ADDTBL, read from the script's folder, win.");

}  // namespace

TextPreviewWindow::TextPreviewWindow(EditorDocument& document, ScriptContext& context,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window),
      document_(document),
      context_(context),
      // The name's extension chooses the format; the filter gives a bare
      // name its extension. (No braces here: lupdate would take the first
      // for the body and lose the context of the texts after it.)
      savePreviewDialog_("SavePreviewDialog", FileDialog::Kind::Save,
                         QStringList() << tr("PNG pictures (*.png)") << tr("Bitmaps (*.bmp)"),
                         false, true),
      openScriptDialog_("OpenScriptDialog", FileDialog::Kind::Open,
                        QStringList() << tr("Text files (*.txt)") << tr("All files (*)"), true,
                        false),
      openTableDialog_("OpenTableDialog", FileDialog::Kind::Open,
                       QStringList() << tr("Table files (*.tbl)") << tr("All files (*)"), true,
                       false),
      openCodesDialog_("OpenCodesDialog", FileDialog::Kind::Open,
                       QStringList() << tr("Text files (*.txt)") << tr("All files (*)"), true,
                       false) {
  setObjectName(QStringLiteral("TextPreview"));
  setWindowTitle(tr("Text Preview"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  checker_ = new ScriptChecker(document_, context_, this);

  auto* form = new QFormLayout;
  BuildLayoutSettings(*form);
  BuildTableAndCodes(*form);
  BuildScriptCheck(*form);
  BuildDrawing();
  BuildFindings();
  LayOut(form);
  ShowSettings();
  Connect();

  resize(kDefaultSize);
  Restore();
  Redraw();
}

TextPreviewWindow::~TextPreviewWindow() {
  Remember();
}

void TextPreviewWindow::BuildLayoutSettings(QFormLayout& form) {
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("PreviewText"));
  text_->setPlaceholderText(tr("Type or paste the lines to preview"));
  font_ = new QComboBox(this);
  font_->setObjectName(QStringLiteral("PreviewFont"));
  font_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  spacing_ = SpinBox("PreviewSpacing", TextBox::kMinSpacing, TextBox::kMaxSpacing,
                     TextBox::kDefaultSpacing, this);
  zoom_ = new QComboBox(this);
  zoom_->setObjectName(QStringLiteral("PreviewZoom"));
  zoom_->addItems(
      {QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("3x"), QStringLiteral("4x")});
  zoom_->setCurrentIndex(1);
  boxWidth_ = SpinBox("PreviewBoxWidth", TextBox::kMinWidth, TextBox::kMaxWidth,
                      TextBox::kDefaultWidth, this);
  lineHeight_ = SpinBox("PreviewLineHeight", 1, 64, 12, this);
  linesPerBox_ = SpinBox("PreviewLinesPerBox", TextBox::kMinLines, TextBox::kMaxLines,
                         TextBox::kDefaultLines, this);
  unknownChar_ = new QLineEdit(QStringLiteral("?"), this);
  unknownChar_->setObjectName(QStringLiteral("PreviewUnknownChar"));
  unknownChar_->setMaxLength(1);
  textLanguage_ = new QComboBox(this);
  textLanguage_->setObjectName(QStringLiteral("PreviewTextLanguage"));
  //: No language chosen: Unicode's line-breaking rules as they are.
  textLanguage_->addItem(tr("None", "text language"), QString());
  for (const std::string_view code : TextLanguages()) {
    const auto named = std::find_if(std::begin(kLanguageNames), std::end(kLanguageNames),
                                    [code](const LanguageName& l) { return l.code == code; });
    const QString key = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    textLanguage_->addItem(named == std::end(kLanguageNames) ? key : tr(named->name), key);
  }
  textLanguage_->setToolTip(
      tr("Whose line-breaking rules Wrap Lines follows. French keeps « and » with the "
         "words they enclose; Chinese, Japanese and Korean break characters of ambiguous width "
         "as ideographs. None: Unicode's rules as they are."));

  //: Which of the three fonts of the document draws the text: 1, 2 or 3.
  form.addRow(tr("Font"), font_);
  //: Pixels between two letters.
  form.addRow(tr("Letter spacing"), spacing_);
  //: How many times larger the drawing is shown: 1x to 4x.
  form.addRow(tr("Zoom"), zoom_);
  //: The width of the game's text box, in pixels.
  form.addRow(tr("Box width (px)"), boxWidth_);
  form.addRow(tr("Line height (px)"), lineHeight_);
  //: How many lines of text the game's text box holds.
  form.addRow(tr("Lines per box"), linesPerBox_);
  // The text's language shares the stand-in's row: the window keeps its
  // height for the drawing and the findings.
  auto* textRow = new QHBoxLayout;
  unknownChar_->setMaximumWidth(unknownChar_->fontMetrics().horizontalAdvance(u'W') * 6);
  textRow->addWidget(unknownChar_);
  //: The language of the text, whose rules of line breaking Wrap Lines follows.
  auto* languageLabel = new QLabel(tr("Text language"), this);
  languageLabel->setObjectName(QStringLiteral("PreviewTextLanguageLabel"));
  languageLabel->setBuddy(textLanguage_);
  textRow->addSpacing(12);
  textRow->addWidget(languageLabel);
  textRow->addWidget(textLanguage_, 1);
  //: The character drawn for characters that have no code in the table.
  form.addRow(tr("Unknown characters as"), textRow);
}

void TextPreviewWindow::BuildTableAndCodes(QFormLayout& form) {
  tableName_ = Label("PreviewTableName", this);
  tableSkipped_ = Label("PreviewTableSkipped", this);
  //: Chooses a table file, which gives the bytes of each character of the text.
  tableButton_ = Button("PreviewTableButton", tr("Table..."), this);
  noTableButton_ = Button("PreviewNoTableButton", tr("No Table"), this);
  codes_ = new QPlainTextEdit(this);
  codes_->setObjectName(QStringLiteral("PreviewCodes"));
  codes_->setPlaceholderText(QStringLiteral("[PLAYER] 56\n{wait} 0\n\\p box"));
  //: "newline" and "box" are words of the codes file, kept as they are.
  codes_->setToolTip(
      tr("One control code a line: the token, then a width in pixels, newline or box. "
         "\\n is a new line unless given here."));
  codes_->setMaximumHeight(90);
  // Three whole lines at least, rather than the toolkit's larger least height.
  codes_->setMinimumHeight(
      3 * codes_->fontMetrics().lineSpacing() +
      2 * (codes_->frameWidth() + static_cast<int>(codes_->document()->documentMargin())));
  //: Reads the control codes of a script from a file.
  loadCodesButton_ = Button("PreviewLoadCodesButton", tr("Load Codes..."), this);
  codesProblem_ = Label("PreviewCodesProblem", this);
  codesProblem_->setWordWrap(true);
  codesProblem_->setStyleSheet(QStringLiteral("color: #c00000"));

  auto* tableRow = new QHBoxLayout;
  tableRow->addWidget(tableName_, 1);
  tableRow->addWidget(tableButton_);
  tableRow->addWidget(noTableButton_);
  //: The table file in use: which bytes each character of the text is.
  form.addRow(tr("Table"), tableRow);
  form.addRow(QString(), tableSkipped_);
  // The button under the label, beside the list it fills, where it takes no
  // row of its own: with every note shown, the window keeps its size.
  auto* codesLabel = new QWidget(this);
  auto* codesLabelColumn = new QVBoxLayout(codesLabel);
  codesLabelColumn->setContentsMargins(0, 0, 0, 0);
  //: The control codes of a script: tokens such as [PLAYER] with their width or meaning.
  codesLabelColumn->addWidget(new QLabel(tr("Codes"), codesLabel));
  codesLabelColumn->addWidget(loadCodesButton_);
  codesLabelColumn->addStretch(1);
  form.addRow(codesLabel, codes_);
  form.addRow(codesProblem_);
}

void TextPreviewWindow::BuildScriptCheck(QFormLayout& form) {
  scriptForm_ = new QComboBox(this);
  scriptForm_->setObjectName(QStringLiteral("PreviewScriptForm"));
  scriptForm_->addItems({
      //: How a script file is read: found from its first line.
      tr("Automatic"),
      //: How a script file is read: as plain lines, each line end a line break.
      tr("Plain", "script form"),
      //: How a script file is read: as a script of the Atlas inserter, with its # commands.
      tr("Atlas"),
  });
  scriptForm_->setToolTip(
      tr("How Check Script reads a file. Automatic: as an Atlas script (commands, comments and "
         "line ends are not text) when its first line that is neither blank nor a // comment is "
         "a # command; else every line end is a line break.") +
      u' ' + tr(kAtlasTables));
  //: How Check Script reads a script file: Automatic, Plain or Atlas.
  form.addRow(tr("Script form"), scriptForm_);

  savePreviewButton_ = Button("SavePreviewButton", tr("Save Preview..."), this);
  checkScriptButton_ = Button("CheckScriptButton", tr("Check Script..."), this);
  checkScriptButton_->setToolTip(tr("Checks a script file with the settings above.") + u' ' +
                                 tr(kAtlasTables));
  //: Breaks the lines of the text that are too wide for the box.
  wrapButton_ = Button("PreviewWrapButton", tr("Wrap Lines"), this);
  //: "box token": a control code of the codes list that starts a new text box.
  wrapButton_->setToolTip(
      tr("Breaks the lines wider than the box where Unicode's rules allow: in place of the "
         "spaces there, never before ? ! : ; or a closing mark, and between ideographs. With a "
         "box token among the codes, a message's line past the lines of a box starts a new box "
         "with the first box token."));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(wrapButton_);
  buttons->addWidget(savePreviewButton_);
  buttons->addWidget(checkScriptButton_);
  form.addRow(buttons);
}

void TextPreviewWindow::BuildDrawing() {
  canvas_ = new TextPreviewCanvas(this);
  unknown_ = Label("PreviewUnknown", this);
  unknown_->setWordWrap(true);
  summary_ = Label("PreviewSummary", this);
  summary_->setWordWrap(true);  // a summary of every kind, in any language, takes room
}

void TextPreviewWindow::BuildFindings() {
  findingsPane_ = new QWidget(this);
  findingsPane_->setObjectName(QStringLiteral("PreviewFindingsPane"));
  scriptHeading_ = Label("PreviewScriptHeading", findingsPane_);
  scriptHeading_->setWordWrap(true);
  checkProgress_ = new QProgressBar(findingsPane_);
  checkProgress_->setObjectName(QStringLiteral("PreviewCheckProgress"));
  checkProgress_->setRange(0, 100);
  //: Ends the script check under way; the script is not checked again until Check Script.
  stopCheckButton_ = Button("PreviewStopCheckButton", tr("Stop"), findingsPane_);
  stopCheckButton_->setToolTip(tr("Stops checking the script."));
  checkProgress_->hide();
  stopCheckButton_->hide();

  findingsModel_ = new ScriptFindingsModel(this);
  findings_ = new QTableView(findingsPane_);
  findings_->setObjectName(QStringLiteral("PreviewFindings"));
  findings_->setModel(findingsModel_);
  findings_->setSelectionBehavior(QAbstractItemView::SelectRows);
  findings_->setSelectionMode(QAbstractItemView::SingleSelection);
  findings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  findings_->setWordWrap(false);
  findings_->setShowGrid(false);
  findings_->setAlternatingRowColors(true);
  findings_->setToolTip(tr("Double-click a finding to take its line into the text above."));
  // Rows of one height, which the table never measures: a million findings
  // show as fast as ten.
  QHeaderView* rows = findings_->verticalHeader();
  rows->hide();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
  QHeaderView* columns = findings_->horizontalHeader();
  columns->setSectionResizeMode(QHeaderView::Interactive);
  columns->setStretchLastSection(true);
  columns->setSortIndicator(ScriptFindingsModel::kLine, Qt::AscendingOrder);
  findings_->setSortingEnabled(true);
  // The line column holds seven digits, the width or problem column a
  // problem with two characters named, in any language; the text has the rest.
  const QFontMetrics metrics = findings_->fontMetrics();
  const int padding = 2 * findings_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
  columns->resizeSection(ScriptFindingsModel::kLine,
                         std::max(columns->sectionSizeHint(ScriptFindingsModel::kLine),
                                  metrics.horizontalAdvance(QStringLiteral("0000000")) + padding));
  columns->resizeSection(ScriptFindingsModel::kProblem,
                         std::max(columns->sectionSizeHint(ScriptFindingsModel::kProblem),
                                  metrics.horizontalAdvance(QLatin1Char('0')) * 40 + padding));
  // At least a row in sight under the headings, so that a long heading
  // (KeepRoomForHeading) still fits the window's first size.
  findings_->setMinimumHeight(columns->sizeHint().height() + rows->defaultSectionSize() +
                              2 * findings_->frameWidth());

  auto* headingRow = new QHBoxLayout;
  headingRow->addWidget(scriptHeading_, 1);
  headingRow->addWidget(checkProgress_);
  headingRow->addWidget(stopCheckButton_);
  auto* column = new QVBoxLayout(findingsPane_);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(headingRow);
  column->addWidget(findings_, 1);
  findingsPane_->hide();
}

void TextPreviewWindow::LayOut(QFormLayout* form) {
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("PreviewScroll"));
  scroll->setWidget(canvas_);
  scroll->setWidgetResizable(false);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll->setMinimumHeight(3 * fontMetrics().lineSpacing());
  // The labels of lines too wide stay in sight wherever the drawing is
  // scrolled to, and whatever room it has.
  const auto keepLabels = [this] { canvas_->update(); };
  connect(scroll->horizontalScrollBar(), &QScrollBar::valueChanged, canvas_, keepLabels);
  connect(scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, canvas_, keepLabels);
  auto* top = new QHBoxLayout;
  top->addWidget(text_, 1);
  top->addLayout(form);
  // The drawing with what is said of it, over Check Script's findings: the
  // user shares the room between them.
  auto* drawing = new QWidget(this);
  auto* drawingColumn = new QVBoxLayout(drawing);
  drawingColumn->setContentsMargins(0, 0, 0, 0);
  drawingColumn->addWidget(scroll, 1);
  drawingColumn->addWidget(summary_);
  drawingColumn->addWidget(unknown_);
  splitter_ = new QSplitter(Qt::Vertical, this);
  splitter_->setObjectName(QStringLiteral("PreviewSplitter"));
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(drawing);
  splitter_->addWidget(findingsPane_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top, 1);
  column->addWidget(splitter_, 2);
}

void TextPreviewWindow::Connect() {
  // The settings are the context's: a control changes it, and every change,
  // from here or elsewhere, shows in the controls and the drawing.
  connect(font_, &QComboBox::currentIndexChanged, &context_, &ScriptContext::SetFont);
  connect(spacing_, &QSpinBox::valueChanged, &context_, &ScriptContext::SetSpacing);
  connect(boxWidth_, &QSpinBox::valueChanged, &context_, &ScriptContext::SetBoxWidth);
  connect(linesPerBox_, &QSpinBox::valueChanged, &context_, &ScriptContext::SetLinesPerBox);
  connect(unknownChar_, &QLineEdit::textChanged, &context_, &ScriptContext::SetStandIn);
  connect(codes_, &QPlainTextEdit::textChanged, this,
          [this] { context_.SetCodesText(codes_->toPlainText()); });
  connect(scriptForm_, &QComboBox::currentIndexChanged, this,
          [this](int index) { context_.SetForm(FormOfIndex(index)); });
  connect(textLanguage_, &QComboBox::currentIndexChanged, this, [this](int index) {
    context_.SetTextLanguage(textLanguage_->itemData(index).toString());
  });
  connect(&context_, &ScriptContext::Changed, this, [this] {
    ShowSettings();
    Redraw();
  });
  // What is the window's own.
  const auto redraw = [this] { Redraw(); };
  connect(text_, &QPlainTextEdit::textChanged, this, redraw);
  connect(zoom_, &QComboBox::currentIndexChanged, this, redraw);
  connect(lineHeight_, &QSpinBox::valueChanged, this, redraw);

  const auto guarded = [this](void (TextPreviewWindow::*handler)()) {
    return [this, handler] { Guarded(this, [&] { (this->*handler)(); }); };
  };
  connect(savePreviewButton_, &QPushButton::clicked, this,
          guarded(&TextPreviewWindow::SavePreview));
  connect(checkScriptButton_, &QPushButton::clicked, this,
          guarded(&TextPreviewWindow::CheckScript));
  connect(tableButton_, &QPushButton::clicked, this, guarded(&TextPreviewWindow::ChooseTable));
  connect(noTableButton_, &QPushButton::clicked, &context_, &ScriptContext::ClearTable);
  connect(loadCodesButton_, &QPushButton::clicked, this, guarded(&TextPreviewWindow::LoadCodes));
  connect(wrapButton_, &QPushButton::clicked, this, guarded(&TextPreviewWindow::WrapLines));
  connect(findings_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& index) { ScriptLineChosen(index); });
  connect(stopCheckButton_, &QPushButton::clicked, this, [this] { StopCheck(); });
  connect(checker_, &ScriptChecker::CheckStarted, this, [this] { ShowChecking(); });
  connect(checker_, &ScriptChecker::CheckProgress, this,
          [this](int percent) { ShowProgress(percent); });
  connect(checker_, &ScriptChecker::CheckFinished, this, [this] { ShowCheck(); });

  // Every change to the document shows at once.
  connect(&document_, &EditorDocument::CharChanged, this,
          [this](int font, int code) { CharChanged(font, code); });
  connect(&document_, &EditorDocument::FontChanged, this, [this](int font) {
    if (font == context_.Font()) Redraw();
  });
  connect(&document_, &EditorDocument::PaletteChanged, this, redraw);
}

void TextPreviewWindow::ShowSettings() {
  // Shown without telling the context again what it just said.
  const QSignalBlocker blockers[] = {QSignalBlocker(font_),        QSignalBlocker(spacing_),
                                     QSignalBlocker(boxWidth_),    QSignalBlocker(linesPerBox_),
                                     QSignalBlocker(unknownChar_), QSignalBlocker(codes_),
                                     QSignalBlocker(scriptForm_),  QSignalBlocker(textLanguage_)};
  font_->setCurrentIndex(context_.Font());
  spacing_->setValue(context_.Spacing());
  boxWidth_->setValue(context_.BoxWidth());
  linesPerBox_->setValue(context_.LinesPerBox());
  if (unknownChar_->text() != context_.StandIn()) unknownChar_->setText(context_.StandIn());
  // Set only when it differs, so that typing keeps its place in the text.
  if (codes_->toPlainText() != context_.CodesText()) codes_->setPlainText(context_.CodesText());
  scriptForm_->setCurrentIndex(FormIndex(context_.Form()));
  textLanguage_->setCurrentIndex(std::max(0, textLanguage_->findData(context_.TextLanguage())));

  codesProblem_->setText(context_.CodesProblem());
  codesProblem_->setVisible(!context_.CodesProblem().isEmpty());
  const bool table = context_.Table() != nullptr;
  tableName_->setText(table ? QFileInfo(context_.TablePath()).fileName()
                            : QStringLiteral("Windows-1252"));
  tableName_->setToolTip(table ? context_.TablePath() : QString());
  noTableButton_->setEnabled(table);
  // Lines the table skipped are what the commands tell on standard error:
  // counted under the name, listed in the tool tip, the first ones only.
  const std::vector<std::string>& notes = context_.TableNotes();
  constexpr std::size_t kNotesListed = 20;
  QStringList listed;
  for (std::size_t i = 0; i < std::min(notes.size(), kNotesListed); ++i)
    listed << QString::fromStdString(notes[i]);
  if (notes.size() > kNotesListed)
    //: Under a list of the table's skipped lines: how many more the table skipped.
    listed << tr("and %n more", "", static_cast<int>(notes.size() - kNotesListed));
  //: Lines of the table file that were not read as entries.
  tableSkipped_->setText(tr("%n line(s) skipped", "", static_cast<int>(notes.size())));
  tableSkipped_->setToolTip(listed.join(QLatin1Char('\n')));
  tableSkipped_->setVisible(table && !notes.empty());
}

void TextPreviewWindow::ChooseTable() {
  if (!context_.TablePath().isEmpty()) openTableDialog_.FileName = context_.TablePath();
  if (openTableDialog_.Execute(this)) context_.LoadTable(openTableDialog_.FileName);
}

void TextPreviewWindow::LoadCodes() {
  if (!openCodesDialog_.Execute(this)) return;
  const std::string path = LocalPath(openCodesDialog_.FileName);
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  const std::string_view file(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  ParseControlCodes(file, path);  // a bad file is refused with its own name and line
  // The context follows the text box, which shows the file's text (UTF-16 too).
  const DecodedText decoded = DecodeTextFile(file, path, "codes file");
  const std::string_view text = ShownText(decoded);
  ReplaceText(codes_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TextPreviewWindow::Open(int currentFont) {
  if (!opened_) {
    opened_ = true;
    if (!context_.FontChosen()) context_.SetFont(currentFont);
    PlaceOnScreen();
  }
  show();
  raise();
  activateWindow();
  text_->setFocus();
}

void TextPreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) Redraw();
  checker_->SetActive(true);
}

void TextPreviewWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  checker_->SetActive(false);
}

void TextPreviewWindow::closeEvent(QCloseEvent* event) {
  Remember();
  QWidget::closeEvent(event);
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
  zoom_->setCurrentIndex(std::clamp(settings.value(QStringLiteral("zoom"), 2).toInt(), 1, 4) - 1);
  lineHeight_->setValue(settings.value(QStringLiteral("lineHeight"), 12).toInt());
  text_->setPlainText(settings.value(QStringLiteral("text")).toString());
  for (const QVariant& size : settings.value(QStringLiteral("splitter")).toList())
    splitSizes_ << size.toInt();
}

void TextPreviewWindow::Remember() const {
  QSettings settings;
  settings.beginGroup(QStringLiteral("TextPreview"));
  settings.setValue(QStringLiteral("geometry"), saveGeometry());
  settings.setValue(QStringLiteral("zoom"), zoom_->currentIndex() + 1);
  settings.setValue(QStringLiteral("lineHeight"), lineHeight_->value());
  settings.setValue(QStringLiteral("text"), PlainText());
  // The room as the user left it with the findings shown; with none shown
  // this time, as it was left before.
  if (!findingsPane_->isHidden()) {
    QVariantList sizes;
    for (const int size : splitter_->sizes()) sizes << size;
    settings.setValue(QStringLiteral("splitter"), sizes);
  }
}

}  // namespace kestrin
