// The window's status bar: five panels of fixed size (StatusPanel0..4), for
// the current char as text, its code in hex and in decimal, its width, and
// the editor's column and row under the mouse.
#pragma once

#include <QCoreApplication>
#include <QStatusBar>
#include <array>
#include <cstdint>

namespace kestrin {

struct CharTable;
class StatusPanel;

class EditorStatusBar : public QStatusBar {
  // Its texts are the window's, translated with them.
  Q_DECLARE_TR_FUNCTIONS(kestrin::TMainForm)

 public:
  explicit EditorStatusBar(QWidget* parent);

  // Panels 0 to 2: the char through the table in use (Windows-1252 when
  // there is none), its code in hex and in decimal.
  void ShowChar(std::uint8_t code, const CharTable* table);
  // Panel 3. Widths of 9 and more have no marker in the editor: the number
  // is all that shows them.
  void ShowWidth(int width);
  // Panel 4.
  void ShowPointer(int column, int row);

 private:
  std::array<StatusPanel*, 5> panels_{};
};

}  // namespace kestrin
