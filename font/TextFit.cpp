#include "font/TextFit.h"

#include <array>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace kestrin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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
  // The steps of the bytes that are whole chars by themselves; -1 marks line
  // breaks and the bytes of longer UTF-8 sequences.
  std::array<std::int64_t, 256> plainStep{};
  for (int b = 0; b < 256; ++b) plainStep[b] = b < 0x80 && b != '\n' && b != '\r' ? step[b] : -1;

  const std::string_view text(reinterpret_cast<const char*>(script.data()), script.size());
  ScriptFit fit;
  UnknownCharList unknown;
  std::size_t pos = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  std::size_t lineStart = pos;
  std::int64_t sum = 0;
  const auto endLine = [&](std::size_t lineEnd) {
    ++fit.lineCount;
    const std::int64_t width = sum > 0 ? sum - spacing : 0;
    if (width > boxWidth)
      fit.longLines.push_back(
          LongLine{fit.lineCount, width, ValidUtf8(text.substr(lineStart, lineEnd - lineStart))});
    sum = 0;
  };
  while (pos < text.size()) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (const std::int64_t s = plainStep[byte]; s >= 0) {
      sum += s;
      ++pos;
    } else if (byte == '\n' || byte == '\r') {
      endLine(pos);
      pos += byte == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
      lineStart = pos;
    } else {
      const char32_t c = DecodeUtf8(text, pos);
      const auto code = Cp1252Code(c);
      if (!code) unknown.Add(c);
      sum += step[code.value_or(replacement)];
    }
  }
  if (pos > lineStart) endLine(pos);
  fit.unknown = unknown.Take();
  return fit;
}

std::string FormatLongLine(const LongLine& line) {
  return std::to_string(line.number) + ": " + std::to_string(line.width) + " px: " + line.text;
}

}  // namespace kestrin
