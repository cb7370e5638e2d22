// A random table file and a random text in one input: the table must read or
// be refused with a ScriptFileError, the text read through it (as an inserter
// script when it looks like one) must draw only the codes the table gives,
// plus the stand-in, and the script check must measure each game line as
// wide as its items are and list the chars the font has not drawn.
#include <cstdlib>
#include <set>
#include <string_view>

#include "script/CharTable.h"
#include "script/InserterScript.h"
#include "script/ScriptCheck.h"
#include "script/ScriptFileError.h"
#include "script/ScriptLines.h"

using namespace kestrin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte says how much of the rest is the table.
  const std::size_t tableSize = (size - 1) * data[0] / 255;
  const std::string_view table(reinterpret_cast<const char*>(data + 1), tableSize);
  const std::string_view text(reinterpret_cast<const char*>(data + 1 + tableSize),
                              size - 1 - tableSize);
  CharTable parsed;
  try {
    parsed = ParseCharTable(table, "fuzz.tbl");
  } catch (const ScriptFileError&) {
    return 0;
  }
  const ScriptEncoding encoding(&parsed, DefaultControlCodes());
  std::set<std::uint8_t> allowed(encoding.StandIn().begin(), encoding.StandIn().end());
  for (const TableEntry& e : parsed.chars)
    if (!e.text.empty()) allowed.insert(e.codes.begin(), e.codes.end());

  // An inserter script's table commands all choose the one table.
  ScriptReading reading{DetectScriptForm(text), &encoding, {}};
  if (reading.form == ScriptForm::Atlas) {
    try {
      for (const TableSwitch& s : ReadInserterCommands(text, "fuzz.txt").switches)
        reading.switches.push_back({s.at, &encoding});
    } catch (const ScriptFileError&) {
    }
  }
  const ScriptText read = ReadScriptText(text, reading);
  if (read.lines.size() != read.places.size()) std::abort();
  std::size_t last = 0;
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const LinePlace& place = read.places[i];
    if (place.begin > place.end || place.end > text.size() || place.begin < last) std::abort();
    last = place.end;
    for (const TextItem& item : read.lines[i])
      if (item.blank || !allowed.count(item.code)) std::abort();
  }

  // With a box no pixel wide, every line with width is listed, in order. The
  // chars of width 0 are not drawn; a wide spacing now and then leaves the
  // check's walk nothing it can add up in one step.
  Font font{};
  for (int c = 0; c < 256; ++c) font[c].Width = static_cast<std::uint8_t>(c * 7 % 16);
  const int spacing = data[0] % 8 == 0 ? 5000 : 1;
  std::vector<std::int64_t> expected;
  std::set<std::uint8_t> undrawnRead;
  for (const ItemLine& line : read.lines) {
    std::int64_t sum = 0;
    for (const TextItem& item : line) {
      sum += font[item.code].Width + spacing;
      if (font[item.code].Width == 0) undrawnRead.insert(item.code);
    }
    if (sum - spacing > 0) expected.push_back(sum - spacing);
  }
  const ScriptCheck check =
      CheckScript(font, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                  reading, {0, spacing, 0});
  std::vector<std::int64_t> measured;
  std::set<std::uint8_t> glyphless;
  for (const Finding& f : check.findings) {
    if (f.kind == Finding::Kind::TooWide) measured.push_back(f.width);
    for (const GlyphlessChar& g : f.glyphless) glyphless.insert(g.code);
  }
  if (measured != expected) std::abort();
  // Each char listed was read and is not drawn; each one read is listed,
  // unless it came only as the stand-in for a character with no code.
  for (const std::uint8_t code : glyphless)
    if (!undrawnRead.count(code)) std::abort();
  const std::set<std::uint8_t> standIn(encoding.StandIn().begin(), encoding.StandIn().end());
  for (const std::uint8_t code : undrawnRead)
    if (!glyphless.count(code) && !standIn.count(code)) std::abort();
  return 0;
}
