/*
 * Builds IPS and BPS patches from lists of changed ranges and applies them to the source again,
 * expecting the target byte for byte. A table of cases supplies sizes and ranges; the
 * parameterised test fills a source with seeded random bytes, alters a copy as the case says, and
 * hands spans of both to the patch makers. Many cases sit on the limits of IPS: 24-bit offsets,
 * 16-bit record lengths and the offset that reads as the end mark. A separate test feeds in range
 * lists that must be refused.
 */
#include "rom/Patch.h"

#include <gtest/gtest.h>

#include "PatchAppliers.h"

#include <optional>
#include <random>
#include <stdexcept>

namespace kestrin {
namespace {

using test::ApplyBps;
using test::ApplyIps;
using test::ReferenceCrc;

// How the bytes of a range change, from its byte From on.
enum class Change { None, All, Sparse, Runs, Alternate };

// The bytes before from belong to the range but stay equal, so a case can put its first change
// inside a range: offset kEof - 6 with from 6 changes its first byte exactly at kEof.
struct RangeChange {
  std::uint64_t offset;
  std::size_t length;
  Change change;
  std::size_t from = 0;
};

// Each range must end within sourceSize, because the test indexes the target without a check.
// ipsRefused concerns IPS alone: the BPS patch of such a case must still be made and applied.
struct PatchCase {
  std::string name;
  std::uint64_t sourceSize;
  std::vector<RangeChange> ranges;
  bool ipsRefused = false;
};

std::ostream& operator<<(std::ostream& os, const PatchCase& c) {
  os << c.name << " (source " << c.sourceSize << " bytes;";
  for (const RangeChange& r : c.ranges)
    os << " " << r.offset << "+" << r.length << "/" << static_cast<int>(r.change) << "@" << r.from;
  return os << ")";
}

void PrintTo(const PatchCase& c, std::ostream* os) {
  *os << c;
}

// The bytes 45 4F 46 are "EOF" in ASCII, so an IPS record at this offset would read as the end of
// the patch. A maker has to start such a record a byte earlier, which needs a known byte before
// it.
constexpr std::uint64_t kEof = 0x454F46;
constexpr std::uint64_t kFont = 0x51B018;

// In RecordSplitLandsOnEofOffset a full record of 0xFFFF bytes from kEof - 0xFFFF ends just before
// kEof, so a plain split would start the next record on the end mark. RangeStartsAtEofOffset is
// refused because no range supplies the byte before; its neighbour supplies it through a second,
// unchanged range.
std::vector<PatchCase> PatchCases() {
  // A record may run past 16 MiB as long as it starts below: 0xFFFFF0 + 0x20 is accepted.
  // SplitRecordBeyond16MiB starts below too, but its 0x10200 bytes need a second record, whose
  // offset no longer fits in 24 bits.
  return {
      {"EmptySource", 0, {}},
      {"NoRanges", 1000, {}},
      {"IdenticalRange", 1000, {{100, 200, Change::None}}},
      {"WholeSourceChanged", 5000, {{0, 5000, Change::All}}},
      {"FirstAndLastByte", 100, {{99, 1, Change::All}, {0, 1, Change::All}}},
      {"ThreeFontTables",
       kFont + 3 * 0x1884,
       {{kFont, 6272, Change::Sparse},
        {kFont + 0x1884, 6272, Change::Runs},
        {kFont + 2 * 0x1884, 6272, Change::Alternate}}},
      {"TouchingRangesOutOfOrder",
       400,
       {{60, 50, Change::Sparse}, {10, 50, Change::All}, {110, 3, Change::Alternate}}},
      {"LongRunsSplitIntoRecords", 300000, {{7, 200000, Change::Runs}}},
      {"LongLiteralSplitIntoRecords", 300000, {{7, 200000, Change::All}}},
      {"ChangeStartsAtEofOffset", kEof + 100, {{kEof - 6, 40, Change::All, 6}}},
      {"RunStartsAtEofOffset", kEof + 100, {{kEof - 6, 40, Change::Runs, 6}}},
      {"RangeStartsAtEofOffsetWithByteBefore",
       kEof + 100,
       {{kEof, 10, Change::All}, {kEof - 1, 1, Change::None}}},
      {"RangeStartsAtEofOffset", kEof + 100, {{kEof, 10, Change::All}}, true},
      {"RecordSplitLandsOnEofOffset", kEof + 0x200, {{kEof - 0xFFFF, 0x10100, Change::All}}},
      {"ChangeCrosses16MiB", 0x1000100, {{0xFFFFF0, 0x20, Change::All}}},
      {"ChangeBeyond16MiB", 0x1000100, {{0x1000010, 16, Change::All}}, true},
      {"SplitRecordBeyond16MiB", 0x1010300, {{0xFFFF00, 0x10200, Change::All}}, true},
  };
}

class PatchTest : public ::testing::TestWithParam<PatchCase> {};

TEST_P(PatchTest, AppliedPatchGivesTheTarget) {
  const PatchCase& c = GetParam();
  // The seed comes from the case itself, so a failing case fails again with the same bytes.
  std::mt19937 random(static_cast<unsigned>(c.sourceSize + c.ranges.size()));
  std::vector<std::uint8_t> source(c.sourceSize);
  for (std::size_t i = 0; i < source.size(); i += 4) {
    const std::uint32_t word = static_cast<std::uint32_t>(random());
    // One random word fills four bytes, low byte first. The second condition stops inside the last
    // word when the size is no multiple of 4, as with kEof + 100, where two bytes are left.
    for (std::size_t k = 0; k < 4 && i + k < source.size(); ++k)
      source[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
  }
  std::vector<std::uint8_t> target = source;
  for (const RangeChange& r : c.ranges) {
    std::uint8_t value = static_cast<std::uint8_t>(random());
    for (std::size_t i = r.from; i < r.length; ++i) {
      std::uint8_t& b = target[r.offset + i];
      switch (r.change) {
        case Change::None:
          break;
        case Change::All:
          // Adds 1 to 255 modulo 256, so the byte is certain to differ: 0x10 with a remainder of
          // 254 becomes 0x0F. Adding a plain random byte could leave it equal.
          b = static_cast<std::uint8_t>(b + 1 + random() % 255);
          break;
        case Change::Sparse:
          if (random() % 10 == 0) b = static_cast<std::uint8_t>(b ^ 0x5A);
          break;
        case Change::Runs:  // equal values in runs of up to 100, some over equal bytes
          if (random() % 100 == 0) value = static_cast<std::uint8_t>(random());
          b = value;
          break;
        case Change::Alternate:
          // The complement differs from any byte, so changed and equal bytes strictly take turns,
          // counted from the start of the range.
          if (i % 2 == 0) b = static_cast<std::uint8_t>(~b);
          break;
      }
    }
  }
  // The spans point into source and target, so neither vector may be resized from here on.
  std::vector<ChangedRange> ranges;
  for (const RangeChange& r : c.ranges)
    ranges.push_back({r.offset, std::span(source).subspan(r.offset, r.length),
                      std::span(target).subspan(r.offset, r.length)});

  SCOPED_TRACE(::testing::PrintToString(c));
  if (c.ipsRefused) {
    EXPECT_THROW(MakeIpsPatch(ranges), PatchError);
  } else {
    const auto ips = MakeIpsPatch(ranges);
    EXPECT_TRUE(ApplyIps(source, ips) == target);
    // With nothing changed the patch is the header followed at once by the end mark, even where a
    // range was given.
    if (source == target) {
      EXPECT_EQ(std::string(ips.begin(), ips.end()), "PATCHEOF");
    }
  }

  // Made for the cases IPS refuses as well, since BPS has neither the 24-bit limit nor the end
  // mark.
  const auto bps = MakeBpsPatch(source.size(), ReferenceCrc(source), ReferenceCrc(target), ranges);
  std::size_t actions = 0;
  EXPECT_TRUE(ApplyBps(source, bps, actions) == target);
  // Unchanged: one SourceRead of everything, none when there is nothing.
  if (source == target) {
    EXPECT_EQ(actions, source.empty() ? 0u : 1u);
  }
}

// gtest needs these names to be unique and free of spaces and punctuation. The outer param is
// gtest's record of the parameter, the inner one the PatchCase.
INSTANTIATE_TEST_SUITE_P(Cases, PatchTest, ::testing::ValuesIn(PatchCases()),
                         [](const auto& param) { return param.param.name; });

TEST(PatchErrorTest, RangesMustMatchInLengthAndNotOverlap) {
  const std::vector<std::uint8_t> four = {1, 2, 3, 4}, three = {1, 2, 3}, other = {9, 9, 9, 9};
  // The ranges at 10 and 13 share byte 13, and they are refused in either order. They lie well
  // within the 100 bytes given to MakeBpsPatch, so its bounds check can't be what refuses them.
  const std::vector<std::vector<ChangedRange>> refused = {
      {{10, four, three}},
      {{10, four, other}, {13, four, other}},
      {{13, four, other}, {10, four, other}},
      {{10, four, other}, {10, four, other}},
  };
  for (const auto& ranges : refused) {
    EXPECT_THROW(MakeIpsPatch(ranges), PatchError);
    EXPECT_THROW(MakeBpsPatch(100, 0, 0, ranges), PatchError);
  }
  // Four bytes from 97 end at 101: one too many for a source of 100, an exact fit for 101. The
  // zero checksums show that the maker doesn't compare them with the ranges.
  const std::vector<ChangedRange> pastEnd = {{97, four, other}};
  EXPECT_THROW(MakeBpsPatch(100, 0, 0, pastEnd), PatchError);
  EXPECT_NO_THROW(MakeBpsPatch(101, 0, 0, pastEnd));
}

}  // namespace
}  // namespace kestrin
