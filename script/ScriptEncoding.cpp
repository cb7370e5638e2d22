#include "script/ScriptEncoding.h"

#include <algorithm>
#include <map>
#include <string>

#include "script/Cp1252.h"
#include "script/Utf8.h"

namespace kestrin {
namespace {

// The trie while it is built: children by byte.
struct BuildNode {
  std::map<unsigned char, std::int32_t> children;
  std::int32_t token = -1, entry = -1;
};

}  // namespace

ScriptEncoding::ScriptEncoding(const CharTable* table, const ControlCodes& codes,
                               std::string_view standIn)
    : hasTable_(table != nullptr) {
  std::vector<BuildNode> build(1);
  // The node for text, made as needed; text is never empty.
  const auto nodeFor = [&build](std::string_view text) {
    std::int32_t n = 0;
    for (const char ch : text) {
      const auto b = static_cast<unsigned char>(ch);
      const auto found = build[n].children.find(b);
      if (found != build[n].children.end()) {
        n = found->second;
        continue;
      }
      const auto next = static_cast<std::int32_t>(build.size());
      build[n].children.emplace(b, next);
      build.emplace_back();
      n = next;
    }
    return n;
  };
  const auto addAction = [this](MatchKind kind, std::uint16_t width,
                                std::span<const std::uint8_t> drawn) {
    actions_.push_back({kind, width, static_cast<std::uint32_t>(codePool_.size()),
                        static_cast<std::uint32_t>(drawn.size())});
    codePool_.insert(codePool_.end(), drawn.begin(), drawn.end());
    return static_cast<std::int32_t>(actions_.size() - 1);
  };

  for (const ControlCode& code : codes.codes) {
    if (code.token.empty()) continue;
    const std::int32_t n = nodeFor(code.token);
    if (build[n].token >= 0) continue;
    const MatchKind kind = code.action == CodeAction::Width     ? MatchKind::Blank
                           : code.action == CodeAction::Newline ? MatchKind::Newline
                                                                : MatchKind::Box;
    build[n].token = addAction(kind, code.width, {});
  }

  // Each text as the table's rule reads it (CharTable.h).
  std::vector<ReadingEntry> entries;
  std::vector<TableEntry> cp1252;
  if (table) {
    entries = ReadingEntries(*table);
    for (const ReadingEntry& e : entries)
      if (e.kind == EntryKind::Break) {
        firstBreak_ = e.entry->text;
        break;
      }
  } else {
    cp1252.reserve(256);
    for (int c = 0; c < 256; ++c) {
      const auto code = static_cast<std::uint8_t>(c);
      cp1252.push_back({{code}, ToUtf8(Cp1252Character(code)), 0});
    }
    for (const TableEntry& e : cp1252) entries.push_back({&e, EntryKind::Char});
  }
  for (const ReadingEntry& e : entries) {
    const std::int32_t n = nodeFor(e.entry->text);
    if (build[n].entry >= 0) continue;
    const MatchKind kind = e.kind == EntryKind::Char    ? MatchKind::Chars
                           : e.kind == EntryKind::Break ? MatchKind::Newline
                                                        : MatchKind::Box;
    build[n].entry =
        addAction(kind, 0, kind == MatchKind::Chars ? e.entry->codes : std::vector<uint8_t>{});
  }

  // Flattened: each node's edges side by side, sorted by byte.
  nodes_.resize(build.size());
  for (std::size_t i = 0; i < build.size(); ++i) {
    Node& node = nodes_[i];
    node.token = build[i].token;
    node.entry = build[i].entry;
    node.edgesBegin = static_cast<std::uint32_t>(edgeBytes_.size());
    node.edgeCount = static_cast<std::uint32_t>(build[i].children.size());
    for (const auto& [b, child] : build[i].children) {
      edgeBytes_.push_back(b);
      edgeTargets_.push_back(child);
    }
  }
  // The best match on the way to each node: the longest token, else the
  // longest entry. Children come after their parents in build order.
  {
    struct Best {
      std::int32_t token = -1, entry = -1;
      std::uint32_t tokenLength = 0, entryLength = 0;
    };
    std::vector<Best> best(build.size());
    std::vector<std::uint32_t> depth(build.size(), 0);
    for (std::size_t i = 0; i < build.size(); ++i) {
      if (build[i].token >= 0) best[i].token = build[i].token, best[i].tokenLength = depth[i];
      if (build[i].entry >= 0) best[i].entry = build[i].entry, best[i].entryLength = depth[i];
      const Best& b = best[i];
      nodes_[i].best = b.token >= 0 ? b.token : b.entry;
      nodes_[i].bestLength = b.token >= 0 ? b.tokenLength : b.entryLength;
      for (const auto& [byte, child] : build[i].children) {
        best[static_cast<std::size_t>(child)] = b;
        depth[static_cast<std::size_t>(child)] = depth[i] + 1;
      }
    }
  }
  rootChild_.fill(-1);
  for (const auto& [b, child] : build[0].children) rootChild_[b] = child;
  // Nodes with many children, and those right under the root, which most
  // matches pass, find the next byte's node in one step; a row for each
  // costs 1 KiB, so only a bounded number of nodes get one.
  constexpr std::size_t kMostRows = 512;
  std::vector<bool> underRoot(build.size());
  for (const std::int32_t child : rootChild_)
    if (child >= 0) underRoot[static_cast<std::size_t>(child)] = true;
  for (std::size_t i = 1; i < build.size() && rows_.size() < kMostRows * 256; ++i) {
    if (nodes_[i].edgeCount == 0 || (!underRoot[i] && nodes_[i].edgeCount <= 8)) continue;
    nodes_[i].row = static_cast<std::int32_t>(rows_.size() / 256);
    rows_.resize(rows_.size() + 256, -1);
    for (const auto& [b, child] : build[i].children) rows_[rows_.size() - 256 + b] = child;
  }

  simple_.fill(-1);
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || b == '\r' || rootChild_[b] < 0) continue;
    const Node& node = nodes_[rootChild_[b]];
    if (node.edgeCount != 0 || node.token >= 0 || node.entry < 0) continue;
    const Action& action = actions_[node.entry];
    if (action.kind == MatchKind::Chars && action.codesCount == 1)
      simple_[b] = codePool_[action.codesBegin];
  }

  // Two bytes decide most matches of a table with two-letter entries: the
  // answer for each second byte after a first byte that starts longer ones.
  quickRow_.fill(-1);
  quick_.assign(256, 0);
  const auto single = [this](const Node& node) -> std::uint32_t {
    if (node.token >= 0 || node.entry < 0) return 0;
    const Action& action = actions_[static_cast<std::size_t>(node.entry)];
    if (action.kind != MatchKind::Chars || action.codesCount != 1) return 0;
    return std::uint32_t{codePool_[action.codesBegin]} << 8;
  };
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || b == '\r' || rootChild_[b] < 0) continue;
    const Node& first = nodes_[static_cast<std::size_t>(rootChild_[b])];
    if (first.edgeCount == 0 || first.token >= 0) continue;
    const std::uint32_t alone = single(first);
    quickRow_[b] = static_cast<std::int32_t>(quick_.size() / 256);
    for (int next = 0; next < 256; ++next) {
      const std::int32_t child = Child(first, static_cast<unsigned char>(next));
      std::uint32_t answer = alone ? alone | 1 : 0;
      if (child >= 0) {
        const Node& second = nodes_[static_cast<std::size_t>(child)];
        const std::uint32_t two = single(second);
        answer = second.edgeCount == 0 && two ? two | 2 : 0;
      }
      quick_.push_back(answer);
    }
  }

  pairs_.assign(256 * 256, 0);
  for (int b = 0; b < 256; ++b) {
    std::uint16_t* row = pairs_.data() + 256 * b;
    if (simple_[b] >= 0) {
      std::fill(row, row + 256, static_cast<std::uint16_t>(simple_[b] << 2 | 1));
    } else if (quickRow_[b] > 0) {
      const std::uint32_t* answers = quick_.data() + 256 * static_cast<std::size_t>(quickRow_[b]);
      for (int next = 0; next < 256; ++next)
        row[next] = static_cast<std::uint16_t>((answers[next] >> 8) << 2 | (answers[next] & 0xFF));
    }
  }

  standIn_ = {0x3F};
  if (!standIn.empty()) {
    const auto* p = reinterpret_cast<const unsigned char*>(standIn.data());
    const Match m = MatchAt(p, p + standIn.size());
    if (m.kind == MatchKind::Chars && m.length == standIn.size() && !m.codes.empty())
      standIn_.assign(m.codes.begin(), m.codes.end());
  }
}

}  // namespace kestrin
