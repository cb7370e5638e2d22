#include "ui/glyphs/ImportGlyphsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "faces/GlyphPreview.h"
#include "faces/SizeFit.h"
#include "ops/GlyphsImport.h"
#include "script/ScriptLines.h"
#include "script/Utf8.h"
#include "ui/dialogs/FormFields.h"
#include "ui/glyphs/GlyphCells.h"

namespace kestrin {

namespace {

// Where the system keeps its fonts: the shared folder on Linux (the
// toolkit's location there is the user's own, often empty), the toolkit's
// font location elsewhere (the Fonts folder of Windows).
QString SystemFontFolder() {
#ifdef Q_OS_LINUX
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"})
    if (QDir(QString::fromLatin1(folder)).exists()) return QString::fromLatin1(folder);
#endif
  const QStringList found = QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
  return found.isEmpty() ? QDir::homePath() : found.first();
}

QString Listed(const std::vector<char32_t>& characters) {
  return QString::fromStdString(CharacterList(characters));
}

// Each note on a line of its own after text.
QString WithNotes(QString text, const std::vector<std::string>& notes) {
  for (const std::string& note : notes) text += QStringLiteral("\n") + QString::fromStdString(note);
  return text;
}

// A font as a value of its own, to try the glyphs in.
struct FontCopy {
  Font chars;
};

}  // namespace

ImportGlyphsDialog::ImportGlyphsDialog(const Font& font, const PaletteColors& palette,
                                       const CharTable* table, FileDialog& faceDialog,
                                       const GlyphChoices& choices, QWidget* parent)
    : QDialog(parent),
      font_(font),
      palette_(palette),
      table_(table),
      faceDialog_(faceDialog),
      followOwn_(choices.ownBaseline),
      sampleOwn_(!choices.sample.isEmpty()) {
  setObjectName(QStringLiteral("ImportGlyphsDialog"));
  setWindowTitle(tr("Import Glyphs"));

  FaceEdit = new QLineEdit(choices.face, this);
  FaceEdit->setObjectName(QStringLiteral("GlyphFaceEdit"));
  BrowseButton = new QPushButton(tr("Browse..."), this);
  BrowseButton->setObjectName(QStringLiteral("GlyphBrowseButton"));
  auto* faceRow = new QHBoxLayout;
  faceRow->addWidget(FaceEdit, 1);
  faceRow->addWidget(BrowseButton);

  const GlyphSettings& s = choices.settings;
  SizeSpin = SpinBox("GlyphSizeSpin", 1, 255, s.size, this);
  //: After a size in pixels; the space before it is part of it.
  SizeSpin->setSuffix(tr(" px"));
  //: Chooses the largest size at which the letters fit the cell of 8 x 12 pixels.
  FitCheck = new QCheckBox(tr("Fit", "size"), this);
  FitCheck->setObjectName(QStringLiteral("GlyphFitCheck"));
  FitCheck->setChecked(choices.fitSize);
  //: The cell: the 8 x 12 pixels of a char of the font.
  FitCheck->setToolTip(tr("The largest size from %1 to %2 px at which every letter stands inside "
                          "the cell and no two come out the same")
                           .arg(kSmallestFitSize)
                           .arg(kLargestFitSize));
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(SizeSpin);
  sizeRow->addWidget(FitCheck);
  sizeRow->addStretch(1);
  BaselineSpin = SpinBox("GlyphBaselineSpin", 0, kCellHeight, s.baseline, this);
  BaselineNote = new QLabel(this);
  BaselineNote->setObjectName(QStringLiteral("GlyphBaselineNote"));
  auto* baselineRow = new QHBoxLayout;
  baselineRow->addWidget(BaselineSpin);
  baselineRow->addWidget(BaselineNote, 1);
  InkSpin = SpinBox("GlyphInkSpin", 1, 15, s.ink, this);
  //: The width of each new char: fitted to its ink, with a gap of some pixels after it.
  FittedRadio = new QRadioButton(tr("&Fitted, with a gap of"), this);
  FittedRadio->setObjectName(QStringLiteral("GlyphFittedRadio"));
  GapSpin = SpinBox("GlyphGapSpin", 0, kWidestGap, s.gap, this);
  GapSpin->setSuffix(tr(" px"));
  //: The width of each new char: the advance width the font file gives the glyph.
  AdvanceRadio = new QRadioButton(tr("The glyph's &advance"), this);
  AdvanceRadio->setObjectName(QStringLiteral("GlyphAdvanceRadio"));
  (s.advance ? AdvanceRadio : FittedRadio)->setChecked(true);
  auto* widthRow = new QHBoxLayout;
  widthRow->addWidget(FittedRadio);
  widthRow->addWidget(GapSpin);
  widthRow->addSpacing(12);
  widthRow->addWidget(AdvanceRadio);
  widthRow->addStretch(1);

  CharactersEdit = new QLineEdit(choices.characters, this);
  CharactersEdit->setObjectName(QStringLiteral("GlyphCharactersEdit"));
  //: The char codes of the characters come from the table file chosen in the Text Preview.
  TableCheck = new QCheckBox(tr("Codes through the Text Preview's &table"), this);
  TableCheck->setObjectName(QStringLiteral("GlyphTableCheck"));
  TableCheck->setEnabled(table_ != nullptr);
  TableCheck->setChecked(table_ && choices.throughTable);
  if (!table_) TableCheck->setToolTip(tr("The Text Preview has no table: Windows-1252"));

  auto* form = new QFormLayout;
  //: A font file of the system (TrueType, OpenType, BDF...) to take the letters from.
  auto* faceLabel = new QLabel(tr("Font &file:"), this);
  faceLabel->setBuddy(FaceEdit);
  form->addRow(faceLabel, faceRow);
  //: The size the outlines of a scalable font are drawn at, in pixels.
  auto* sizeLabel = new QLabel(tr("&Size (outlines):"), this);
  sizeLabel->setBuddy(SizeSpin);
  form->addRow(sizeLabel, sizeRow);
  //: The pixel row of the cell that the letters stand on.
  auto* baselineLabel = new QLabel(tr("&Baseline row:"), this);
  baselineLabel->setBuddy(BaselineSpin);
  form->addRow(baselineLabel, baselineRow);
  //: The pixel value (palette colour, 1 to 15) the letters are drawn in.
  form->addRow(tr("&Ink value:"), InkSpin);
  //: The width of each new char.
  form->addRow(tr("Width:"), widthRow);
  //: The letters to bring in.
  form->addRow(tr("&Characters:"), CharactersEdit);
  form->addRow(QString(), TableCheck);

  Cells = new QLabel(this);
  Cells->setObjectName(QStringLiteral("GlyphCells"));
  Cells->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(Cells);
  scroll->setWidgetResizable(true);
  const IndexPicture fullRow = DrawGlyphPreview(
      std::vector<PreviewPair>(static_cast<std::size_t>(2 * kPreviewPairsPerRow)), 0);
  scroll->setMinimumSize(fullRow.width + 24, fullRow.height + 24);

  SampleEdit = new QLineEdit(choices.sample, this);
  SampleEdit->setObjectName(QStringLiteral("GlyphSampleEdit"));
  SampleEdit->setToolTip(
      tr("A line to try the new letters in; empty: each letter after its base letter"));
  //: A line of text drawn with the new letters.
  auto* sampleLabel = new QLabel(tr("Sa&mple:"), this);
  sampleLabel->setBuddy(SampleEdit);
  auto* sampleRow = new QHBoxLayout;
  sampleRow->addWidget(sampleLabel);
  sampleRow->addWidget(SampleEdit, 1);
  Sample = new QLabel(this);
  Sample->setObjectName(QStringLiteral("GlyphSample"));
  Sample->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* sampleScroll = new QScrollArea(this);
  sampleScroll->setWidget(Sample);
  sampleScroll->setWidgetResizable(true);
  sampleScroll->setFixedHeight(kSampleZoom * kCellHeight + 24);

  Problem = new QLabel(this);
  Problem->setObjectName(QStringLiteral("GlyphProblem"));
  Problem->setWordWrap(true);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(scroll, 1);
  layout->addLayout(sampleRow);
  layout->addWidget(sampleScroll);
  layout->addWidget(Problem);
  layout->addWidget(Buttons);

  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(BrowseButton, &QPushButton::clicked, this, [this] { Guarded(this, [&] { Browse(); }); });
  for (QLineEdit* edit : {FaceEdit, CharactersEdit})
    connect(edit, &QLineEdit::textChanged, this, &ImportGlyphsDialog::Refresh);
  for (QSpinBox* box : {SizeSpin, InkSpin, GapSpin})
    connect(box, &QSpinBox::valueChanged, this, &ImportGlyphsDialog::Refresh);
  // A baseline the user sets follows the font's own again once it is that.
  connect(BaselineSpin, &QSpinBox::valueChanged, this, [this](int row) {
    followOwn_ = row == own_.row;
    Refresh();
  });
  connect(SampleEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    sampleOwn_ = !text.isEmpty();
    Refresh();
  });
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{FittedRadio, TableCheck, FitCheck})
    connect(button, &QAbstractButton::toggled, this, &ImportGlyphsDialog::Refresh);
  Refresh();
}

