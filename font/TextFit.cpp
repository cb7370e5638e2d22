#include "font/TextFit.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace kestrin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::uint64_t kLowBits = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Top bits of the bytes equal to b, which become 0 in x. A 0 borrows, so
// the byte above one can be marked too (when it is b ^ 1); a mark never
// spills downwards.
std::uint64_t EqualBytes(std::uint64_t chunk, unsigned char b) {
  const std::uint64_t x = chunk ^ (kLowBits * b);
  return (x - kLowBits) & ~x & kHighBits;
}

// Top bits of the bytes below n (n at most 0x80), spilling as EqualBytes does.
std::uint64_t BytesBelow(std::uint64_t chunk, unsigned char n) {
  return (chunk - kLowBits * n) & ~chunk & kHighBits;
}

// Marks the bytes of eight that the fast path cannot take: the control bytes
// up to '\r' (line breaks among them) and every byte of 0x80 and above
// except whole two-byte sequences C3 xx (the letters U+00C0..U+00FF: é, ü,
// ß, ...), by far the most common in Western European text. A C3 in the last
// byte is marked, its second byte being in the next eight. Only the lowest
// mark is used, and it is always exact: a mark spilled above a control byte
// sits above a special byte, and one spilled above a C3 means a C2 follows
// it, which makes that C3 special.
std::uint64_t SpecialBytes(std::uint64_t chunk) {
  const std::uint64_t lead = EqualBytes(chunk, 0xC3);
  const std::uint64_t trail = chunk & ~(chunk << 1) & kHighBits;  // 10xxxxxx
  const std::uint64_t other = chunk & kHighBits & ~lead & ~trail;
  const std::uint64_t loneLead = lead & ~(trail >> 8);
  const std::uint64_t loneTrail = trail & ~(lead << 8);
  return BytesBelow(chunk, '\r' + 1) | other | loneLead | loneTrail;
}

// The lowest mark is the first byte in memory only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);
int FirstMarkedByte(std::uint64_t marks) {
  return std::countr_zero(marks) / 8;
}

std::string ValidUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) AppendUtf8(text, DecodeUtf8(bytes, pos));
  return text;
}

}  // namespace

