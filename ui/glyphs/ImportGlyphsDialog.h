// Edit > Import Glyphs: letters from a font file of the system drawn into the
// chars of their codes, shown beside the font's own letters and in a line of
// the user's text before the user accepts.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>

#include "faces/FontBaseline.h"
#include "faces/GlyphImport.h"
#include "palette/Palette.h"
#include "script/CharTable.h"
#include "ui/dialogs/Dialogs.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kestrin {

// What the user chose last, offered again the next time.
struct GlyphChoices {
  QString face;        // the font file
  QString characters;  // the letters to bring in
  GlyphSettings settings;
  bool throughTable = true;  // the Text Preview's table, when it has one
  bool fitSize = false;      // the largest size that fits, not settings.size
  bool ownBaseline = true;   // the font's own baseline, not settings.baseline
  QString sample;            // the sample line; empty: the characters after their base letters
};

class ImportGlyphsDialog : public QDialog {
  Q_OBJECT

 public:
  // font: the font the glyphs go into, as it is. table: the Text Preview's,
  // or null. faceDialog chooses the font file; with no file chosen yet it
  // starts in the system's font folder.
  ImportGlyphsDialog(const Font& font, const PaletteColors& palette, const CharTable* table,
                     FileDialog& faceDialog, const GlyphChoices& choices, QWidget* parent);
  ~ImportGlyphsDialog() override;

  QLineEdit* FaceEdit = nullptr;         // "GlyphFaceEdit"
  QPushButton* BrowseButton = nullptr;   // "GlyphBrowseButton": "Browse..."
  QSpinBox* SizeSpin = nullptr;          // "GlyphSizeSpin": 1..255; with Fit, the size chosen
  QCheckBox* FitCheck = nullptr;         // "GlyphFitCheck": "Fit", the largest size that fits
  QSpinBox* BaselineSpin = nullptr;      // "GlyphBaselineSpin": 0..12
  QLabel* BaselineNote = nullptr;        // "GlyphBaselineNote": "Baseline 9, the font's own"
  QSpinBox* InkSpin = nullptr;           // "GlyphInkSpin": 1..15
  QRadioButton* FittedRadio = nullptr;   // "GlyphFittedRadio"
  QSpinBox* GapSpin = nullptr;           // "GlyphGapSpin": 0..7
  QRadioButton* AdvanceRadio = nullptr;  // "GlyphAdvanceRadio"
  QLineEdit* CharactersEdit = nullptr;   // "GlyphCharactersEdit"
  QCheckBox* TableCheck = nullptr;       // "GlyphTableCheck": only with a table
  QLabel* Cells = nullptr;               // "GlyphCells": the preview
  QLineEdit* SampleEdit = nullptr;       // "GlyphSampleEdit": the sample line's text
  QLabel* Sample = nullptr;              // "GlyphSample": the line in the font after the import
  QLabel* Problem = nullptr;             // "GlyphProblem": what stands in the way, or what comes
  QDialogButtonBox* Buttons = nullptr;   // OK only when the glyphs can come in

  GlyphChoices Choices() const;
  // The glyphs as the choices give them now; Ready when every character has
  // a code and a glyph (and with Fit, a size fits).
  const std::vector<ImportedGlyph>& Glyphs() const { return glyphs_; }
  bool Ready() const { return ready_; }
  // The sample line as the dialog shows it.
  const QImage& SamplePicture() const { return samplePicture_; }

  // Asks for the font file in faceDialog.
  void Browse();

 private:
  void Refresh();
  // Sets the baseline to the font's own when it follows it, and says where
  // it comes from.
  void ShowBaseline(const CharTable* table);
  // Shows glyphs (the preview and the sample drawn with them, when any) and
  // the problem or notes under them; OK only when ready.
  void Show(const QString& text, bool ready, std::vector<ImportedGlyph> glyphs = {});

  const Font& font_;
  const PaletteColors& palette_;
  const CharTable* table_;
  FileDialog& faceDialog_;
  std::unique_ptr<FaceFile> face_;  // the open font file, kept while its name stays
  QString facePath_;
  FontBaseline own_;        // the font's own baseline, through the codes in use
  bool followOwn_ = true;   // the baseline is the font's own
  bool sampleOwn_ = false;  // the sample line is the user's text, not the default
  std::vector<ImportedGlyph> glyphs_;
  bool ready_ = false;
  QImage samplePicture_;
};

}  // namespace kestrin
