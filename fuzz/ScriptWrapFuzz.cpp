// A random codes file and a random text in one input: the codes must read or
// be refused with a ScriptFileError; the text's lines and boxes must hold
// together, and wrapping it must give lines that fit unless they have
// nowhere to break, and give the text back when its breaks are the spaces
// they took again.
#include <cstdlib>
#include <string>
#include <string_view>

#include "font/FontStore.h"
#include "script/ControlCodes.h"
#include "script/ScriptCheck.h"
#include "script/ScriptFileError.h"
#include "script/ScriptLines.h"
#include "script/ScriptWrap.h"

using namespace kestrin;

namespace {

const Font& FuzzFont() {
  static Font font;
  static const bool made = [] {
    for (int c = 0; c < kCharCount; ++c) font[c].Width = static_cast<std::uint8_t>(c * 5 % 11);
    return true;
  }();
  (void)made;
  return font;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::int64_t box = data[0] + 1;
  const int spacing = data[1] % 4;
  const int linesPerBox = data[2] % 5;
  const std::size_t codesSize = (size - 4) * data[3] / 255;
  const std::string_view codesText(reinterpret_cast<const char*>(data + 4), codesSize);
  const std::string_view text(reinterpret_cast<const char*>(data + 4 + codesSize),
                              size - 4 - codesSize);
  ControlCodes codes;
  try {
    codes = ParseControlCodes(codesText, "fuzz.codes");
  } catch (const ScriptFileError&) {
    return 0;
  }
  const ScriptEncoding encoding(nullptr, codes);
  const Font& font = FuzzFont();

  // Lines and boxes.
  const ScriptText read = ReadScriptText(text, encoding);
  const BoxLayout boxes = PlaceInBoxes(read.places, linesPerBox);
  std::size_t inBoxes = 0;
  for (const BoxLines& b : boxes.boxes) inBoxes += b.lineCount;
  std::size_t placed = 0;
  for (const std::size_t n : boxes.lineInBox) placed += n != 0;
  if (inBoxes != placed || boxes.lineInBox.size() != read.lines.size()) std::abort();
  const std::span<const std::uint8_t> bytes(data + 4 + codesSize, text.size());
  const ScriptCheck check = CheckScript(font, bytes, encoding, {box, spacing, linesPerBox});
  if (check.scriptLines != read.scriptLines) std::abort();

  // Wrapping: the text comes back when each break is the run of spaces it
  // took again, or nothing ...
  const WrapResult wrapped = WrapScript(font, text, encoding, box, spacing);
  const std::size_t lineEndAt = text.find_first_of("\r\n");
  const std::string_view lineEnd = lineEndAt == std::string_view::npos || text[lineEndAt] == '\n'
                                       ? "\n"
                                   : text.substr(lineEndAt, 2) == "\r\n" ? "\r\n"
                                                                         : "\r";
  std::size_t i = 0, j = 0, breaks = 0;
  const std::string& out = wrapped.text;
  while (i < text.size() || j < out.size()) {
    if (i < text.size() && j < out.size() && text[i] == out[j]) {
      ++i, ++j;
    } else if (out.compare(j, lineEnd.size(), lineEnd) == 0 && (j == 0 || out[j - 1] != ' ')) {
      while (i < text.size() && text[i] == ' ') ++i;
      j += lineEnd.size(), ++breaks;
    } else {
      std::abort();
    }
  }
  if (breaks != wrapped.breaks) std::abort();
  // ... and wrapping it again breaks nothing more: every line fits the box
  // or has nowhere to break.
  if (WrapScript(font, out, encoding, box, spacing).breaks != 0) std::abort();
  return 0;
}
