#include "layout/FindWidths.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <unordered_set>

#include "platform/HexNumber.h"

namespace kestrin {

namespace {

// One way a table may hold the widths: its entries' size and order, and the
// constant added to the ink widths.
struct Form {
  int bits = 8;
  NibbleOrder order = NibbleOrder::LowFirst;
  int add = 0;
  std::uint64_t tableBytes = 0;
  int budget = 0;  // drawn chars that may disagree

  // The drawn chars an entry could agree on: the byte of the entry, the
  // entry's place in it and the value it must hold.
  struct Check {
    std::uint32_t byte;
    std::uint8_t shift;
    std::uint8_t mask;
    std::uint8_t value;
  };
  std::vector<Check> checks;
  // The table's bytes where all of a byte's chars are drawn and could agree,
  // or -1.
  std::vector<int> units;
  bool brute = false;  // no pieces to look for: every place is tried
};

// A run of known table bytes that every table of this form with few enough
// disagreeing chars holds exactly in one of its pieces.
struct Entry {
  std::uint16_t key;  // the two bytes at the probed place, first byte low
  std::uint16_t form;
  std::uint32_t unit;   // the table byte the probed place is
  std::uint32_t piece;  // the table byte the piece starts at
};

constexpr int kMaxPiece = 5;

// Greedy pieces of length units within the runs of known units.
std::vector<std::uint32_t> Pieces(const std::vector<int>& units, int length) {
  std::vector<std::uint32_t> starts;
  std::size_t run = 0;
  for (std::size_t u = 0; u < units.size(); ++u) {
    run = units[u] >= 0 ? run + 1 : 0;
    if (run == static_cast<std::size_t>(length)) {
      starts.push_back(static_cast<std::uint32_t>(u + 1 - run));
      run = 0;
    }
  }
  return starts;
}

// Agreeing chars of the form's table at at, or -1 once more than the budget
// disagree.
int Agreeing(const Form& form, const std::uint8_t* table) {
  int misses = 0;
  for (const Form::Check& check : form.checks)
    if (((table[check.byte] >> check.shift) & check.mask) != check.value && ++misses > form.budget)
      return -1;
  return static_cast<int>(form.checks.size()) - misses;
}

bool Better(const WidthsCandidate& a, const WidthsCandidate& b) {
  if (a.agreeing != b.agreeing) return a.agreeing > b.agreeing;
  if (a.add != b.add) return a.add < b.add;
  if (a.bits != b.bits) return a.bits > b.bits;
  if (a.order != b.order) return a.order == NibbleOrder::LowFirst;
  return a.at < b.at;
}

}  // namespace

std::vector<int> InkWidths(const LayoutFont& font) {
  std::vector<int> widths(static_cast<std::size_t>(font.count), 0);
  for (int c = 0; c < font.count; ++c) {
    const std::uint8_t* glyph = font.Glyph(c);
    int& ink = widths[static_cast<std::size_t>(c)];
    for (int y = 0; y < font.cellHeight; ++y)
      for (int x = font.cellWidth - 1; x >= ink; --x)
        if (glyph[y * font.cellWidth + x] != 0) {
          ink = x + 1;
          break;
        }
  }
  return widths;
}

std::vector<WidthsCandidate> FindWidths(std::span<const std::uint8_t> rom, const LayoutFont& font,
                                        const FindWidthsOptions& options) {
  if (options.minPercent < 1 || options.minPercent > 100 || options.maxAdd < 0 ||
      options.maxAdd > 32)
    throw std::invalid_argument("Find Widths: agreement of 1 to 100% and a constant of 0 to 32");
  const std::vector<int> ink = InkWidths(font);
  const int drawn =
      static_cast<int>(std::count_if(ink.begin(), ink.end(), [](int w) { return w > 0; }));
  if (drawn == 0) throw LayoutError("Find Widths: the font has no drawn char to measure");
  const int needed = (drawn * options.minPercent + 99) / 100;
  const auto count = static_cast<std::size_t>(font.count);

  std::vector<Form> forms;
  for (int add = 0; add <= options.maxAdd; ++add)
    for (auto [bits, order] :
         {std::pair{8, NibbleOrder::LowFirst}, std::pair{4, NibbleOrder::LowFirst},
          std::pair{4, NibbleOrder::HighFirst}}) {
      Form form;
      form.bits = bits;
      form.order = order;
      form.add = add;
      const int maxValue = bits == 8 ? 255 : 15;
      int impossible = 0;
      std::vector<int> expected(count, -1);
      for (std::size_t c = 0; c < count; ++c) {
        if (ink[c] == 0) continue;
        const int value = ink[c] + add;
        if (value > maxValue) {
          ++impossible;  // the entry cannot hold it: it disagrees wherever the table is
          continue;
        }
        expected[c] = value;
        if (bits == 8) {
          form.checks.push_back(
              {static_cast<std::uint32_t>(c), 0, 0xFF, static_cast<std::uint8_t>(value)});
        } else {
          const bool low = (c % 2 == 0) == (order == NibbleOrder::LowFirst);
          form.checks.push_back({static_cast<std::uint32_t>(c / 2),
                                 static_cast<std::uint8_t>(low ? 0 : 4), 0x0F,
                                 static_cast<std::uint8_t>(value)});
        }
      }
      form.budget = drawn - needed - impossible;
      if (form.budget < 0) continue;
      form.tableBytes = bits == 8 ? count : (count + 1) / 2;
      if (bits == 8) {
        form.units = expected;
      } else {
        for (std::size_t j = 0; j < form.tableBytes; ++j) {
          const int even = expected[2 * j], odd = 2 * j + 1 < count ? expected[2 * j + 1] : -1;
          if (even < 0 || odd < 0)
            form.units.push_back(-1);
          else
            form.units.push_back(order == NibbleOrder::LowFirst ? even | odd << 4
                                                                : even << 4 | odd);
        }
      }
      forms.push_back(std::move(form));
    }

  // A table with at most budget disagreeing chars holds at least one of
  // budget + 1 disjoint pieces exactly: the image is searched for the
  // pieces, and each place a piece is found at is checked as a whole.
  // Longer pieces let the search look at every (length - 1)th byte only.
  std::vector<int> pieceLength(forms.size(), 0);
  int step = kMaxPiece - 1;
  for (std::size_t f = 0; f < forms.size(); ++f) {
    for (int length = kMaxPiece; length >= 2 && !pieceLength[f]; --length)
      if (Pieces(forms[f].units, length).size() > static_cast<std::size_t>(forms[f].budget))
        pieceLength[f] = length;
    if (pieceLength[f])
      step = std::min(step, pieceLength[f] - 1);
    else
      forms[f].brute = true;
  }
  std::vector<Entry> entries;
  for (std::size_t f = 0; f < forms.size(); ++f) {
    if (forms[f].brute) continue;
    const std::vector<int>& units = forms[f].units;
    std::vector<std::uint32_t> pieces = Pieces(units, pieceLength[f]);
    // Pieces of one repeated byte go last: runs of one value are common.
    std::stable_partition(pieces.begin(), pieces.end(), [&](std::uint32_t u) {
      for (int k = 1; k < pieceLength[f]; ++k)
        if (units[u + static_cast<std::uint32_t>(k)] != units[u]) return true;
      return false;
    });
    pieces.resize(static_cast<std::size_t>(forms[f].budget) + 1);
    // A piece found at P is seen by the probe at the one place of P .. P +
    // step - 1 that is a multiple of step.
    for (std::uint32_t u : pieces)
      for (std::uint32_t o = 0; o < static_cast<std::uint32_t>(step); ++o)
        entries.push_back({static_cast<std::uint16_t>(units[u + o] | units[u + o + 1] << 8),
                           static_cast<std::uint16_t>(f), u + o, u});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.key != b.key ? a.key < b.key : a.form < b.form;
  });
  std::array<std::uint64_t, 65536 / 64> probe{};
  std::vector<std::uint16_t> keys;  // of the entries, apart: a search stays in few cache lines
  for (const Entry& entry : entries) {
    probe[entry.key >> 6] |= std::uint64_t{1} << (entry.key & 63);
    keys.push_back(entry.key);
  }

