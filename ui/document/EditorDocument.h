// The document as the window sees it: the fonts and the palette, the one
// undo history of every change to them, the file it belongs to, and signals
// that say what changed so that each view redraws itself. Views and handlers
// never write the document directly: every change goes through one of the
// Edit functions, which push one undo step when they change something.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "font/FontDocument.h"

namespace kestrin {

// Which edits merge into the step before them.
enum class MergeKind { None, Stroke, WheelWidth };

class EditorDocument : public QObject {
  Q_OBJECT

 public:
  explicit EditorDocument(QObject* parent = nullptr);
  ~EditorDocument() override;

  const FontDocument& Data() const { return *data_; }
  const CharRecord& Char(int font, int code) const { return data_->FontData[font][code]; }
  const PaletteColors& Palette() const { return data_->Palette; }

  QUndoStack& History() { return history_; }
  bool IsModified() const { return !history_.isClean(); }

  // The font file the document belongs to, empty while untitled.
  const std::string& FileName() const { return fileName_; }
  bool HasFileName() const { return !fileName_.empty(); }
  void SetFileName(const std::string& path);

  // Puts a new document in place with an empty history, unmodified (New,
  // Open).
  void Reset(const FontDocument& document);
  // Puts a recovered document in place with an empty history, modified: it
  // holds changes that its file does not.
  void Recover(const FontDocument& document);
  // The document as it is now is the saved one.
  void MarkSaved() { history_.setClean(); }

  // Each edit pushes one step named name ("Paint" shows as "Undo Paint") and
  // returns true, or returns false and pushes nothing when it changes nothing.
  // A Stroke edit merges into the step before it when that is a Stroke of the
  // same char with the same serial; a WheelWidth edit into a WheelWidth step
  // of the same char.
  bool EditChar(int font, int code, const CharRecord& after, const QString& name,
                MergeKind merge = MergeKind::None, std::uint64_t serial = 0);
  bool EditFont(int font, const Font& after, const QString& name);
  bool EditFonts(const FontSet& after, const QString& name);
  // The same, with change making the new font (or fonts) out of a copy of
  // the present one, in place. An exception from change leaves the document
  // as it was.
  bool EditFont(int font, const std::function<void(Font&)>& change, const QString& name);
  bool EditFonts(const std::function<void(FontSet&)>& change, const QString& name);
  bool EditPalette(const PaletteColors& after, const QString& name);

  // The history never holds more than this many bytes of steps; the oldest
  // go first.
  static constexpr std::size_t kHistoryBytes = 32u << 20;
  std::size_t HistoryBytes() const { return historyBytes_; }

 signals:
  void CharChanged(int font, int code);
  void FontChanged(int font);
  void PaletteChanged();
  void ModifiedChanged(bool modified);
  void FileNameChanged();
  // An undo or redo changed this char (or this whole font, code -1): the
  // window shows it.
  void Located(int font, int code);

 private:
  // The steps alone change the document, so every change is one of them.
  friend class DocumentStep;
  FontDocument& Mutable() { return *data_; }
  void NotifyChar(int font, int code, bool locate);
  void NotifyFont(int font, bool locate);
  void NotifyPalette();
  void AddHistoryBytes(std::ptrdiff_t bytes) { historyBytes_ += static_cast<std::size_t>(bytes); }
  bool Replaying() const { return replaying_; }

  void Push(class DocumentStep* step);
  void TrimHistory();

  std::unique_ptr<FontDocument> data_;
  std::string fileName_;
  QUndoStack history_;
  std::size_t historyBytes_ = 0;
  bool replaying_ = false;  // while the history is rebuilt
};

}  // namespace kestrin
