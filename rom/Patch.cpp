#include "rom/Patch.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/ByteOrder.h"
#include "platform/Crc32.h"
#include "platform/HexNumber.h"

namespace kestrin {

namespace {

// Touching ranges joined: the bytes of one stretch of the image, before and
// after.
struct Segment {
  std::uint64_t Offset = 0;
  std::vector<std::uint8_t> Old, New;
  std::uint64_t End() const { return Offset + New.size(); }
};

// A stretch [Begin, End) of absolute offsets to be written from the new bytes.
struct Span {
  std::uint64_t Begin, End;
  const Segment* In;
  std::uint8_t At(std::uint64_t offset) const { return In->New[offset - In->Offset]; }
};

std::vector<Segment> JoinRanges(std::span<const ChangedRange> ranges) {
  std::vector<const ChangedRange*> sorted;
  for (const ChangedRange& r : ranges) {
    if (r.Old.size() != r.New.size())
      throw PatchError("Changed range at " + HexNumber(r.Offset) + " has " +
                       std::to_string(r.Old.size()) + " old bytes but " +
                       std::to_string(r.New.size()) + " new ones.");
    if (r.Offset + r.New.size() < r.Offset)
      throw PatchError("Changed range at " + HexNumber(r.Offset) +
                       " runs past the largest offset.");
    if (!r.New.empty()) sorted.push_back(&r);
  }
  std::ranges::sort(sorted, {}, &ChangedRange::Offset);

  std::vector<Segment> segments;
  for (const ChangedRange* r : sorted) {
    if (!segments.empty() && r->Offset < segments.back().End())
      throw PatchError("Changed ranges overlap at " + HexNumber(r->Offset) + ".");
    if (segments.empty() || r->Offset != segments.back().End())
      segments.push_back({r->Offset, {}, {}});
    Segment& s = segments.back();
    s.Old.insert(s.Old.end(), r->Old.begin(), r->Old.end());
    s.New.insert(s.New.end(), r->New.begin(), r->New.end());
  }
  return segments;
}

// The runs of differing bytes, joined where at most joinGap equal bytes
// separate them.
std::vector<Span> DifferingSpans(const std::vector<Segment>& segments, std::size_t joinGap) {
  std::vector<Span> spans;
  for (const Segment& s : segments) {
    const std::size_t size = s.New.size();
    bool open = false;
    for (std::size_t i = 0; i < size;) {
      if (s.Old[i] == s.New[i]) {
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      while (end < size && s.Old[end] != s.New[end]) ++end;
      const std::uint64_t begin = s.Offset + i;
      if (open && begin - spans.back().End <= joinGap)
        spans.back().End = s.Offset + end;
      else
        spans.push_back({begin, s.Offset + end, &s});
      open = true;
      i = end;
    }
  }
  return spans;
}

// A run of equal bytes this long is cheaper as an RLE record (8 bytes) even
// when it splits a literal record in two (5 more bytes).
constexpr std::size_t kIpsRleMinimum = 14;
constexpr std::size_t kIpsJoinGap = 4;
constexpr std::size_t kBpsJoinGap = 2;

// How many bytes from offset on hold the same value, up to limit.
std::size_t EqualRun(const Span& span, std::uint64_t offset, std::size_t limit) {
  const std::uint8_t value = span.At(offset);
  std::size_t n = 1;
  while (n < limit && offset + n < span.End && span.At(offset + n) == value) ++n;
  return n;
}

void PutIpsSpan(std::vector<std::uint8_t>& out, const Span& span) {
  std::uint64_t pos = span.Begin;
  while (pos < span.End) {
    if (pos == kIpsEofOffset) {
      if (pos == span.In->Offset)
        throw PatchError("An IPS record cannot start at " + HexNumber(kIpsEofOffset) +
                         " (it would read as the end marker), and the byte before it is not "
                         "among the changed ranges.");
      // One byte earlier; the new value of that byte is known.
      --pos;
    }
    if (pos >= kIpsOffsetLimit)
      throw PatchError("IPS patches reach only the first 16 MiB; the change at " + HexNumber(pos) +
                       " lies beyond. Make a BPS patch instead.");
    AppendBigEndian(out, pos, 3);
    const std::size_t run = EqualRun(span, pos, kIpsMostRecordBytes);
    if (run >= kIpsRleMinimum) {
      AppendBigEndian(out, 0, 2);
      AppendBigEndian(out, run, 2);
      out.push_back(span.At(pos));
      pos += run;
      continue;
    }
    // A literal record, up to the next run worth an RLE record (one that may
    // start a record: not at the EOF offset).
    std::uint64_t end = pos + 1;
    while (end < span.End && end - pos < kIpsMostRecordBytes &&
           (end == kIpsEofOffset || EqualRun(span, end, kIpsRleMinimum) < kIpsRleMinimum))
      ++end;
    AppendBigEndian(out, end - pos, 2);
    for (std::uint64_t i = pos; i < end; ++i) out.push_back(span.At(i));
    pos = end;
  }
}

// A number in the BPS encoding: 7 bits a byte, low first, the last byte
// marked by its top bit, each further byte counting one more.
void PutBpsNumber(std::vector<std::uint8_t>& out, std::uint64_t value) {
  for (;;) {
    const auto low = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
    if (value == 0) {
      out.push_back(static_cast<std::uint8_t>(0x80 | low));
      return;
    }
    out.push_back(low);
    --value;
  }
}

enum BpsAction : std::uint64_t { kSourceRead = 0, kTargetRead = 1 };

void PutBpsAction(std::vector<std::uint8_t>& out, BpsAction action, std::uint64_t length) {
  PutBpsNumber(out, (length - 1) << 2 | action);
}

}  // namespace

std::vector<std::uint8_t> MakeIpsPatch(std::span<const ChangedRange> ranges) {
  const std::vector<Segment> segments = JoinRanges(ranges);
  std::vector<std::uint8_t> out = {'P', 'A', 'T', 'C', 'H'};
  for (const Span& span : DifferingSpans(segments, kIpsJoinGap)) PutIpsSpan(out, span);
  out.insert(out.end(), {'E', 'O', 'F'});
  return out;
}

std::vector<std::uint8_t> MakeBpsPatch(std::uint64_t sourceSize, std::uint32_t sourceCrc,
                                       std::uint32_t targetCrc,
                                       std::span<const ChangedRange> ranges) {
  const std::vector<Segment> segments = JoinRanges(ranges);
  if (!segments.empty() && segments.back().End() > sourceSize)
    throw PatchError("Changed range ends at " + HexNumber(segments.back().End()) +
                     ", past the end of the " + std::to_string(sourceSize) + "-byte source.");

  std::vector<std::uint8_t> out = {'B', 'P', 'S', '1'};
  PutBpsNumber(out, sourceSize);
  PutBpsNumber(out, sourceSize);
  PutBpsNumber(out, 0);  // no metadata
  std::uint64_t pos = 0;
  for (const Span& span : DifferingSpans(segments, kBpsJoinGap)) {
    if (span.Begin > pos) PutBpsAction(out, kSourceRead, span.Begin - pos);
    PutBpsAction(out, kTargetRead, span.End - span.Begin);
    for (std::uint64_t i = span.Begin; i < span.End; ++i) out.push_back(span.At(i));
    pos = span.End;
  }
  if (sourceSize > pos) PutBpsAction(out, kSourceRead, sourceSize - pos);
  AppendLittleEndian(out, sourceCrc, 4);
  AppendLittleEndian(out, targetCrc, 4);
  AppendLittleEndian(out, Crc32(out), 4);
  return out;
}

}  // namespace kestrin
