// What the user is editing beside the document, which the window owns, and
// what the window's commands work on: the document, the script settings,
// that editing state and the window their dialogs belong to.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "ui/document/EditorDocument.h"

class QWidget;

namespace kestrin {

class ScriptContext;

struct EditingState {
  int CurFont = 0;                       // 0..2
  std::uint8_t CurChar = 0;              // wraps modulo 256
  std::uint8_t CurColor = 0;             // the value painting stores
  std::optional<CharRecord> CopyBuffer;  // Edit > Copy keeps one whole char here
};

struct CommandContext {
  EditorDocument& document;
  ScriptContext& script;
  EditingState& state;
  QWidget* window;  // the parent of the dialogs and message boxes

  const CharRecord& CurrentChar() const { return document.Char(state.CurFont, state.CurChar); }
  // Replaces the current char with after, as one undo step.
  void EditCurrentChar(const CharRecord& after, const QString& name) const {
    document.EditChar(state.CurFont, state.CurChar, after, name);
  }
};

}  // namespace kestrin
