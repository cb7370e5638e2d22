/*
 * Undo steps that carry a change into the document and back by exchanging contents with it.
 * EditorDocument builds a step with the new contents and pushes it; the undo stack then calls
 * redo, and later undo, and both run the subclass's Swap and Notify. After a swap the step holds
 * the state the document just left, so redo and undo must alternate. When the history is trimmed,
 * Reborn copies the kept steps through TakeOver for the refilled stack.
 */
#include "ui/document/DocumentSteps.h"

#include <algorithm>
#include <cstring>

namespace kestrin {

namespace {
constexpr int kStrokeId = 1;
constexpr int kWheelWidthId = 2;
}  // namespace

// --- DocumentStep --------------------------------------------------------

DocumentStep::DocumentStep(EditorDocument& document, const QString& name, std::size_t bytes)
    : QUndoCommand(name), document_(document), bytes_(bytes) {
  document_.AddHistoryBytes(static_cast<std::ptrdiff_t>(bytes_));
}

// Takes back exactly what the constructor added, so a step dropped before it is pushed also leaves
// the total right. The document must outlive its steps.
DocumentStep::~DocumentStep() {
  document_.AddHistoryBytes(-static_cast<std::ptrdiff_t>(bytes_));
}

void DocumentStep::redo() {
  // QUndoStack::push calls redo at once. A reborn step's change is already in the document, so
  // swapping here would bring the old state back.
  if (skip_) {
    skip_ = false;
    first_ = false;
    return;
  }
  Swap();
  // The first time, the change is the user's own, where the user looks.
  Notify(!first_);
  first_ = false;
}

void DocumentStep::undo() {
  Swap();
  Notify(true);
}

// Valid only for a step that is done: its contents are then the old side, which is what the copy
// needs for its first undo.
std::unique_ptr<DocumentStep> DocumentStep::Reborn() const {
  auto step = TakeOver();
  step->skip_ = true;
  return step;
}

// --- CharStep ------------------------------------------------------------

CharStep::CharStep(EditorDocument& document, const QString& name, int font, int code,
                   const CharRecord& after, MergeKind merge, std::uint64_t serial)
    : DocumentStep(document, name, sizeof(CharStep)),
      font_(font),
      code_(code),
      record_(after),
      merge_(merge),
      serial_(serial) {}

int CharStep::id() const {
  switch (merge_) {
    case MergeKind::Stroke:
      return kStrokeId;
    case MergeKind::WheelWidth:
      return kWheelWidthId;
    case MergeKind::None:
      break;
  }
  // The stack never tries to merge steps whose id is -1.
  return -1;
}

bool CharStep::mergeWith(const QUndoCommand* other) {
  // TrimHistory pushes its copies one by one and places the saved point by their index, so none
  // may merge with the one before it.
  if (Replaying()) return false;
  // The stack calls mergeWith only for equal ids, and no other step class here overrides id, so
  // other is a CharStep.
  const auto* next = static_cast<const CharStep*>(other);
  // This step keeps the char as it was before the first of them; the later
  // one is already in the document, so nothing of it needs keeping.
  if (next->font_ != font_ || next->code_ != code_ || next->serial_ != serial_) return false;
  // Notches or a stroke that end where they began leave no step behind, and
  // the saved point comes back.
  setObsolete(record_ == document_.Char(font_, code_));
  return true;
}

void CharStep::Swap() {
  std::swap(record_, Mutable().FontData[font_][code_]);
}

void CharStep::Notify(bool locate) {
  NotifyChar(font_, code_, locate);
}

std::unique_ptr<DocumentStep> CharStep::TakeOver() const {
  return std::make_unique<CharStep>(document_, text(), font_, code_, record_, merge_, serial_);
}

// --- FontStep ------------------------------------------------------------

FontStep::FontStep(EditorDocument& document, const QString& name, int font, const Font& after)
    : DocumentStep(document, name, sizeof(FontStep) + kFontBytes),
      font_(font),
      font_data_(new CharRecord[kCharCount]) {
  // A copy is needed because after may be the document's own font, as in the EditFont that takes a
  // function; edits then stay out of the document until Swap.
  std::copy_n(after, kCharCount, font_data_.get());
}

void FontStep::Swap() {
  std::swap_ranges(font_data_.get(), font_data_.get() + kCharCount, Mutable().FontData[font_]);
}

void FontStep::Notify(bool locate) {
  NotifyFont(font_, locate);
}

std::unique_ptr<DocumentStep> FontStep::TakeOver() const {
  return std::make_unique<FontStep>(document_, text(), font_,
                                    *reinterpret_cast<const Font*>(font_data_.get()));
}

// --- FontsStep -----------------------------------------------------------

FontsStep::FontsStep(EditorDocument& document, const QString& name, const FontSet& after)
    : DocumentStep(document, name, sizeof(FontsStep) + kFontDataBytes),
      fonts_(new CharRecord[kFontCount * kCharCount]) {
  std::memcpy(fonts_.get(), after, kFontDataBytes);
}

void FontsStep::Swap() {
  // The fonts lie one after another in the document, so a single run from the first record covers
  // them all.
  std::swap_ranges(fonts_.get(), fonts_.get() + kFontCount * kCharCount, &Mutable().FontData[0][0]);
}

void FontsStep::Notify(bool locate) {
  // All three fonts changed: the window stays where it is.
  (void)locate;
  for (int font = 0; font < kFontCount; ++font) NotifyFont(font, false);
}

std::unique_ptr<DocumentStep> FontsStep::TakeOver() const {
  return std::make_unique<FontsStep>(document_, text(),
                                     *reinterpret_cast<const FontSet*>(fonts_.get()));
}

// --- PaletteStep ---------------------------------------------------------

PaletteStep::PaletteStep(EditorDocument& document, const QString& name, const PaletteColors& after)
    : DocumentStep(document, name, sizeof(PaletteStep)), palette_(after) {}

void PaletteStep::Swap() {
  std::swap(palette_, Mutable().Palette);
}

// The locate flag is ignored: a palette step never emits Located, not even on undo.
void PaletteStep::Notify(bool) {
  NotifyPalette();
}

std::unique_ptr<DocumentStep> PaletteStep::TakeOver() const {
  return std::make_unique<PaletteStep>(document_, text(), palette_);
}

}  // namespace kestrin
