#include "ui/document/EditorDocument.h"

#include <cstring>
#include <vector>

#include "ui/document/DocumentSteps.h"

namespace kestrin {

EditorDocument::EditorDocument(QObject* parent)
    : QObject(parent), data_(std::make_unique<FontDocument>()) {
  connect(&history_, &QUndoStack::cleanChanged, this, [this](bool clean) {
    if (!replaying_) emit ModifiedChanged(!clean);
  });
}

// The steps refer to this document: they go first.
EditorDocument::~EditorDocument() {
  replaying_ = true;
  history_.clear();
}

void EditorDocument::Reset(const FontDocument& document) {
  history_.clear();
  *data_ = document;
  history_.setClean();
  for (int font = 0; font < kFontCount; ++font) emit FontChanged(font);
  emit PaletteChanged();
  emit ModifiedChanged(false);
}

void EditorDocument::Recover(const FontDocument& document) {
  Reset(document);
  history_.resetClean();  // no state of the history is the saved one
}

void EditorDocument::SetFileName(const std::string& path) {
  if (path == fileName_) return;
  fileName_ = path;
  emit FileNameChanged();
}

bool EditorDocument::EditChar(int font, int code, const CharRecord& after, const QString& name,
                              MergeKind merge, std::uint64_t serial) {
  if (after == Char(font, code)) return false;
  Push(new CharStep(*this, name, font, code, after, merge, serial));
  return true;
}

bool EditorDocument::EditFont(int font, const Font& after, const QString& name) {
  if (std::memcmp(after, data_->FontData[font], kFontBytes) == 0) return false;
  Push(new FontStep(*this, name, font, after));
  return true;
}

bool EditorDocument::EditFonts(const FontSet& after, const QString& name) {
  if (std::memcmp(after, data_->FontData, kFontDataBytes) == 0) return false;
  Push(new FontsStep(*this, name, after));
  return true;
}

// The step is made with a copy of the present font, and change turns it into
// the new one: the one copy the step needs, and no other.
bool EditorDocument::EditFont(int font, const std::function<void(Font&)>& change,
                              const QString& name) {
  auto step = std::make_unique<FontStep>(*this, name, font, data_->FontData[font]);
  change(step->Edited());
  if (std::memcmp(step->Edited(), data_->FontData[font], kFontBytes) == 0) return false;
  Push(step.release());
  return true;
}

bool EditorDocument::EditFonts(const std::function<void(FontSet&)>& change, const QString& name) {
  auto step = std::make_unique<FontsStep>(*this, name, data_->FontData);
  change(step->Edited());
  if (std::memcmp(step->Edited(), data_->FontData, kFontDataBytes) == 0) return false;
  Push(step.release());
  return true;
}

bool EditorDocument::EditPalette(const PaletteColors& after, const QString& name) {
  if (after == data_->Palette) return false;
  Push(new PaletteStep(*this, name, after));
  return true;
}

void EditorDocument::NotifyChar(int font, int code, bool locate) {
  emit CharChanged(font, code);
  if (locate) emit Located(font, code);
}

void EditorDocument::NotifyFont(int font, bool locate) {
  emit FontChanged(font);
  if (locate) emit Located(font, -1);
}

void EditorDocument::NotifyPalette() {
  emit PaletteChanged();
}

void EditorDocument::Push(DocumentStep* step) {
  history_.push(step);
  if (historyBytes_ > kHistoryBytes) TrimHistory();
}

// The undo stack cannot let go of its oldest steps by size, so the newest
// steps that fit in three quarters of the bound are put into a fresh stack,
// with the saved point where it is still there. The slack makes this rare.
// It runs right after a push, so every step is done and none is to redo.
void EditorDocument::TrimHistory() {
  const int count = history_.count();
  const int clean = history_.cleanIndex();

  int first = count;
  std::size_t kept = 0;
  while (first > 0) {
    const auto* step = static_cast<const DocumentStep*>(history_.command(first - 1));
    if (kept + step->Bytes() > kHistoryBytes / 4 * 3) break;
    kept += step->Bytes();
    --first;
  }

  std::vector<std::unique_ptr<DocumentStep>> steps;
  for (int i = first; i < count; ++i)
    steps.push_back(static_cast<const DocumentStep*>(history_.command(i))->Reborn());

  replaying_ = true;
  history_.clear();
  for (int i = first; i < count; ++i) {
    history_.push(steps[static_cast<std::size_t>(i - first)].release());
    if (i + 1 == clean) history_.setClean();
  }
  if (clean < first) history_.resetClean();
  replaying_ = false;
  emit ModifiedChanged(IsModified());
}

}  // namespace kestrin
