// The undo steps. Each holds only what it changed - one char, one font, the
// three fonts or the palette - as the other side of the change: doing and
// undoing both swap it with the document, so a step needs one copy, not two.
#pragma once

#include <QUndoCommand>
#include <cstdint>
#include <memory>

#include "ui/document/EditorDocument.h"

namespace kestrin {

class DocumentStep : public QUndoCommand {
 public:
  DocumentStep(EditorDocument& document, const QString& name, std::size_t bytes);
  ~DocumentStep() override;

  void redo() override;
  void undo() override;

  // The bytes this step keeps alive, its own object included.
  std::size_t Bytes() const { return bytes_; }
  // A new step with this one's change, which is in place already: its first
  // redo does nothing.
  std::unique_ptr<DocumentStep> Reborn() const;

 protected:
  virtual void Swap() = 0;
  virtual void Notify(bool locate) = 0;
  virtual std::unique_ptr<DocumentStep> TakeOver() const = 0;

  // What of the document only a step may touch.
  FontDocument& Mutable() { return document_.Mutable(); }
  void NotifyChar(int font, int code, bool locate) { document_.NotifyChar(font, code, locate); }
  void NotifyFont(int font, bool locate) { document_.NotifyFont(font, locate); }
  void NotifyPalette() { document_.NotifyPalette(); }
  bool Replaying() const { return document_.Replaying(); }

  EditorDocument& document_;

 private:
  std::size_t bytes_;
  bool first_ = true;
  bool skip_ = false;
};

class CharStep : public DocumentStep {
 public:
  CharStep(EditorDocument& document, const QString& name, int font, int code,
           const CharRecord& after, MergeKind merge, std::uint64_t serial);
  int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 protected:
  void Swap() override;
  void Notify(bool locate) override;
  std::unique_ptr<DocumentStep> TakeOver() const override;

 private:
  int font_, code_;
  CharRecord record_;
  MergeKind merge_;
  std::uint64_t serial_;
};

class FontStep : public DocumentStep {
 public:
  FontStep(EditorDocument& document, const QString& name, int font, const Font& after);
  // The new font while the step is not yet done, to be made in place.
  Font& Edited() { return *reinterpret_cast<Font*>(font_data_.get()); }

 protected:
  void Swap() override;
  void Notify(bool locate) override;
  std::unique_ptr<DocumentStep> TakeOver() const override;

 private:
  int font_;
  std::unique_ptr<CharRecord[]> font_data_;
};

class FontsStep : public DocumentStep {
 public:
  FontsStep(EditorDocument& document, const QString& name, const FontSet& after);
  // The new fonts while the step is not yet done, to be made in place.
  FontSet& Edited() { return *reinterpret_cast<FontSet*>(fonts_.get()); }

 protected:
  void Swap() override;
  void Notify(bool locate) override;
  std::unique_ptr<DocumentStep> TakeOver() const override;

 private:
  std::unique_ptr<CharRecord[]> fonts_;  // kFontCount * kCharCount records
};

class PaletteStep : public DocumentStep {
 public:
  PaletteStep(EditorDocument& document, const QString& name, const PaletteColors& after);

 protected:
  void Swap() override;
  void Notify(bool locate) override;
  std::unique_ptr<DocumentStep> TakeOver() const override;

 private:
  PaletteColors palette_;
};

}  // namespace kestrin
