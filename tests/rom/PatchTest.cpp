#include "rom/Patch.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <optional>
#include <random>
#include <stdexcept>

namespace kestrin {
namespace {

// Plain appliers written from the formats' descriptions, sharing nothing with
// the code that makes the patches.

std::uint32_t ReferenceCrc(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
}

// IPS: "PATCH", then records (3-byte offset, 2-byte size, data; size 0: a
// 2-byte count and one byte repeated) until "EOF", which must end the patch.
std::vector<std::uint8_t> ApplyIps(std::vector<std::uint8_t> image,
                                   const std::vector<std::uint8_t>& patch) {
  std::size_t pos = 0;
  auto take = [&](std::size_t n) {
    if (patch.size() - pos < n) throw std::runtime_error("IPS patch cut short");
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = v << 8 | patch[pos++];
    return v;
  };
  if (std::string(patch.begin(), patch.begin() + 5) != "PATCH")
    throw std::runtime_error("no PATCH");
  pos = 5;
  for (;;) {
    const std::uint64_t offset = take(3);
    if (offset == 0x454F46) break;  // "EOF"
    std::uint64_t size = take(2);
    std::vector<std::uint8_t> data;
    if (size == 0) {
      size = take(2);
      data.assign(size, static_cast<std::uint8_t>(take(1)));
    } else {
      for (std::uint64_t i = 0; i < size; ++i) data.push_back(static_cast<std::uint8_t>(take(1)));
    }
    if (offset + size > image.size()) image.resize(offset + size);
    std::copy(data.begin(), data.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  if (pos != patch.size()) throw std::runtime_error("bytes after EOF");
  return image;
}

// BPS: "BPS1", source size, target size and metadata size as numbers, the
// metadata, actions up to the last 12 bytes, then three CRC-32s.
std::vector<std::uint8_t> ApplyBps(const std::vector<std::uint8_t>& source,
                                   const std::vector<std::uint8_t>& patch, std::size_t& actions) {
  if (patch.size() < 16 || std::string(patch.begin(), patch.begin() + 4) != "BPS1")
    throw std::runtime_error("no BPS1");
  const std::size_t actionsEnd = patch.size() - 12;
  std::size_t pos = 4;
  auto number = [&] {
    std::uint64_t value = 0, shift = 1;
    for (;;) {
      if (pos >= actionsEnd) throw std::runtime_error("BPS number cut short");
      const std::uint8_t x = patch[pos++];
      value += (x & 0x7F) * shift;
      if (x & 0x80) return value;
      shift <<= 7;
      value += shift;
    }
  };
  auto le32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(patch[at] | patch[at + 1] << 8 | patch[at + 2] << 16 |
                                      static_cast<std::uint32_t>(patch[at + 3]) << 24);
  };
  if (number() != source.size()) throw std::runtime_error("source size");
  const std::uint64_t targetSize = number();
  pos += number();  // metadata
  std::vector<std::uint8_t> target;
  while (pos < actionsEnd) {
    const std::uint64_t word = number(), length = (word >> 2) + 1;
    ++actions;
    switch (word & 3) {
      case 0:  // SourceRead
        if (target.size() + length > source.size()) throw std::runtime_error("past the source");
        target.insert(target.end(), source.begin() + static_cast<std::ptrdiff_t>(target.size()),
                      source.begin() + static_cast<std::ptrdiff_t>(target.size() + length));
        break;
      case 1:  // TargetRead
        for (std::uint64_t i = 0; i < length; ++i) target.push_back(patch.at(pos++));
        break;
      default:
        throw std::runtime_error("copy actions are not expected");
    }
  }
  if (pos != actionsEnd || target.size() != targetSize) throw std::runtime_error("target size");
  if (le32(actionsEnd) != ReferenceCrc(source)) throw std::runtime_error("source CRC");
  if (le32(actionsEnd + 4) != ReferenceCrc(target)) throw std::runtime_error("target CRC");
  if (le32(actionsEnd + 8) != ReferenceCrc(std::span(patch).first(actionsEnd + 8)))
    throw std::runtime_error("patch CRC");
  return target;
}

// How the bytes of a range change, from its byte From on.
enum class Change { None, All, Sparse, Runs, Alternate };

struct RangeSpec {
  std::uint64_t offset;
  std::size_t length;
  Change change;
  std::size_t from = 0;
};

struct PatchCase {
  std::string name;
  std::uint64_t sourceSize;
  std::vector<RangeSpec> ranges;
  bool ipsRefused = false;
};

std::ostream& operator<<(std::ostream& os, const PatchCase& c) {
  os << c.name << " (source " << c.sourceSize << " bytes;";
  for (const RangeSpec& r : c.ranges)
    os << " " << r.offset << "+" << r.length << "/" << static_cast<int>(r.change) << "@" << r.from;
  return os << ")";
}

void PrintTo(const PatchCase& c, std::ostream* os) {
  *os << c;
}

constexpr std::uint64_t kEof = 0x454F46;
constexpr std::uint64_t kFont = 0x51B018;

std::vector<PatchCase> PatchCases() {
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
  std::mt19937 random(static_cast<unsigned>(c.sourceSize + c.ranges.size()));
  std::vector<std::uint8_t> source(c.sourceSize);
  for (std::size_t i = 0; i < source.size(); i += 4) {
    const std::uint32_t word = static_cast<std::uint32_t>(random());
    for (std::size_t k = 0; k < 4 && i + k < source.size(); ++k)
      source[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
  }
  std::vector<std::uint8_t> target = source;
  for (const RangeSpec& r : c.ranges) {
    std::uint8_t value = static_cast<std::uint8_t>(random());
    for (std::size_t i = r.from; i < r.length; ++i) {
      std::uint8_t& b = target[r.offset + i];
      switch (r.change) {
        case Change::None:
          break;
        case Change::All:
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
          if (i % 2 == 0) b = static_cast<std::uint8_t>(~b);
          break;
      }
    }
  }
  std::vector<ChangedRange> ranges;
  for (const RangeSpec& r : c.ranges)
    ranges.push_back({r.offset, std::span(source).subspan(r.offset, r.length),
                      std::span(target).subspan(r.offset, r.length)});

  SCOPED_TRACE(::testing::PrintToString(c));
  if (c.ipsRefused) {
    EXPECT_THROW(MakeIpsPatch(ranges), PatchError);
  } else {
    const auto ips = MakeIpsPatch(ranges);
    EXPECT_TRUE(ApplyIps(source, ips) == target);
    if (source == target) {
      EXPECT_EQ(std::string(ips.begin(), ips.end()), "PATCHEOF");
    }
  }

  const auto bps = MakeBpsPatch(source.size(), ReferenceCrc(source), ReferenceCrc(target), ranges);
  std::size_t actions = 0;
  EXPECT_TRUE(ApplyBps(source, bps, actions) == target);
  // Unchanged: one SourceRead of everything, none when there is nothing.
  if (source == target) {
    EXPECT_EQ(actions, source.empty() ? 0u : 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PatchTest, ::testing::ValuesIn(PatchCases()),
                         [](const auto& param) { return param.param.name; });

TEST(PatchErrorTest, RangesMustMatchInLengthAndNotOverlap) {
  const std::vector<std::uint8_t> four = {1, 2, 3, 4}, three = {1, 2, 3}, other = {9, 9, 9, 9};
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
  const std::vector<ChangedRange> pastEnd = {{97, four, other}};
  EXPECT_THROW(MakeBpsPatch(100, 0, 0, pastEnd), PatchError);
  EXPECT_NO_THROW(MakeBpsPatch(101, 0, 0, pastEnd));
}

}  // namespace
}  // namespace kestrin
