// File > Find Font In ROM: a window of its own that shows a ROM image's bytes
// as glyphs of a chosen form from any offset, so that a font is found by
// looking; Find Widths looks for its width table, and Use This Offset saves
// what was found as a layout description.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "layout/FindWidths.h"
#include "layout/GlyphProbe.h"
#include "ui/dialogs/Dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kestrin {

class GlyphPageView;

class FindFontWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FindFontWindow(QWidget* parent);
  ~FindFontWindow() override;

  // The window of parent ("FindFontWindow"), made when first asked for, shown
  // and raised.
  static FindFontWindow* ShowFor(QWidget* parent);

  // Reads the ROM image and shows its first page.
  void OpenRom(const QString& path);

  // What it shows, for the tests; its controls are found by their object names.
  GlyphProbe Probe() const;
  std::uint64_t BitOffset() const { return bitOffset_; }
  const QImage& Page() const;
  const std::vector<WidthsCandidate>& Candidates() const { return candidates_; }

  FileDialog OpenRomDialog;     // "FindFontOpenRomDialog"
  FileDialog SaveLayoutDialog;  // "SaveLayoutDialog"

 protected:
  // Up/Down a row, Left/Right a glyph, Ctrl a byte, Shift a bit (for codecs
  // whose glyphs may start inside a byte), Page Up/Down a page.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Moves the page for a key that scrolls it; false for any other key.
  bool ScrollKey(const QKeyEvent& event);
  void OpenClicked();
  void GoToClicked();
  void UseOffsetClicked();
  void FindWidthsClicked();
  void UseTableClicked();
  // The codecs of the chosen bit depth into the codec box.
  void FillCodecs();
  // After a change of the form: the natural stride, a byte start where bits
  // are not allowed, the page drawn again.
  void FormChanged();
  void MoveBy(std::int64_t bits);
  void Redraw();
  bool BitStartsAllowed() const;

  std::vector<std::uint8_t> rom_;
  QString romPath_;
  std::uint64_t bitOffset_ = 0;
  std::vector<WidthsCandidate> candidates_;
  std::optional<WidthsCandidate> table_;  // the one chosen for the description

  QPushButton* OpenButton = nullptr;        // "FindFontOpen"
  QComboBox* BppBox = nullptr;              // "FindFontBpp": 1, 2, 4
  QComboBox* CodecBox = nullptr;            // "FindFontCodec": the codecs of that depth
  QComboBox* TilesBox = nullptr;            // "FindFontTiles": the codec's own, rows, columns
  QSpinBox* WidthSpin = nullptr;            // "FindFontWidth": 1..32
  QSpinBox* HeightSpin = nullptr;           // "FindFontHeight": 1..32
  QSpinBox* StrideSpin = nullptr;           // "FindFontStride"
  QSpinBox* CountSpin = nullptr;            // "FindFontCount": chars in the description
  QLineEdit* GoToEdit = nullptr;            // "FindFontGoToEdit": hex
  QPushButton* GoToButton = nullptr;        // "FindFontGoTo"
  QLabel* OffsetLabel = nullptr;            // "FindFontOffset"
  QLabel* BitKeysLabel = nullptr;           // "FindFontBitKeys": greyed out without bit starts
  GlyphPageView* PageView = nullptr;        // "FindFontPage"
  QPushButton* UseOffsetButton = nullptr;   // "FindFontUseOffset"
  QPushButton* FindWidthsButton = nullptr;  // "FindFontFindWidths"
  QListWidget* WidthsList = nullptr;        // "FindFontWidthsList"
  QPushButton* UseTableButton = nullptr;    // "FindFontUseTable"
  QLabel* TableLabel = nullptr;             // "FindFontTable": the table the description takes
};

}  // namespace kestrin
