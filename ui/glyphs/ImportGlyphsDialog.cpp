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
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "faces/FaceError.h"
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

}  // namespace

ImportGlyphsDialog::ImportGlyphsDialog(const PaletteColors& palette, const CharTable* table,
                                       FileDialog& faceDialog, const GlyphChoices& choices,
                                       QWidget* parent)
    : QDialog(parent), palette_(palette), table_(table), faceDialog_(faceDialog) {
  setObjectName(QStringLiteral("ImportGlyphsDialog"));
  setWindowTitle(QStringLiteral("Import Glyphs"));

  FaceEdit = new QLineEdit(choices.face, this);
  FaceEdit->setObjectName(QStringLiteral("GlyphFaceEdit"));
  BrowseButton = new QPushButton(QStringLiteral("Browse..."), this);
  BrowseButton->setObjectName(QStringLiteral("GlyphBrowseButton"));
  auto* faceRow = new QHBoxLayout;
  faceRow->addWidget(FaceEdit, 1);
  faceRow->addWidget(BrowseButton);

  const GlyphSettings& s = choices.settings;
  SizeSpin = SpinBox("GlyphSizeSpin", 1, 255, s.size, this);
  SizeSpin->setSuffix(QStringLiteral(" px"));
  BaselineSpin = SpinBox("GlyphBaselineSpin", 0, kCellHeight, s.baseline, this);
  InkSpin = SpinBox("GlyphInkSpin", 1, 15, s.ink, this);
  FittedRadio = new QRadioButton(QStringLiteral("&Fitted, with a gap of"), this);
  FittedRadio->setObjectName(QStringLiteral("GlyphFittedRadio"));
  GapSpin = SpinBox("GlyphGapSpin", 0, kWidestGap, s.gap, this);
  GapSpin->setSuffix(QStringLiteral(" px"));
  AdvanceRadio = new QRadioButton(QStringLiteral("The glyph's &advance"), this);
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
  TableCheck = new QCheckBox(QStringLiteral("Codes through the Text Preview's &table"), this);
  TableCheck->setObjectName(QStringLiteral("GlyphTableCheck"));
  TableCheck->setEnabled(table_ != nullptr);
  TableCheck->setChecked(table_ && choices.throughTable);
  if (!table_)
    TableCheck->setToolTip(QStringLiteral("The Text Preview has no table: Windows-1252"));

  auto* form = new QFormLayout;
  auto* faceLabel = new QLabel(QStringLiteral("Font &file:"), this);
  faceLabel->setBuddy(FaceEdit);
  form->addRow(faceLabel, faceRow);
  form->addRow(QStringLiteral("&Size (outlines):"), SizeSpin);
  form->addRow(QStringLiteral("&Baseline row:"), BaselineSpin);
  form->addRow(QStringLiteral("&Ink value:"), InkSpin);
  form->addRow(QStringLiteral("Width:"), widthRow);
  form->addRow(QStringLiteral("&Characters:"), CharactersEdit);
  form->addRow(QString(), TableCheck);

  Cells = new QLabel(this);
  Cells->setObjectName(QStringLiteral("GlyphCells"));
  Cells->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(Cells);
  scroll->setWidgetResizable(true);
  scroll->setMinimumSize(DrawGlyphCells({}, palette_).width() + 24, 2 * kGlyphCellPitchY + 24);
  Problem = new QLabel(this);
  Problem->setObjectName(QStringLiteral("GlyphProblem"));
  Problem->setWordWrap(true);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(scroll, 1);
  layout->addWidget(Problem);
  layout->addWidget(Buttons);

  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(BrowseButton, &QPushButton::clicked, this, [this] { Guarded(this, [&] { Browse(); }); });
  for (QLineEdit* edit : {FaceEdit, CharactersEdit})
    connect(edit, &QLineEdit::textChanged, this, &ImportGlyphsDialog::Refresh);
  for (QSpinBox* box : {SizeSpin, BaselineSpin, InkSpin, GapSpin})
    connect(box, &QSpinBox::valueChanged, this, &ImportGlyphsDialog::Refresh);
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{FittedRadio, TableCheck})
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
  return choices;
}

void ImportGlyphsDialog::Browse() {
  faceDialog_.FileName =
      FaceEdit->text().isEmpty() ? SystemFontFolder() + QStringLiteral("/") : FaceEdit->text();
  if (faceDialog_.Execute(this)) FaceEdit->setText(faceDialog_.FileName);
}

void ImportGlyphsDialog::Show(const QString& problem, bool ready) {
  ready_ = ready;
  if (!ready) glyphs_.clear();
  picture_ = DrawGlyphCells(glyphs_, palette_);
  Cells->setPixmap(QPixmap::fromImage(picture_));
  Problem->setText(problem);
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(ready);
}

void ImportGlyphsDialog::Refresh() {
  const GlyphChoices choices = Choices();
  GapSpin->setEnabled(!choices.settings.advance);
  if (choices.face.isEmpty()) return Show(QStringLiteral("Choose a font file."), false);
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
  if (choices.characters.isEmpty())
    return Show(QStringLiteral("Type the characters to bring in."), false);
  const CharTable* table = TableCheck->isChecked() ? table_ : nullptr;
  const CharacterCodes codes = CodesOfCharacters(choices.characters.toStdString(), table);
  if (!codes.uncoded.empty())
    return Show((table ? QStringLiteral("The table has no code for ")
                       : QStringLiteral("Windows-1252 has no code for ")) +
                    Listed(codes.uncoded) + QStringLiteral("."),
                false);
  GlyphImport import;
  try {
    import = RenderGlyphs(*face_, codes.coded, choices.settings);
  } catch (const std::exception& e) {
    return Show(QString::fromUtf8(e.what()), false);
  }
  if (!import.missing.empty())
    return Show(QStringLiteral("The font file has no glyph for ") + Listed(import.missing) +
                    QStringLiteral("."),
                false);
  glyphs_ = std::move(import.glyphs);
  std::vector<char32_t> cut;
  for (const ImportedGlyph& glyph : glyphs_)
    if (glyph.cut) cut.push_back(glyph.character);
  const QString count = glyphs_.size() == 1 ? QStringLiteral("1 char")
                                            : QStringLiteral("%1 chars").arg(glyphs_.size());
  Show(cut.empty() ? count + QStringLiteral(" to bring in.")
                   : count + QStringLiteral(" to bring in; cut by the cell: ") + Listed(cut) +
                         QStringLiteral("."),
       true);
}

}  // namespace kestrin
