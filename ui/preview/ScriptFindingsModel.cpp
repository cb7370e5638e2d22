#include "ui/preview/ScriptFindingsModel.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "script/Utf8.h"

namespace kestrin {

namespace {

// A table shows at most INT_MAX rows; the note takes one.
constexpr std::size_t kMostFindings = INT_MAX - 1;
// A cell shows this much of a line at most: a script of one long line would
// otherwise be laid out whole at every paint.
constexpr std::size_t kShownBytes = 1000;
constexpr std::size_t kTipBytes = 4000;

int Count(std::size_t n) {
  return static_cast<int>(std::min<std::size_t>(n, INT_MAX));
}

// text cut to at most limit bytes, on a character's start, with "…" where
// cut; a control is named by its code point, as the commands write it.
QString Shown(std::string_view text, std::size_t limit) {
  const auto named = [](std::string_view part) {
    const std::string shown = WithControlsNamed(part);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
  };
  if (text.size() <= limit) return named(text);
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return named(text.substr(0, end)) + QChar(0x2026);
}

}  // namespace

ScriptFindingsModel::ScriptFindingsModel(QObject* parent) : QAbstractTableModel(parent) {
  setObjectName(QStringLiteral("ScriptFindingsModel"));
}

void ScriptFindingsModel::Show(std::shared_ptr<const ScriptCheckOutcome> outcome,
                               const QString& note) {
  beginResetModel();
  outcome_ = std::move(outcome);
  note_ = outcome_ ? note : QString();
  order_.clear();
  if (outcome_) {
    order_.resize(std::min(outcome_->check.findings.size(), kMostFindings));
    Sort();
  }
  endResetModel();
}

std::int64_t ScriptFindingsModel::FindingIndex(int row) const {
  const int first = HasNote() ? 1 : 0;
  if (row < first || row - first >= static_cast<int>(order_.size())) return -1;
  return order_[static_cast<std::size_t>(row - first)];
}

int ScriptFindingsModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return static_cast<int>(order_.size()) + (HasNote() ? 1 : 0);
}

int ScriptFindingsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

std::string_view ScriptFindingsModel::Text(std::size_t index) const {
  const Finding& f = outcome_->check.findings[index];
  if (f.kind == Finding::Kind::TooWide) return f.text;
  const LineBytes& line = outcome_->lines[index];
  return std::string_view(reinterpret_cast<const char*>(outcome_->script.data()) + line.begin,
                          line.end - line.begin);
}

QString ScriptFindingsModel::GlyphlessText(const std::vector<GlyphlessChar>& chars) {
  QStringList named;
  for (const GlyphlessChar& c : chars)
    //: A char the font has not drawn: the character and its code in the table, in hex.
    named << tr("%1 (code %2)")
                 .arg(QString::fromStdString(GlyphlessName(c)),
                      QStringLiteral("%1").arg(c.code, 2, 16, QLatin1Char('0')).toUpper());
  return named.join(QStringLiteral(", "));
}

QString ScriptFindingsModel::Problem(const Finding& f) const {
  switch (f.kind) {
    case Finding::Kind::TooWide:
      //: The width of a line too wide for the text box, in pixels.
      return tr("%1 px").arg(f.width);
    case Finding::Kind::NoCode:
      //: %1 lists the characters, each with its code point: "ż (U+017C), ł (U+0142)".
      return tr("no code for %1").arg(QString::fromStdString(CharacterList(f.characters)));
    case Finding::Kind::NoGlyph:
      //: %1 lists the chars the font has not drawn: "É (code C9), È (code C8)".
      return tr("no glyph for %1").arg(GlyphlessText(f.glyphless));
    case Finding::Kind::LongBox:
      //: A text box with more lines than it holds; %1 is how many it holds.
      return tr("box of %n line(s), %1 fit", "", Count(f.boxLines))
          .arg(outcome_->settings.linesPerBox);
  }
  return {};
}

QVariant ScriptFindingsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !outcome_) return {};
  const int column = index.column();
  if (role == Qt::TextAlignmentRole)
    return column == kLine ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  const std::int64_t found = FindingIndex(index.row());
  if (found < 0)
    return column == kProblem && role == Qt::DisplayRole ? QVariant(note_) : QVariant();
  const auto i = static_cast<std::size_t>(found);
  const Finding& f = outcome_->check.findings[i];
  const bool tip = role == Qt::ToolTipRole;
  switch (column) {
    case kLine:
      return tip ? QVariant() : QVariant(QString::number(f.line));
    case kProblem:
      return Problem(f);
    case kText:
      return Shown(Text(i), tip ? kTipBytes : kShownBytes);
  }
  return {};
}

QVariant ScriptFindingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kLine:
      //: The heading of the column of a script check's findings that gives the script's line.
      return tr("Line");
    case kProblem:
      //: The heading of the column that gives a line's width in pixels, or what else is wrong.
      return tr("Width or problem");
    case kText:
      //: The heading of the column that gives the script's text of the line.
      return tr("Text");
  }
  return {};
}

void ScriptFindingsModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= kColumnCount) return;
  sortColumn_ = column;
  sortOrder_ = order;
  if (!outcome_) return;
  beginResetModel();
  Sort();
  endResetModel();
}

void ScriptFindingsModel::Sort() {
  const std::vector<Finding>& findings = outcome_->check.findings;
  const bool down = sortOrder_ == Qt::DescendingOrder;
  // The findings come by line, and within a line by kind: an index breaks
  // every tie in that order.
  std::iota(order_.begin(), order_.end(), std::uint32_t{0});
  switch (sortColumn_) {
    case kLine:
      if (down)
        std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
          return findings[a].line > findings[b].line;
        });
      break;
    case kProblem:
      std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        const bool wideA = findings[a].kind == Finding::Kind::TooWide;
        const bool wideB = findings[b].kind == Finding::Kind::TooWide;
        if (wideA != wideB) return wideA;
        if (!wideA) return false;
        return down ? findings[a].width > findings[b].width : findings[a].width < findings[b].width;
      });
      break;
    case kText:
      std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
        return down ? Text(a) > Text(b) : Text(a) < Text(b);
      });
      break;
  }
}

}  // namespace kestrin