  std::vector<WidthsCandidate> found;
  std::unordered_set<std::uint64_t> seen;
  auto keep = [&](std::size_t f, std::uint64_t at, int agreeing) {
    if (!seen.insert(at * forms.size() + f).second) return;
    const Form& form = forms[f];
    found.push_back({at, form.bits, form.order, form.add, agreeing, drawn});
    if (found.size() > 8 * options.maxResults + 64) {
      std::sort(found.begin(), found.end(), Better);
      found.resize(options.maxResults);
    }
  };

  const std::uint8_t* bytes = rom.data();
  const std::size_t size = rom.size();
  auto hit = [&](std::size_t p, unsigned key) {
    const auto first = std::lower_bound(keys.begin(), keys.end(), key) - keys.begin();
    for (auto e = entries.begin() + first; e != entries.end() && e->key == key; ++e) {
      if (p < e->unit) continue;
      const std::size_t at = p - e->unit;
      const Form& form = forms[e->form];
      if (at + form.tableBytes > size) continue;
      // Most places share only the two probed bytes with the piece.
      const int length = pieceLength[e->form];
      bool whole = true;
      for (int k = 0; k < length && whole; ++k)
        whole = bytes[at + e->piece + std::size_t(k)] == form.units[e->piece + std::size_t(k)];
      if (!whole) continue;
      const int agreeing = Agreeing(form, bytes + at);
      if (agreeing >= 0) keep(e->form, at, agreeing);
    }
  };
  if (!entries.empty()) {
    const auto stride = static_cast<std::size_t>(step);
    for (std::size_t p = 0; p + 1 < size; p += stride) {
      const unsigned key = bytes[p] | static_cast<unsigned>(bytes[p + 1]) << 8;
      if ((probe[key >> 6] >> (key & 63)) & 1) [[unlikely]]
        hit(p, key);
    }
  }
  // A font with too few drawn chars in a row for pieces: every place.
  for (std::size_t f = 0; f < forms.size(); ++f) {
    if (!forms[f].brute || forms[f].tableBytes > size) continue;
    for (std::size_t at = 0; at + forms[f].tableBytes <= size; ++at) {
      const int agreeing = Agreeing(forms[f], bytes + at);
      if (agreeing >= 0) keep(f, at, agreeing);
    }
  }