ImportGlyphsDialog::~ImportGlyphsDialog() = default;

GlyphChoices ImportGlyphsDialog::Choices() const {
  GlyphChoices choices;
  choices.face = FaceEdit->text();
  choices.characters = CharactersEdit->text();
  choices.settings.size = SizeSpin->value();
  choices.settings.baseline = BaselineSpin->value();
  choices.settings.ink = InkSpin->value();
  choices.settings.gap = GapSpin->value();
  choices.settings.advance = AdvanceRadio->isChecked();
  choices.throughTable = !table_ || TableCheck->isChecked();
  choices.fitSize = FitCheck->isChecked();
  choices.ownBaseline = followOwn_;
  choices.sample = sampleOwn_ ? SampleEdit->text() : QString();
  return choices;
}

void ImportGlyphsDialog::Browse() {
  faceDialog_.FileName =
      FaceEdit->text().isEmpty() ? SystemFontFolder() + QStringLiteral("/") : FaceEdit->text();
  if (faceDialog_.Execute(this)) FaceEdit->setText(faceDialog_.FileName);
}

void ImportGlyphsDialog::ShowBaseline(const CharTable* table) {
  own_ = BaselineOfFont(font_, table);
  if (followOwn_ && BaselineSpin->value() != own_.row) {
    const QSignalBlocker quiet(BaselineSpin);
    BaselineSpin->setValue(own_.row);
  }
  //: %1: a pixel row of the cell, 0 to 12.
  if (own_.own)
    BaselineNote->setText(BaselineSpin->value() == own_.row
                              ? tr("Baseline %1, the font's own").arg(own_.row)
                              : tr("The font's own baseline is %1").arg(own_.row));
  else
    BaselineNote->setText(
        followOwn_
            ? tr("Baseline %1, the default: the font has too few letters drawn to tell its own")
                  .arg(own_.row)
            : tr("The font has too few letters drawn to tell its own baseline"));
}