ScriptFit CheckScriptFit(const Font& font, std::span<const std::uint8_t> script,
                         std::int64_t boxWidth, int spacing, std::uint8_t replacement) {
  if (spacing < 0)
    throw std::invalid_argument("Spacing must not be negative, not " + std::to_string(spacing));
  if (boxWidth < 0)
    throw std::invalid_argument("Box width must not be negative, not " + std::to_string(boxWidth));
  // No line can be wider than the whole script's chars at 255 pixels plus spacing each.
  const std::int64_t widestStep = 255 + std::int64_t{spacing};
  if (!script.empty() && widestStep > std::numeric_limits<std::int64_t>::max() /
                                          static_cast<std::int64_t>(script.size()))
    throw std::length_error("Script of " + std::to_string(script.size()) +
                            " bytes is too long to measure with spacing " +
                            std::to_string(spacing));

  // A char's step is its width plus the spacing, so a line is the sum of its
  // steps less one spacing (none for an empty line).
  std::array<std::int64_t, 256> step{};
  for (int c = 0; c < 256; ++c) step[c] = font[c].Width + std::int64_t{spacing};
  // The fast path's step for each byte: an ASCII char's own; 0 for the lead
  // C3 and the whole letter's for its second byte 0x80 + k, which stands for
  // code 0xC0 + k; 0 for bytes that path never adds.
  std::array<std::int64_t, 256> byteStep{};
  for (int b = 0; b < 0x80; ++b) byteStep[b] = step[b];
  for (int b = 0x80; b < 0xC0; ++b) byteStep[b] = step[b + 0x40];

  const std::string_view text(reinterpret_cast<const char*>(script.data()), script.size());
  const unsigned char* const begin = script.data();
  const unsigned char* const end = begin + script.size();
  const unsigned char* p = begin + (text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
  const unsigned char* lineStart = p;
  std::int64_t sum = 0;
  bool hadReplacement = false;  // only then does the line's text need mending
  ScriptFit fit;
  UnknownCharList unknown;
  const auto keepLongLine = [&fit](std::int64_t width, const unsigned char* from,
                                   const unsigned char* to, bool mend) {
    const std::string_view line(reinterpret_cast<const char*>(from),
                                static_cast<std::size_t>(to - from));
    fit.longLines.push_back(
        LongLine{fit.lineCount, width, mend ? ValidUtf8(line) : std::string(line)});
  };
  while (true) {
    // Most of a script is ASCII and accented letters: eight bytes at a time
    // up to the first line break or less common sequence.
    while (end - p >= 8) {
      std::uint64_t chunk;
      std::memcpy(&chunk, p, 8);
      const std::uint64_t special = SpecialBytes(chunk);
      if (special != 0) {
        // The bytes before the special one, without a loop whose length the
        // processor would have to guess: the rest of the chunk is masked to
        // byte 0 and its steps taken off again. Those bytes never end inside
        // a letter, as a C3 is only unmarked when its second byte is too.
        const int plain = FirstMarkedByte(special);
        const std::uint64_t kept = chunk & (((special & (~special + 1)) >> 7) - 1);
        sum += byteStep[kept & 0xFF] + byteStep[kept >> 8 & 0xFF] + byteStep[kept >> 16 & 0xFF] +
               byteStep[kept >> 24 & 0xFF] + byteStep[kept >> 32 & 0xFF] +
               byteStep[kept >> 40 & 0xFF] + byteStep[kept >> 48 & 0xFF] + byteStep[kept >> 56] -
               (8 - plain) * byteStep[0];
        p += plain;
        break;
      }
      sum += byteStep[p[0]] + byteStep[p[1]] + byteStep[p[2]] + byteStep[p[3]] + byteStep[p[4]] +
             byteStep[p[5]] + byteStep[p[6]] + byteStep[p[7]];
      p += 8;
    }
    if (p == end) break;
    const unsigned char byte = *p;
    if (byte == '\n' || byte == '\r') {
      ++fit.lineCount;
      const std::int64_t width = sum > 0 ? sum - spacing : 0;
      if (width > boxWidth) keepLongLine(width, lineStart, p, hadReplacement);
      sum = 0;
      hadReplacement = false;
      p += byte == '\r' && end - p > 1 && p[1] == '\n' ? 2 : 1;
      lineStart = p;
    } else if (byte < 0x80) {
      sum += step[byte];
      ++p;
    } else {
      char32_t c;
      if (byte >= 0xC2 && byte <= 0xDF && end - p > 1 && (p[1] & 0xC0) == 0x80) {
        c = static_cast<char32_t>((byte & 0x1F) << 6 | (p[1] & 0x3F));  // é, ü, ß and the like
        p += 2;
      } else {
        auto pos = static_cast<std::size_t>(p - begin);
        c = DecodeUtf8(text, pos);
        p = begin + pos;
        hadReplacement = hadReplacement || c == kReplacementCharacter;
      }
      if (c >= 0xA0 && c <= 0xFF) {
        sum += step[c];
      } else {
        const auto code = Cp1252Code(c);
        if (!code) unknown.Add(c);
        sum += step[code.value_or(replacement)];
      }
    }
  }
  if (p > lineStart) {
    ++fit.lineCount;
    const std::int64_t width = sum > 0 ? sum - spacing : 0;
    if (width > boxWidth) keepLongLine(width, lineStart, p, hadReplacement);
  }
  fit.unknown = unknown.Take();
  return fit;
}

std::string FormatLongLine(const LongLine& line) {
  return std::to_string(line.number) + ": " + std::to_string(line.width) + " px: " + line.text;
}

}  // namespace kestrin
