// Check Script's findings as the Text Preview's table shows them: the line,
// the width or the problem in the window's language, and the script's own
// text; a note on the whole file, when there is one, is the first row
// whatever the order. A row's texts are made only when it is shown, so that
// a script with a million findings costs the window no more than a short one.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/preview/ScriptChecker.h"

namespace kestrin {

class ScriptFindingsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kLine, kProblem, kText, kColumnCount };

  explicit ScriptFindingsModel(QObject* parent);

  // Chars the font has not drawn, as "É (code C9), È (code C8)" in the
  // window's language: the code in hex, as table files write it.
  static QString GlyphlessText(const std::vector<GlyphlessChar>& chars);

  // Shows an outcome's findings, in the order last asked for, with note
  // (if not empty) as the first row; null shows nothing.
  void Show(std::shared_ptr<const ScriptCheckOutcome> outcome, const QString& note);
  const std::shared_ptr<const ScriptCheckOutcome>& Outcome() const { return outcome_; }
  bool HasNote() const { return !note_.isEmpty(); }
  // The index in the outcome's findings of the finding in row, or -1 for the
  // note and past the rows.
  std::int64_t FindingIndex(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // By line, by width (the findings with none after the rest, by line) or by
  // text; a finding's kind keeps its order within a line.
  void sort(int column, Qt::SortOrder order) override;

 private:
  void Sort();
  QString Problem(const Finding& finding) const;
  // The text a finding's row shows: the game line measured, or the script's line.
  std::string_view Text(std::size_t index) const;

  std::shared_ptr<const ScriptCheckOutcome> outcome_;
  QString note_;
  std::vector<std::uint32_t> order_;  // the findings' indexes, row by row
  int sortColumn_ = kLine;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace kestrin
