// Find Widths: where in a ROM image a font's width table may be, found from
// its glyphs alone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "layout/Layout.h"
#include "layout/LayoutFont.h"

namespace kestrin {

// A place whose bytes follow the glyphs' ink widths.
struct WidthsCandidate {
  std::uint64_t at = 0;
  int bits = 8;  // a byte a char, or 4: two chars a byte
  NibbleOrder order = NibbleOrder::LowFirst;
  int add = 0;       // the entries are the ink widths plus this
  int agreeing = 0;  // drawn chars whose entry is their ink width plus add
  int drawn = 0;     // chars with a pixel other than 0

  double Agreement() const { return drawn ? static_cast<double>(agreeing) / drawn : 0.0; }
  bool operator==(const WidthsCandidate&) const = default;
};

struct FindWidthsOptions {
  int minPercent = 90;  // of the drawn chars that must agree
  int maxAdd = 3;       // the entries may be the ink widths plus 0 .. maxAdd
  std::size_t maxResults = 20;
};

// Each char's ink width: its rightmost column with a pixel other than 0,
// plus 1; 0 for a char with none.
std::vector<int> InkWidths(const LayoutFont& font);

// Every place in the image where a table of a byte a char, or of a nibble a
// char in either order, holds the ink widths plus a constant for at least
// minPercent of the drawn chars, the best maxResults of them: best agreement
// first, then the smaller constant, then bytes before nibbles, then the
// lower offset. One pass over
// the image (a font whose drawn chars never stand two together tries every
// place, which takes longer). Throws LayoutError when the font has no drawn
// char, std::invalid_argument for minPercent outside 1 .. 100 or maxAdd
// outside 0 .. 32.
std::vector<WidthsCandidate> FindWidths(std::span<const std::uint8_t> rom, const LayoutFont& font,
                                        const FindWidthsOptions& options = {});

// "0x51B018: 4 bits, low nibble first, ink width + 1: 97% (250 of 256)".
std::string DescribeWidthsCandidate(const WidthsCandidate& candidate);
// The candidate as a description's key:
// widths = { form = "table", at = 0x51B018, bits = 4, nibble_order = "low-first" }
std::string WidthsCandidateKey(const WidthsCandidate& candidate);

}  // namespace kestrin
