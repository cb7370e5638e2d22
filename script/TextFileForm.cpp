/*
 * Turns a file's raw bytes into UTF-8 and back. A leading FF FE or FE FF selects UTF-16, which is
 * converted unit by unit with a running line count for errors; other bytes are copied unchanged
 * once they pass a test for zeros in alternate places, so invalid UTF-8 gets through and
 * FirstLineNotUtf8 is what finds it. The form kept beside the text lets EncodeTextFile restore the
 * byte order. The mark travels as an ordinary U+FEFF both ways: nothing here adds or removes it.
 */
#include "script/TextFileForm.h"

#include <algorithm>

#include "script/ScriptFileError.h"
#include "script/TextFileLines.h"
#include "script/Utf8.h"

namespace kestrin {
namespace {

std::string Hex4(char32_t unit) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (int shift = 12; shift >= 0; shift -= 4) hex += kDigits[(unit >> shift) & 0xF];
  return hex;
}

// UTF-16 text, its byte-order mark included, as UTF-8. Lines are counted as
// ForEachTextLine counts them, so that an error names the line an editor shows.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian, const std::string& file) {
  const auto unit = [&](std::size_t i) {
    const auto hi = static_cast<std::uint8_t>(bytes[2 * i + (bigEndian ? 0 : 1)]);
    const auto lo = static_cast<std::uint8_t>(bytes[2 * i + (bigEndian ? 1 : 0)]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  const std::size_t units = bytes.size() / 2;
  std::string text;
  // One and a half times the size is enough: a two-byte unit becomes at most three bytes, a
  // four-byte pair becomes four.
  text.reserve(bytes.size() + bytes.size() / 2);
  std::size_t line = 1;
  bool afterCr = false;
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = unit(i);
    if (c >= 0xD800 && c <= 0xDFFF) {
      // A high surrogate in the last unit gets 0 as its partner, which fails the range test and is
      // reported as lone.
      const char32_t low = i + 1 < units ? unit(i + 1) : 0;
      if (c > 0xDBFF || low < 0xDC00 || low > 0xDFFF)
        throw ScriptFileError(file, line, "a lone UTF-16 surrogate (" + Hex4(c) + ")");
      // D83D DE00, for example, gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      ++i;
    }
    if (c == '\r' || (c == '\n' && !afterCr)) ++line;
    afterCr = c == '\r';
    AppendUtf8(text, c);
  }
  // Tested after the loop, so line is the text's last line and an earlier lone surrogate is
  // reported first.
  if (bytes.size() % 2 != 0)
    throw ScriptFileError(file, line,
                          "the UTF-16 text ends in half a character (an odd number of bytes)");
  return text;
}

void AppendUtf16(std::string& out, char32_t c, bool bigEndian) {
  const auto unit = [&](char32_t u) {
    const auto hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  if (c < 0x10000) return unit(c);
  c -= 0x10000;
  unit(0xD800 + (c >> 10));
  unit(0xDC00 + (c & 0x3FF));
}

// UTF-16 with no byte-order mark: most of the first bytes of one parity are 0
// (the high bytes of Latin text), and few of the other.
bool LooksLikeBareUtf16(std::string_view bytes) {
  const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
  if (pairs < 2) return false;
  std::size_t evenZeros = 0, oddZeros = 0;
  for (std::size_t i = 0; i < pairs; ++i) {
    evenZeros += bytes[2 * i] == '\0';
    oddZeros += bytes[2 * i + 1] == '\0';
  }
  const std::size_t more = std::max(evenZeros, oddZeros), fewer = std::min(evenZeros, oddZeros);
  // Four pairs of Latin text give 4 zeros against 0 and match; a run of nothing but zeros gives 4
  // against 4 and does not.
  return more * 2 >= pairs && fewer * 4 < more;
}

}  // namespace

DecodedText DecodeTextFile(std::string_view bytes, const std::string& file, std::string_view what) {
  DecodedText decoded;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    const bool bigEndian = bytes[0] == '\xFE';
    decoded.form = bigEndian ? TextFileForm::Utf16BE : TextFileForm::Utf16LE;
    decoded.text = Utf16ToUtf8(bytes, bigEndian, file);
    return decoded;
  }
  if (LooksLikeBareUtf16(bytes))
    throw ScriptFileError(file +
                          ": line 1 holds NUL bytes (UTF-16 without a byte-order mark? save the " +
                          std::string(what) + " as UTF-8)");
  decoded.text.assign(bytes);
  return decoded;
}

// The view points into decoded.text, so it must not outlive decoded.
std::string_view ShownText(const DecodedText& decoded) {
  return std::string_view(decoded.text).substr(ByteOrderMarkLength(decoded.text));
}

std::string EncodeTextFile(std::string_view text, TextFileForm form) {
  if (form == TextFileForm::Utf8) return std::string(text);
  const bool bigEndian = form == TextFileForm::Utf16BE;
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t pos = 0; pos < text.size();) AppendUtf16(out, DecodeUtf8(text, pos), bigEndian);
  return out;
}

// Checking line by line cannot cut a valid character in two, since the bytes of "\r" and "\n"
// never occur inside a longer sequence.
std::size_t FirstLineNotUtf8(std::string_view text) {
  std::size_t found = 0;
  ForEachTextLine(text, [&found](std::string_view line, std::size_t number) {
    if (IsValidUtf8(line)) return true;
    found = number;
    return false;
  });
  return found;
}

}  // namespace kestrin