  std::sort(found.begin(), found.end(), Better);
  if (found.size() > options.maxResults) found.resize(options.maxResults);
  return found;
}

std::string DescribeWidthsCandidate(const WidthsCandidate& candidate) {
  std::string text = HexNumber(candidate.at) + ": ";
  text += candidate.bits == 8                        ? "8 bits"
          : candidate.order == NibbleOrder::LowFirst ? "4 bits, low nibble first"
                                                     : "4 bits, high nibble first";
  text += ", ink width";
  if (candidate.add) text += " + " + std::to_string(candidate.add);
  const int percent = candidate.drawn ? candidate.agreeing * 100 / candidate.drawn : 0;
  return text + ": " + std::to_string(percent) + "% (" + std::to_string(candidate.agreeing) +
         " of " + std::to_string(candidate.drawn) + ")";
}

std::string WidthsCandidateKey(const WidthsCandidate& candidate) {
  std::string key = "widths = { form = \"table\", at = " + HexNumber(candidate.at) +
                    ", bits = " + std::to_string(candidate.bits);
  if (candidate.bits == 4)
    key += candidate.order == NibbleOrder::LowFirst ? ", nibble_order = \"low-first\""
                                                    : ", nibble_order = \"high-first\"";
  return key + " }";
}

}  // namespace kestrin
