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
                               std::string_view standIn) {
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
                                std::span<const std::uint8_t> drawn, std::size_t length) {
    actions_.push_back({kind, width, static_cast<std::uint32_t>(codePool_.size()),
                        static_cast<std::uint32_t>(drawn.size()),
                        static_cast<std::uint32_t>(length)});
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
    build[n].token = addAction(kind, code.width, {}, code.token.size());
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
        addAction(kind, 0, kind == MatchKind::Chars ? e.entry->codes : std::vector<uint8_t>{},
                  e.entry->text.size());
  }

  // "<$XX>" is the byte XX, in any case: dumpers write a byte their table
  // does not know that way, and inserters put that byte back. A table entry
  // of the same text comes first.
  static constexpr std::string_view kHexDigits = "0123456789ABCDEFabcdef";
  const auto hexValue = [](char c) {
    return c <= '9' ? c - '0' : (c <= 'F' ? c - 'A' : c - 'a') + 10;
  };
  for (const char hi : kHexDigits)
    for (const char lo : kHexDigits) {
      const std::string text{'<', '$', hi, lo, '>'};
      const std::int32_t n = nodeFor(text);
      if (build[n].entry >= 0) continue;
      const std::uint8_t code[] = {static_cast<std::uint8_t>(hexValue(hi) * 16 + hexValue(lo))};
      build[n].entry = addAction(MatchKind::Chars, 0, code, text.size());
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
  std::vector<std::uint32_t> depth(build.size(), 0);
  {
    struct Best {
      std::int32_t token = -1, entry = -1;
      std::uint32_t tokenLength = 0, entryLength = 0;
    };
    std::vector<Best> best(build.size());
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

  BuildWalk(depth);

  standIn_ = {0x3F};
  if (!standIn.empty()) {
    const auto* p = reinterpret_cast<const unsigned char*>(standIn.data());
    const Match m = MatchAt(p, p + standIn.size());
    if (m.kind == MatchKind::Chars && m.length == standIn.size() && !m.codes.empty())
      standIn_.assign(m.codes.begin(), m.codes.end());
  }
}

void ScriptEncoding::BuildWalk(const std::vector<std::uint32_t>& depth) {
  // The states, nearest to the root first: most text passes only those, and
  // a state's row is made from the rows of states nearer than it.
  std::vector<std::int32_t> stateOf(nodes_.size(), -1);
  std::vector<std::int32_t> states{0};
  std::vector<std::string> path{""};  // each state's bytes from the root
  stateOf[0] = 0;
  for (std::size_t i = 0; i < states.size(); ++i) {
    const Node& node = nodes_[static_cast<std::size_t>(states[i])];
    for (std::uint32_t e = node.edgesBegin; e < node.edgesBegin + node.edgeCount; ++e) {
      const std::int32_t child = edgeTargets_[e];
      if (nodes_[static_cast<std::size_t>(child)].edgeCount == 0) continue;
      if (states.size() == kMostWalkStates) break;
      stateOf[static_cast<std::size_t>(child)] = static_cast<std::int32_t>(states.size());
      states.push_back(child);
      path.push_back(path[i] + static_cast<char>(edgeBytes_[e]));
    }
  }

  const std::size_t items = actions_.size();
  chainBegin_ = {0};
  chainItems_.clear();
  // The chain of a list of items, or -1 when chains can be numbered no further.
  const auto chainOf = [&](const std::vector<std::int32_t>& list) -> std::int64_t {
    if (list.size() == 1) return list[0] + 1;
    const std::size_t id = 1 + items + chainBegin_.size() - 1;
    if (list.empty() || id > kChainMask) return list.empty() ? 0 : -1;
    chainItems_.insert(chainItems_.end(), list.begin(), list.end());
    chainBegin_.push_back(static_cast<std::uint32_t>(chainItems_.size()));
    return static_cast<std::int64_t>(id);
  };
  const auto addItems = [&](std::uint32_t chain, std::vector<std::int32_t>& list) {
    if (chain == 0) return;
    if (chain <= items) return list.push_back(static_cast<std::int32_t>(chain - 1));
    const std::size_t j = chain - 1 - items;
    list.insert(list.end(), chainItems_.begin() + chainBegin_[j],
                chainItems_.begin() + chainBegin_[j + 1]);
  };
  // The chain of stop's items and then cell's, made once for each pair.
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::int64_t> joins;
  const auto joined = [&](std::uint32_t stop, std::uint32_t cell) {
    if (cell & kWalkEvent) return std::int64_t{-1};
    const auto key = std::make_pair(stop, cell & kChainMask);
    const auto found = joins.find(key);
    if (found != joins.end()) return found->second;
    std::vector<std::int32_t> list;
    addItems(key.first, list);
    addItems(key.second, list);
    return joins[key] = chainOf(list);
  };
  // Reads text from the root through the rows made so far, adding the items
  // it settles to list; the state it ends in, or -1 when it meets an event.
  const auto reread = [&](std::string_view text, std::vector<std::int32_t>& list) {
    std::uint32_t state = 0;
    for (const char ch : text) {
      const std::uint32_t cell = walk_[state * 256 + static_cast<unsigned char>(ch)];
      if (cell & kWalkEvent) return std::int64_t{-1};
      if (cell & kWalkStop) addItems(static_cast<std::uint32_t>(walkStop_[state]), list);
      addItems(cell & kChainMask, list);
      state = cell >> kNextShift & kStateMask;
    }
    return std::int64_t{state};
  };
  // The cell for the byte that leads to child, whose bytes are text: a
  // state, or, at a leaf, its best match, and the bytes after that match
  // read again from the root.
  const auto onto = [&](std::int32_t child, std::string_view text) -> std::uint32_t {
    const Node& node = nodes_[static_cast<std::size_t>(child)];
    if (node.edgeCount != 0) {
      const std::int32_t state = stateOf[static_cast<std::size_t>(child)];
      return state < 0 ? kWalkEvent : static_cast<std::uint32_t>(state) << kNextShift;
    }
    if (node.best < 0) return kWalkEvent;
    std::vector<std::int32_t> list{node.best};
    const std::int64_t state = reread(text.substr(node.bestLength), list);
    const std::int64_t chain = state < 0 ? -1 : chainOf(list);
    if (chain < 0) return kWalkEvent;
    return static_cast<std::uint32_t>(state) << kNextShift | static_cast<std::uint32_t>(chain);
  };

  walk_.assign(states.size() * 256, kWalkEvent | kWalkStop);
  walkDepth_.assign(states.size(), 0);
  walkStop_.assign(states.size(), -1);
  walkStopBack_.assign(states.size(), 0);
  walkStop_[0] = 0;  // between items there is nothing to stop
  for (std::size_t k = 0; k < states.size(); ++k) {
    const auto n = static_cast<std::size_t>(states[k]);
    const Node& node = nodes_[n];
    walkDepth_[k] = depth[n];
    walkStopBack_[k] = depth[n];
    std::uint32_t* row = walk_.data() + k * 256;
    if (k > 0 && node.best >= 0) {
      // Where the text goes no further from here: the best match so far,
      // then its following bytes read again. A byte that does not go on
      // is read after that stop.
      std::vector<std::int32_t> list{node.best};
      const std::int64_t rest = reread(std::string_view(path[k]).substr(node.bestLength), list);
      const std::int64_t chain = rest < 0 ? -1 : chainOf(list);
      if (chain >= 0) {
        walkStop_[k] = static_cast<std::int32_t>(chain);
        walkStopBack_[k] = walkDepth_[static_cast<std::size_t>(rest)];
        const std::uint32_t* after = walk_.data() + rest * 256;
        for (std::size_t b = 0; b < 256; ++b) {
          std::uint32_t cell = after[b];
          if (cell & kWalkStop) {
            // Where that state stops too, its stop's items come first.
            const std::int64_t both = joined(static_cast<std::uint32_t>(walkStop_[rest]), cell);
            cell = both < 0 ? kWalkEvent : (cell & ~kChainMask) | static_cast<std::uint32_t>(both);
          }
          row[b] = cell | kWalkStop;
        }
      }
    }
    for (std::uint32_t e = node.edgesBegin; e < node.edgesBegin + node.edgeCount; ++e) {
      const unsigned char b = edgeBytes_[e];
      if (b == '\n' || b == '\r') continue;  // the scan's own
      row[b] = onto(edgeTargets_[e], path[k] + static_cast<char>(b));
      if (k == 0 && (row[b] & kWalkEvent)) row[b] |= kWalkStop;
    }
  }
  walkCloses_.fill(1);
  for (std::size_t i = 0; i < walk_.size(); ++i)
    if (!(walk_[i] & kWalkEvent) && (walk_[i] >> kNextShift & kStateMask) != 0)
      walkCloses_[i % 256] = 0;
}

MeasuringWalk ScriptEncoding::MakeMeasuringWalk(std::span<const std::int64_t> itemWidth) const {
  // Each chain's width, and as a cell holds it: too wide for a cell is
  // kTooWide, which no sum of two brings under the limit.
  constexpr std::uint32_t kTooWide = 1u << 24;
  const std::size_t items = actions_.size();
  std::vector<std::int64_t> width(1 + items + chainBegin_.size() - 1, 0);
  for (std::size_t i = 0; i < items; ++i) width[1 + i] = itemWidth[i] < 0 ? -1 : itemWidth[i];
  for (std::size_t j = 0; j + 1 < chainBegin_.size(); ++j) {
    std::int64_t& sum = width[1 + items + j];
    for (std::uint32_t i = chainBegin_[j]; i < chainBegin_[j + 1] && sum >= 0; ++i) {
      const std::int64_t w = itemWidth[static_cast<std::size_t>(chainItems_[i])];
      sum = w < 0 ? -1 : sum + w;
    }
  }
  std::vector<std::uint32_t> capped(width.size());
  const auto cap = [](std::int64_t w) {
    return w >= 0 && w <= kMostWalkWidth ? static_cast<std::uint32_t>(w) : kTooWide;
  };
  std::transform(width.begin(), width.end(), capped.begin(), cap);

  const std::size_t states = walkDepth_.size();
  MeasuringWalk walk;
  walk.cells.resize(states * 256);
  walk.depth = walkDepth_;
  walk.stopBack = walkStopBack_;
  walk.closes = walkCloses_;
  walk.stopWidth.assign(states, -1);
  const std::uint32_t* const chainWidth = capped.data();
  for (std::size_t k = 0; k < states; ++k) {
    if (walkStop_[k] >= 0) walk.stopWidth[k] = width[static_cast<std::size_t>(walkStop_[k])];
    const std::uint32_t stop = cap(walk.stopWidth[k]);
    const std::uint32_t* from = walk_.data() + k * 256;
    std::uint32_t* to = walk.cells.data() + k * 256;
    for (std::size_t b = 0; b < 256; ++b) {
      const std::uint32_t cell = from[b];
      const std::uint32_t sum = ((cell & kWalkStop) ? stop : 0) + chainWidth[cell & kChainMask];
      const bool event = (cell & kWalkEvent) || sum > kMostWalkWidth;
      to[b] = event ? kWalkEvent | (cell & kWalkStop)
                    : sum << kWalkWidthShift | (cell >> kNextShift & kStateMask) << 8;
    }
  }
  return walk;
}

}  // namespace kestrin
