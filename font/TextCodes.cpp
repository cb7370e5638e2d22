#include "font/TextCodes.h"

#include <array>
#include <cstdio>

#include "font/TextLines.h"

namespace kestrin {
namespace {

// Windows-1252 codes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// The way back, straight from the character: every character of 0x80..0x9F
// is at most U+2122, and no slot holds code 0, so 0 means none.
constexpr char32_t kHighestHighControl = 0x2122;
constexpr std::array<std::uint8_t, kHighestHighControl + 1> kHighControlCodes = [] {
  std::array<std::uint8_t, kHighestHighControl + 1> codes{};
  for (int i = 0; i < 32; ++i) codes[kHighControls[i]] = static_cast<std::uint8_t>(0x80 + i);
  return codes;
}();

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // The length of the sequence and the range its second byte must fall in;
  // the narrower ranges rule out overlong forms, surrogates and values above
  // U+10FFFF.
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    ++pos;  // a continuation byte on its own, or a byte UTF-8 never uses
    return kReplacementCharacter;
  }
  char32_t c = lead & (0x7F >> length);
  std::size_t i = pos + 1;
  for (int k = 1; k < length; ++k, ++i) {
    const bool fits =
        i < text.size() && (k == 1 ? byte(i) >= low && byte(i) <= high : IsContinuation(byte(i)));
    if (!fits) {
      pos = i;  // the bytes so far were a valid start: one U+FFFD for all of them
      return kReplacementCharacter;
    }
    c = (c << 6) | (byte(i) & 0x3F);
  }
  pos = i;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementCharacter;
  const auto put = [&](char32_t v) { out.push_back(static_cast<char>(v)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

std::string ToUtf8(char32_t c) {
  std::string s;
  AppendUtf8(s, c);
  return s;
}

std::string CodePointName(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

std::optional<std::uint8_t> Cp1252Code(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<std::uint8_t>(c);
  if (c <= kHighestHighControl && kHighControlCodes[c] != 0) return kHighControlCodes[c];
  return std::nullopt;
}

char32_t Cp1252Character(std::uint8_t code) {
  return code >= 0x80 && code < 0xA0 ? kHighControls[code - 0x80] : code;
}

namespace {

// Appends the codes of one line's characters to codes; a character without a
// code becomes replacement and goes into unknown.
void EncodeLineInto(std::string_view line, std::uint8_t replacement, CodeLine& codes,
                    UnknownCharList& unknown) {
  std::size_t pos = 0;
  while (pos < line.size()) {
    const char32_t c = DecodeUtf8(line, pos);
    if (const auto code = Cp1252Code(c)) {
      codes.push_back(*code);
    } else {
      codes.push_back(replacement);
      unknown.Add(c);
    }
  }
}

}  // namespace

EncodedText EncodeLines(std::span<const std::string_view> lines, std::uint8_t replacement) {
  EncodedText result;
  UnknownCharList unknown;
  for (std::string_view element : lines) {
    for (std::string_view line : SplitLines(element))
      EncodeLineInto(line, replacement, result.lines.emplace_back(), unknown);
  }
  result.unknown = unknown.Take();
  return result;
}

EncodedText EncodeText(std::string_view text, std::uint8_t replacement) {
  const std::vector<std::string_view> lines = SplitLines(text);
  return EncodeLines(lines, replacement);
}

}  // namespace kestrin
