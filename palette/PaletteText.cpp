#include "palette/PaletteText.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "palette/PaletteFileError.h"

namespace kestrin {

namespace {

constexpr std::string_view kSpaces = " \t";

std::string_view Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpaces) - first + 1);
}

// The lines of text, without their line ends (LF or CRLF) and without a
// byte-order mark before the first.
std::vector<std::string_view> Lines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The next whitespace-separated word of s, taken off its front.
std::string_view NextWord(std::string_view& s) {
  s = s.substr(std::min(s.size(), s.find_first_not_of(kSpaces)));
  const std::size_t end = std::min(s.size(), s.find_first_of(kSpaces));
  const std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  return word;
}

// The number that text writes in at most digits decimal digits, or nothing.
std::optional<int> Decimal(std::string_view text, std::size_t digits) {
  if (text.empty() || text.size() > digits) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Reads a palette file's lines, each problem naming the file and the line.
class LineReader {
 public:
  LineReader(std::string_view text, const std::string& file) : lines_(Lines(text)), file_(file) {}

  bool AtEnd() const { return next_ >= lines_.size(); }
  std::string_view Next() { return lines_[next_++]; }
  std::size_t Number() const { return next_; }  // of the line last taken

  [[noreturn]] void Fail(const std::string& problem, std::size_t line) const {
    throw PaletteFileError(file_, line, problem);
  }
  [[noreturn]] void Fail(const std::string& problem) const { Fail(problem, Number()); }

  // A value 0..255 from word.
  std::uint8_t Value(std::string_view word) const {
    const std::optional<int> value = Decimal(word, 3);
    if (!value || *value > 255)
      Fail("'" + std::string(word) + "' is not a colour value from 0 to 255");
    return static_cast<std::uint8_t>(*value);
  }

  // The colour at the start of line: "R G B"; rest is what follows the values.
  TColor Color(std::string_view line, std::string_view& rest) const {
    std::uint8_t rgb[3];
    for (int i = 0; i < 3; ++i) {
      const std::string_view word = NextWord(line);
      if (word.empty())
        Fail("a colour needs three values, red, green and blue; this line has " +
             std::to_string(i));
      rgb[i] = Value(word);
    }
    rest = line;
    return MakeColor(rgb[0], rgb[1], rgb[2]);
  }

 private:
  std::vector<std::string_view> lines_;
  const std::string& file_;
  std::size_t next_ = 0;
};

void RequireHeader(LineReader& reader, std::string_view header, const char* format) {
  if (reader.AtEnd() || Trimmed(reader.Next()) != header)
    reader.Fail(std::string("not a ") + format + " palette: the first line must be \"" +
                    std::string(header) + "\"",
                1);
}

// value right-aligned in three places, as GIMP writes its columns.
std::string Padded(int value) {
  std::string text = std::to_string(value);
  return std::string(3 - text.size(), ' ') + text;
}

}  // namespace

void DecodeJascPalette(std::string_view text, PaletteColors& palette, const std::string& file) {
  LineReader reader(text, file);
  RequireHeader(reader, "JASC-PAL", "JASC-PAL");
  if (reader.AtEnd()) reader.Fail("the version \"0100\" is missing", 2);
  if (const std::string_view version = Trimmed(reader.Next()); version != "0100")
    reader.Fail("the version must be \"0100\", not \"" + std::string(version) + "\"");
  if (reader.AtEnd()) reader.Fail("the number of colours is missing", 3);
  const std::string_view countText = Trimmed(reader.Next());
  const std::optional<int> count = Decimal(countText, 6);
  if (!count)
    reader.Fail("the number of colours must be a number, not \"" + std::string(countText) + "\"");

  PaletteColors read = palette;
  for (std::size_t i = 0; i < static_cast<std::size_t>(*count); ++i) {
    if (reader.AtEnd())
      reader.Fail("the file ends after " + std::to_string(i) + " of its " + std::to_string(*count) +
                      " colours",
                  reader.Number() + 1);
    std::string_view rest;
    const TColor color = reader.Color(reader.Next(), rest);
    // Some programs add an alpha value; it has no place in the palette.
    if (const std::string_view alpha = NextWord(rest); !alpha.empty()) reader.Value(alpha);
    if (!Trimmed(rest).empty())
      reader.Fail("a colour line holds red, green and blue (and perhaps alpha), nothing more");
    if (i < read.size()) read[i] = color;
  }
  palette = read;
}

void DecodeGimpPalette(std::string_view text, PaletteColors& palette, const std::string& file) {
  LineReader reader(text, file);
  RequireHeader(reader, "GIMP Palette", "GIMP");
  PaletteColors read = palette;
  std::size_t count = 0;
  while (!reader.AtEnd()) {
    const std::string_view line = Trimmed(reader.Next());
    if (line.empty() || line.starts_with('#') || line.starts_with("Name:") ||
        line.starts_with("Columns:"))
      continue;
    std::string_view name;  // the colour's own name, which the palette does not keep
    const TColor color = reader.Color(line, name);
    if (count < read.size()) read[count] = color;
    ++count;
  }
  palette = read;
}

std::string EncodeJascPalette(const PaletteColors& palette) {
  std::string out = "JASC-PAL\r\n0100\r\n" + std::to_string(palette.size()) + "\r\n";
  for (const TColor c : palette)
    out += std::to_string(RedOf(c)) + ' ' + std::to_string(GreenOf(c)) + ' ' +
           std::to_string(BlueOf(c)) + "\r\n";
  return out;
}

std::string EncodeGimpPalette(const PaletteColors& palette, std::string_view name) {
  std::string out = "GIMP Palette\nName: ";
  // A line end in the name would start a line of another meaning.
  for (const char c : name) out += c == '\n' || c == '\r' ? ' ' : c;
  out += "\nColumns: 16\n#\n";
  int index = 0;
  for (const TColor c : palette)
    out += Padded(RedOf(c)) + ' ' + Padded(GreenOf(c)) + ' ' + Padded(BlueOf(c)) + "\tIndex " +
           std::to_string(index++) + '\n';
  return out;
}

}  // namespace kestrin
