/*
 * Converts between UTF-8 bytes and code points, and builds the texts that messages use to name
 * characters. The loops over text all read through DecodeUtf8, which moves the position on even
 * for bad bytes, so they end on any input. It reports bad bytes only by returning U+FFFD, which a
 * text may also hold legitimately; IsValidUtf8 therefore compares the bytes that were read.
 */
#include "script/Utf8.h"

#include <cstdio>

namespace kestrin {
namespace {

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
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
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
  // Keeps the lead byte's value bits: the mask is 0x1F, 0x0F or 0x07 for length 2, 3 or 4. E2 82
  // AC then grows from 0x2 to 0x82 to 0x20AC.
  char32_t c = lead & (0x7F >> length);
  std::size_t i = pos + 1;
  for (int k = 1; k < length; ++k, ++i) {
    const bool fits =
        i < text.size() && (k == 1 ? byte(i) >= low && byte(i) <= high : IsContinuation(byte(i)));
    if (!fits) {
      // The byte that did not fit is not consumed: in E2 82 41 the next call starts at 41 and
      // reads "A".
      pos = i;  // the bytes so far were a valid start: one U+FFFD for all of them
      return kReplacementCharacter;
    }
    c = (c << 6) | (byte(i) & 0x3F);
  }
  pos = i;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  // Replaced before the length is chosen, so what is appended is valid UTF-8 for any c.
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
  // Room for "U+", up to eight hex digits and the closing NUL.
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

std::string ValidUtf8(std::string_view bytes) {
  std::string text;
  // Only a first guess: one stray byte grows to the three bytes of U+FFFD.
  text.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) AppendUtf8(text, DecodeUtf8(bytes, pos));
  return text;
}

bool IsValidUtf8(std::string_view bytes) {
  constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t start = pos;
    if (DecodeUtf8(bytes, pos) == kReplacementCharacter &&
        bytes.substr(start, pos - start) != kEncodedReplacement)
      return false;
  }
  return true;
}

std::string CharacterList(const std::vector<char32_t>& characters) {
  std::string list;
  for (const char32_t c : characters) {
    if (!list.empty()) list += ", ";
    list += ToUtf8(c) + " (" + CodePointName(c) + ")";
  }
  return list;
}

// Everything but controls is copied as the original bytes, so an invalid sequence passes through
// unchanged.
std::string WithControlsNamed(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t from = pos;
    const char32_t c = DecodeUtf8(text, pos);
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
      out += CodePointName(c);
    else
      out.append(text.substr(from, pos - from));
  }
  return out;
}

}  // namespace kestrin
