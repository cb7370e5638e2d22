// Edit > Import Glyphs: letters from a font file of the system drawn into the
// chars of their codes, with the cells shown as they will be before the user
// accepts.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>
#include <memory>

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
};

class ImportGlyphsDialog : public QDialog {
  Q_OBJECT

 public:
  // table: the Text Preview's, or null. faceDialog chooses the font file;
  // with no file chosen yet it starts in the system's font folder.
  ImportGlyphsDialog(const PaletteColors& palette, const CharTable* table, FileDialog& faceDialog,
                     const GlyphChoices& choices, QWidget* parent);
  ~ImportGlyphsDialog() override;

  QLineEdit* FaceEdit = nullptr;         // "GlyphFaceEdit"
  QPushButton* BrowseButton = nullptr;   // "GlyphBrowseButton": "Browse..."
  QSpinBox* SizeSpin = nullptr;          // "GlyphSizeSpin": 1..255
  QSpinBox* BaselineSpin = nullptr;      // "GlyphBaselineSpin": 0..12
  QSpinBox* InkSpin = nullptr;           // "GlyphInkSpin": 1..15
  QRadioButton* FittedRadio = nullptr;   // "GlyphFittedRadio"
  QSpinBox* GapSpin = nullptr;           // "GlyphGapSpin": 0..7
  QRadioButton* AdvanceRadio = nullptr;  // "GlyphAdvanceRadio"
  QLineEdit* CharactersEdit = nullptr;   // "GlyphCharactersEdit"
  QCheckBox* TableCheck = nullptr;       // "GlyphTableCheck": only with a table
  QLabel* Cells = nullptr;               // "GlyphCells": the preview
  QLabel* Problem = nullptr;             // "GlyphProblem": what stands in the way, or what comes
  QDialogButtonBox* Buttons = nullptr;   // OK only when the glyphs can come in

  GlyphChoices Choices() const;
  // The glyphs as the choices give them now; Ready when every character has
  // a code and a glyph.
  const std::vector<ImportedGlyph>& Glyphs() const { return glyphs_; }
  bool Ready() const { return ready_; }
  // The cells as the preview shows them (DrawGlyphCells).
  const QImage& CellsPicture() const { return picture_; }

  // Asks for the font file in faceDialog.
  void Browse();

 private:
  void Refresh();
  void Show(const QString& problem, bool ready);

  const PaletteColors& palette_;
  const CharTable* table_;
  FileDialog& faceDialog_;
  std::unique_ptr<FaceFile> face_;  // the open font file, kept while its name stays
  QString facePath_;
  std::vector<ImportedGlyph> glyphs_;
  bool ready_ = false;
  QImage picture_;
};

}  // namespace kestrin
