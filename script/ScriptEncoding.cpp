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

  // Entries in the table file's order, so that of two with the same text the
  // first one is used whatever their kinds.
  struct Entry {
    const TableEntry* entry;
    MatchKind kind;
  };
  std::vector<Entry> entries;
  if (table) {
    for (const TableEntry& e : table->chars) entries.push_back({&e, MatchKind::Chars});
    for (const TableEntry& e : table->breaks) entries.push_back({&e, MatchKind::Newline});
    for (const TableEntry& e : table->ends) entries.push_back({&e, MatchKind::Box});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.entry->line < b.entry->line; });
  }
  std::vector<TableEntry> cp1252;
  if (!table) {
    cp1252.reserve(256);
    for (int c = 0; c < 256; ++c) {
      const auto code = static_cast<std::uint8_t>(c);
      cp1252.push_back({{code}, ToUtf8(Cp1252Character(code)), 0});
    }
    for (const TableEntry& e : cp1252) entries.push_back({&e, MatchKind::Chars});
  }
  for (const Entry& e : entries) {
    if (e.entry->text.empty()) continue;
    const std::int32_t n = nodeFor(e.entry->text);
    if (build[n].entry >= 0) continue;
    build[n].entry =
        addAction(e.kind, 0, e.kind == MatchKind::Chars ? e.entry->codes : std::vector<uint8_t>{});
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
  rootChild_.fill(-1);
  for (const auto& [b, child] : build[0].children) rootChild_[b] = child;

  simple_.fill(-1);
  for (int b = 0; b < 256; ++b) {
    if (b == '\n' || b == '\r' || rootChild_[b] < 0) continue;
    const Node& node = nodes_[rootChild_[b]];
    if (node.edgeCount != 0 || node.token >= 0 || node.entry < 0) continue;
    const Action& action = actions_[node.entry];
    if (action.kind == MatchKind::Chars && action.codesCount == 1)
      simple_[b] = codePool_[action.codesBegin];
  }

  standIn_ = {0x3F};
  if (!standIn.empty()) {
    const auto* p = reinterpret_cast<const unsigned char*>(standIn.data());
    const Match m = MatchAt(p, p + standIn.size());
    if (m.kind == MatchKind::Chars && m.length == standIn.size() && !m.codes.empty())
      standIn_.assign(m.codes.begin(), m.codes.end());
  }
}

std::int32_t ScriptEncoding::Child(const Node& node, unsigned char b) const {
  const unsigned char* first = edgeBytes_.data() + node.edgesBegin;
  const unsigned char* last = first + node.edgeCount;
  const unsigned char* at =
      node.edgeCount <= 8 ? std::find(first, last, b) : std::lower_bound(first, last, b);
  if (at == last || *at != b) return -1;
  return edgeTargets_[static_cast<std::size_t>(at - edgeBytes_.data())];
}

Match ScriptEncoding::MakeMatch(std::int32_t action, std::size_t length) const {
  const Action& a = actions_[static_cast<std::size_t>(action)];
  return Match{a.kind, length,
               std::span<const std::uint8_t>(codePool_.data() + a.codesBegin, a.codesCount),
               a.width};
}

Match ScriptEncoding::MatchAt(const unsigned char* p, const unsigned char* end) const {
  std::int32_t n = rootChild_[*p];
  if (n < 0 || *p == '\n' || *p == '\r') return {};
  std::int32_t token = -1, entry = -1;
  std::size_t tokenLength = 0, entryLength = 0;
  for (std::size_t length = 1;; ++length) {
    const Node& node = nodes_[static_cast<std::size_t>(n)];
    if (node.token >= 0) token = node.token, tokenLength = length;
    if (node.entry >= 0) entry = node.entry, entryLength = length;
    if (p + length == end || node.edgeCount == 0) break;
    n = Child(node, p[length]);
    if (n < 0) break;
  }
  if (token >= 0) return MakeMatch(token, tokenLength);
  if (entry >= 0) return MakeMatch(entry, entryLength);
  return {};
}

}  // namespace kestrin