void ImportGlyphsDialog::Show(const QString& text, bool ready, std::vector<ImportedGlyph> glyphs) {
  ready_ = ready;
  glyphs_ = std::move(glyphs);
  const CharTable* table = TableCheck->isChecked() ? table_ : nullptr;
  auto after = std::make_unique<FontCopy>();
  std::copy(std::begin(font_), std::end(font_), std::begin(after->chars));
  ApplyGlyphs(after->chars, glyphs_);
  Cells->setPixmap(QPixmap::fromImage(PreviewImage(
      DrawGlyphPreview(PreviewPairs(glyphs_, after->chars, table), BaselineSpin->value()),
      palette_)));

  if (!sampleOwn_) {
    std::vector<CharacterCode> characters;
    for (const ImportedGlyph& glyph : glyphs_) characters.push_back({glyph.character, glyph.code});
    SampleEdit->setText(QString::fromStdString(SampleText(characters, table)));
  }
  samplePicture_ = QImage();
  try {
    const ScriptText sample = ReadScriptText(SampleEdit->text().toStdString(),
                                             ScriptEncoding(table, DefaultControlCodes()));
    const IndexPicture drawn = RenderText(after->chars, sample.lines, 0);
    if (!drawn.Empty()) samplePicture_ = SampleImage(drawn, palette_);
  } catch (const std::exception&) {
    // A line too long to draw shows nothing.
  }
  Sample->setPixmap(QPixmap::fromImage(samplePicture_));
  Problem->setText(text);
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(ready);
}

void ImportGlyphsDialog::Refresh() {
  GlyphChoices choices = Choices();
  GapSpin->setEnabled(!choices.settings.advance);
  SizeSpin->setEnabled(!choices.fitSize);
  const CharTable* table = TableCheck->isChecked() ? table_ : nullptr;
  ShowBaseline(table);
  choices.settings.baseline = BaselineSpin->value();
  if (choices.face.isEmpty()) return Show(tr("Choose a font file."), false);
  if (choices.face != facePath_) {
    face_.reset();
    facePath_ = choices.face;
    try {
      face_ = std::make_unique<FaceFile>(LocalPath(choices.face));
    } catch (const std::exception& e) {
      facePath_.clear();  // tried again on the next change, once the file may be there
      return Show(QString::fromUtf8(e.what()), false);
    }
  }
  if (choices.characters.isEmpty()) return Show(tr("Type the characters to bring in."), false);
  ImportedGlyphs import;
  try {
    import = ImportGlyphs({[this]() -> FaceFile& { return *face_;
  }
  , choices.characters.toStdString(), font_, table, choices.settings, false, choices.fitSize
});
}  // namespace kestrin
catch (const std::exception& e) {
  return Show(QString::fromUtf8(e.what()), false);
}
//: %1: the characters, as "ż (U+017C), ł (U+0142)".
if (!import.uncoded.empty())
  return Show((table ? tr("The table has no code for %1.") : tr("Windows-1252 has no code for %1."))
                  .arg(Listed(import.uncoded)),
              false);
if (choices.fitSize && import.missing.empty()) {
  const QSignalBlocker quiet(SizeSpin);
  SizeSpin->setValue(import.settings.size);
}
if (!import.fits)
  return Show(WithNotes(face_->Scalable()
                            //: Followed by the letters that do not fit, one a line.
                            ? tr("No size from %1 to %2 px puts every letter inside the cell "
                                 "with no two alike. At %3 px, the closest:")
                                  .arg(kSmallestFitSize)
                                  .arg(kLargestFitSize)
                                  .arg(import.settings.size)
                            //: A font file of bitmaps, which has only the sizes it holds.
                            : tr("No size of the font file puts every letter inside the cell "
                                 "with no two alike. At %1 px, the closest:")
                                  .arg(import.settings.size),
                        import.problems),
              false, std::move(import.glyphs));
if (!import.missing.empty())
  return Show(tr("The font file has no glyph for %1.").arg(Listed(import.missing)), false);
std::vector<std::string> notes = std::move(import.cutNotes);
notes.insert(notes.end(), import.alikeNotes.begin(), import.alikeNotes.end());
// The notes on the letters come from the faces code, as the glyphs command
// prints them, in English.
const int count = static_cast<int>(import.glyphs.size());
//: A "char" is one of the 256 pictures of a font, which a letter is drawn into.
const QString coming =
    choices.fitSize ? tr("%n char(s) to bring in at %1 px, the largest size that fits.", "", count)
                          .arg(import.settings.size)
                    : tr("%n char(s) to bring in.", "", count);
Show(WithNotes(coming, notes), true, std::move(import.glyphs));
}

}  // namespace kestrin
