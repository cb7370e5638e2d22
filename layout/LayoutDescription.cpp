/*
 * Reads a TOML description into a GameLayout, checking keys, types and ranges on the way, and
 * throws LayoutError at the first problem. Read handles the top level and calls ReadFont for each
 * [[font]], which calls ReadGlyphs and then ReadWidths. Small typed getters fetch the values and
 * build the key's path for messages. The order matters: the cell and bpp decide how many bit
 * offsets are needed, and the widths are checked against the finished glyph bits and stride. No
 * ROM image is looked at here.
 */
#include "layout/LayoutDescription.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include <toml++/toml.h>

#include "layout/GlyphCodec.h"
#include "layout/NamedCodecs.h"

namespace kestrin {

namespace {

// Small enough that an offset plus all the instance steps and strides allowed below stays far
// inside 64 bits.
constexpr std::int64_t kMaxOffset = std::int64_t{1} << 40;
constexpr std::int64_t kMaxStride = 65536;
// The last bit of the longest stride, 524287. Three such offsets add up to 1572861, so a pixel's
// bit number fits in 32 bits.
constexpr std::int64_t kMaxBit = kMaxStride * 8 - 1;

int LineOf(const toml::source_region& region) {
  return static_cast<int>(region.begin.line);
}

// Reads one description; every refusal names the file, the line and the key.
class Reader {
 public:
  explicit Reader(std::string_view fileName) : file_(fileName) {}

  // A line of 0 and an empty key are left out of the message. Because this never returns, callers
  // use a pointer or optional right after the check that calls it, with no branch of their own.
  [[noreturn]] void Fail(int line, std::string_view key, const std::string& problem) const {
    std::string message = file_ + ": ";
    if (line > 0) message += "line " + std::to_string(line) + ": ";
    if (!key.empty()) message.append(key).append(": ");
    throw LayoutError(message + problem);
  }
  [[noreturn]] void Fail(const toml::node& node, std::string_view key,
                         const std::string& problem) const {
    Fail(LineOf(node.source()), key, problem);
  }

  // Top-level keys and those of a [[font]] are read with an empty prefix, so a message says
  // "count" but "glyphs.stride".
  static std::string Path(std::string_view prefix, std::string_view key) {
    return prefix.empty() ? std::string(key) : std::string(prefix) + "." + std::string(key);
  }

  // Refuses keys outside the known list, so that a misspelled optional key is not silently
  // ignored. It does not notice missing keys; the getters do that. ReadWidths passes its own
  // problem text, to say that a key does not belong to the chosen form.
  void CheckKeys(const toml::table& table, std::string_view prefix,
                 std::initializer_list<std::string_view> known,
                 const char* problem = "unknown key") const {
    for (auto&& [key, node] : table)
      if (std::find(known.begin(), known.end(), key.str()) == known.end())
        Fail(LineOf(key.source()), Path(prefix, key.str()), problem);
  }

  // The reference points into the parsed document, so it must not outlive the root table held in
  // Read.
  const toml::table& Table(const toml::table& parent, std::string_view key,
                           std::string_view prefix) const {
    const toml::node* node = parent.get(key);
    if (!node) Fail(parent, Path(prefix, key), "missing");
    if (!node->is_table()) Fail(*node, Path(prefix, key), "must be a table");
    return *node->as_table();
  }

  std::optional<std::int64_t> OptionalInteger(const toml::table& table, std::string_view key,
                                              std::string_view prefix, std::int64_t min,
                                              std::int64_t max) const {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    // A missing key gives nullopt, but one that is present with a wrong type or range is still
    // refused.
    return Integer(*node, Path(prefix, key), min, max);
  }
  std::int64_t Integer(const toml::table& table, std::string_view key, std::string_view prefix,
                       std::int64_t min, std::int64_t max) const {
    auto value = OptionalInteger(table, key, prefix, min, max);
    if (!value) Fail(table, Path(prefix, key), "missing");
    return *value;
  }
  std::int64_t Integer(const toml::node& node, const std::string& path, std::int64_t min,
                       std::int64_t max) const {
    // A float such as 8.0 is refused too. The range is checked on the 64-bit value, before callers
    // narrow it to int or uint32_t, so their casts lose nothing.
    if (!node.is_integer()) Fail(node, path, "must be a whole number");
    const std::int64_t value = node.as_integer()->get();
    if (value < min || value > max)
      Fail(node, path,
           std::to_string(value) + " is out of range (" + std::to_string(min) + " to " +
               std::to_string(max) + ")");
    return value;
  }

  std::optional<std::string> OptionalString(const toml::table& table, std::string_view key,
                                            std::string_view prefix) const {
    const toml::node* node = table.get(key);
    if (!node) return std::nullopt;
    if (!node->is_string()) Fail(*node, Path(prefix, key), "must be a string in quotes");
    // In a layout, "" stands for a key left out (game_code, codec, tiles), so an empty string in
    // the text is refused instead of being taken for that.
    if (node->as_string()->get().empty()) Fail(*node, Path(prefix, key), "must not be empty");
    return node->as_string()->get();
  }
  std::string String(const toml::table& table, std::string_view key,
                     std::string_view prefix) const {
    auto value = OptionalString(table, key, prefix);
    if (!value) Fail(table, Path(prefix, key), "missing");
    return *value;
  }

  // An array of bit offsets of the given length; what names one entry.
  std::vector<std::uint32_t> Offsets(const toml::table& table, std::string_view key,
                                     std::string_view prefix, std::size_t length,
                                     const std::string& lengthProblem) const {
    const std::string path = Path(prefix, key);
    const toml::node* node = table.get(key);
    if (!node) Fail(table, path, "missing");
    const toml::array* array = node->as_array();
    if (!array) Fail(*node, path, "must be an array of bit offsets");
    // The length is checked before the entries, since later code pairs them with planes, columns
    // or rows by index.
    if (array->size() != length) Fail(*node, path, lengthProblem);
    std::vector<std::uint32_t> offsets;
    // The index goes into the path, so a bad entry is named as, say, "glyphs.x[3]".
    for (std::size_t i = 0; i < array->size(); ++i)
      offsets.push_back(static_cast<std::uint32_t>(
          Integer((*array)[i], path + "[" + std::to_string(i) + "]", 0, kMaxBit)));
    return offsets;
  }

  GameLayout Read(std::string_view text) const {
    toml::table root;
    try {
      // The parser's own exception is turned into a LayoutError with its line, so a syntax error
      // reaches callers in the same form as a bad key.
      root = toml::parse(text, file_);
    } catch (const toml::parse_error& error) {
      Fail(LineOf(error.source()), "", std::string(error.description()));
    }
    // Unknown keys are looked for before values are read: a misspelled "name" is reported as
    // unknown at its own line, not as missing.
    CheckKeys(root, "", {"name", "match", "text", "font"});
    GameLayout layout;
    layout.name = String(root, "name", "");
    layout.fileName = file_;
    layout.description = std::string(text);

    const toml::table& match = Table(root, "match", "");
    CheckKeys(match, "match", {"min_size", "game_code"});
    layout.minSize = static_cast<std::uint64_t>(Integer(match, "min_size", "match", 1, kMaxOffset));
    if (auto code = OptionalString(match, "game_code", "match")) {
      // The same rule as GameCodeOf applies to an image, which gives "" for other chars; "axye" in
      // small letters is refused here.
      const bool valid = code->size() == 4 && std::all_of(code->begin(), code->end(), [](char c) {
                           return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                         });
      if (!valid)
        Fail(*match.get("game_code"), "match.game_code",
             "\"" + *code + "\" is not 4 capital letters or digits, as the header at 0xAC holds");
      layout.gameCode = *code;
    }

    // A [text] table with no keys still sets layout.text, to a box whose three parts are empty;
    // without the table, layout.text stays unset.
    if (root.contains("text")) {
      const toml::table& boxTable = Table(root, "text", "");
      CheckKeys(boxTable, "text", {"box_width", "spacing", "lines_per_box"});
      LayoutTextBox box;
      auto asInt = [](std::optional<std::int64_t> v) {
        return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
      };
      box.boxWidth = asInt(OptionalInteger(boxTable, "box_width", "text", 1, 4096));
      box.spacing = asInt(OptionalInteger(boxTable, "spacing", "text", 0, 8));
      box.linesPerBox = asInt(OptionalInteger(boxTable, "lines_per_box", "text", 1, 64));
      layout.text = box;
    }

    const toml::node* fonts = root.get("font");
    if (!fonts) Fail(root, "font", "missing: a layout needs a [[font]]");
    const toml::array* array = fonts->as_array();
    // A plain [font] table is no array and is refused here, as is an empty array. After this check
    // each element is a table, which the as_table() below relies on.
    if (!array || array->empty() || !array->is_array_of_tables())
      Fail(*fonts, "font", "must be [[font]] tables");
    for (const toml::node& font : *array) layout.fonts.push_back(ReadFont(*font.as_table()));
    return layout;
  }

 private:
  FontLayout ReadFont(const toml::table& table) const {
    CheckKeys(table, "",
              {"name", "count", "first_code", "cell", "bpp", "instances", "instance_step", "glyphs",
               "widths"});
    FontLayout font;
    font.name = String(table, "name", "");
    font.count = static_cast<int>(Integer(table, "count", "", 1, 65536));
    font.firstCode =
        static_cast<int>(OptionalInteger(table, "first_code", "", 0, 65535).value_or(0));
    // Count may be 65536 only from code 0. A first_code of 65000 with 537 chars would end at
    // 65536, one too far. With first_code left out the sum cannot pass the limit, so the key is
    // there when its node is fetched.
    if (font.firstCode + font.count > 65536)
      Fail(*table.get("first_code"), "first_code",
           "codes " + std::to_string(font.firstCode) + " to " +
               std::to_string(font.firstCode + font.count - 1) + " pass 65535");

    const toml::node* cell = table.get("cell");
    if (!cell) Fail(table, "cell", "missing");
    const toml::array* sides = cell->as_array();
    if (!sides || sides->size() != 2) Fail(*cell, "cell", "must be [width, height]");
    font.cellWidth = static_cast<int>(Integer((*sides)[0], "cell", 1, 32));
    font.cellHeight = static_cast<int>(Integer((*sides)[1], "cell", 1, 32));

    font.bpp = static_cast<int>(Integer(table, "bpp", "", 1, 4));
    // The range 1 to 4 lets 3 through, so it is refused separately.
    if (font.bpp == 3) Fail(*table.get("bpp"), "bpp", "must be 1, 2 or 4");

    font.instances = static_cast<int>(OptionalInteger(table, "instances", "", 1, 256).value_or(1));
    // The step and a count above 1 must come together: without a step all instances would lie at
    // the same offset, and with one instance the step would have no effect.
    if (auto step = OptionalInteger(table, "instance_step", "", 1, std::int64_t{1} << 32)) {
      if (font.instances == 1)
        Fail(*table.get("instance_step"), "instance_step", "only with instances above 1");
      font.instanceStep = static_cast<std::uint64_t>(*step);
    } else if (font.instances > 1) {
      Fail(table, "instance_step",
           "missing: " + std::to_string(font.instances) + " instances need their step");
    }

    // Glyphs come first: ReadWidths needs their stride and bits to place a record's width byte.
    // Both need the cell, which is read above.
    ReadGlyphs(Table(table, "glyphs", ""), font);
    ReadWidths(Table(table, "widths", ""), font);
    return font;
  }

  void ReadGlyphs(const toml::table& table, FontLayout& font) const {
    CheckKeys(table, "glyphs", {"at", "stride", "codec", "tiles", "planes", "x", "y"});
    GlyphPlacement& glyphs = font.glyphs;
    glyphs.at = static_cast<std::uint64_t>(Integer(table, "at", "glyphs", 0, kMaxOffset));
    glyphs.stride = static_cast<std::uint32_t>(Integer(table, "stride", "glyphs", 1, kMaxStride));

    if (auto codec = OptionalString(table, "codec", "glyphs")) {
      // Bits beside a codec are refused because the codec makes its own, and the two could
      // disagree.
      for (const char* key : {"planes", "x", "y"})
        if (const toml::node* node = table.get(key))
          Fail(*node, Path("glyphs", key), "give the codec or the bits, not both");
      const NamedCodec* named = FindNamedCodec(*codec);
      if (!named) {
        std::string known;
        for (const NamedCodec& c : NamedCodecs())
          known += (known.empty() ? "" : ", ") + std::string(c.name);
        Fail(*table.get("codec"), "glyphs.codec",
             "no codec is called \"" + *codec + "\" (there are " + known + ")");
      }
      // The bits must hold one plane for each bit of the font's pixels, as GlyphCodec requires, so
      // a codec of another depth cannot serve.
      if (named->bpp != font.bpp)
        Fail(*table.get("codec"), "glyphs.codec",
             *codec + " has " + std::to_string(named->bpp) + " bits a pixel, the font " +
                 std::to_string(font.bpp));
      if (auto tiles = OptionalString(table, "tiles", "glyphs")) {
        if (*tiles != "rows" && *tiles != "columns")
          Fail(*table.get("tiles"), "glyphs.tiles", "must be \"rows\" or \"columns\"");
        glyphs.tiles = *tiles;
      }
      glyphs.codec = *codec;
      // Tiles is still "" here when the key was left out, which asks for the codec's own order.
      glyphs.bits = NamedCodecBits(*named, glyphs.tiles, font.cellWidth, font.cellHeight);
    } else {
      if (const toml::node* tiles = table.get("tiles"))
        Fail(*tiles, "glyphs.tiles", "only with a codec");
      // Fails only when all three are absent. If just one or two are, Offsets names the first
      // missing list.
      if (!table.contains("planes") && !table.contains("x") && !table.contains("y"))
        Fail(table, "glyphs.codec", "missing: give a codec, or planes, x and y");
      // The list lengths come from bpp and the cell, so each plane, column and row has exactly one
      // offset.
      glyphs.bits.planes =
          Offsets(table, "planes", "glyphs", static_cast<std::size_t>(font.bpp),
                  "needs " + std::to_string(font.bpp) + " offsets, one a bit of the pixels");
      glyphs.bits.x = Offsets(table, "x", "glyphs", static_cast<std::size_t>(font.cellWidth),
                              "needs " + std::to_string(font.cellWidth) + " offsets, one a column");
      glyphs.bits.y = Offsets(table, "y", "glyphs", static_cast<std::size_t>(font.cellHeight),
                              "needs " + std::to_string(font.cellHeight) + " offsets, one a row");
    }
    // Runs for a codec's bits as well, because the stride is given apart from the codec and may be
    // too short for it.
    CheckBits(table, font);
  }

  // Every pixel bit inside the stride, and no bit for two pixels.
  void CheckBits(const toml::table& table, const FontLayout& font) const {
    const GlyphBits& bits = font.glyphs.bits;
    const std::uint64_t strideBits = std::uint64_t{font.glyphs.stride} * 8;
    // Gives the index of the largest entry, not its value, so that the message can name the entry.
    // The list must not be empty.
    auto largest = [](const std::vector<std::uint32_t>& v) {
      return static_cast<std::size_t>(std::max_element(v.begin(), v.end()) - v.begin());
    };
    const std::size_t p = largest(bits.planes), i = largest(bits.x), j = largest(bits.y);
    // The largest entries of the three lists together make the glyph's last bit, so this one sum
    // covers all the pixels.
    const std::uint64_t last = std::uint64_t{bits.planes[p]} + bits.x[i] + bits.y[j];
    if (last >= strideBits) {
      std::string cause;
      // A codec's user wrote no offsets, so the message gives the bytes a glyph needs. For bits
      // given by hand it names the largest of the three parts: with stride 31 (248 bits), planes
      // up to 3, x up to 28 and y up to 224, the last bit is 255 and y[7] is named.
      if (!font.glyphs.codec.empty()) {
        cause = font.glyphs.codec + ", " + std::to_string(last / 8 + 1) + " bytes a glyph";
      } else if (bits.x[i] >= bits.y[j] && bits.x[i] >= bits.planes[p]) {
        cause = "x[" + std::to_string(i) + "]";
      } else if (bits.y[j] >= bits.planes[p]) {
        cause = "y[" + std::to_string(j) + "]";
      } else {
        cause = "planes[" + std::to_string(p) + "]";
      }
      Fail(*table.get("stride"), "glyphs.stride",
           std::to_string(font.glyphs.stride) + " bytes hold no bit " + std::to_string(last) +
               " (" + cause + ")");
    }

    // One flag for each bit of the stride. The check above must come first, as it keeps every
    // index below the vector's size.
    std::vector<bool> used(strideBits);
    auto bitOf = [&](std::size_t plane, std::size_t x, std::size_t y) {
      return bits.planes[plane] + bits.x[x] + bits.y[y];
    };
    auto pixel = [](std::size_t plane, std::size_t x, std::size_t y) {
      return "plane " + std::to_string(plane) + " of pixel (" + std::to_string(x) + ", " +
             std::to_string(y) + ")";
    };
    // Marks each pixel's bits in turn and stops at the first one already marked. With planes [0],
    // x [0, 1] and y [0, 1], pixel (1, 0) takes bit 1 and pixel (0, 1) then asks for it again. The
    // inner search goes in the same order, so it meets the first owner before the current pixel;
    // rows up to y are enough, as later ones have marked nothing yet.
    for (std::size_t y = 0; y < bits.y.size(); ++y)
      for (std::size_t x = 0; x < bits.x.size(); ++x)
        for (std::size_t plane = 0; plane < bits.planes.size(); ++plane) {
          const std::uint32_t bit = bitOf(plane, x, y);
          if (!used[bit]) {
            used[bit] = true;
            continue;
          }
          // Rare: look again for the pixel that had it first.
          for (std::size_t y0 = 0; y0 <= y; ++y0)
            for (std::size_t x0 = 0; x0 < bits.x.size(); ++x0)
              for (std::size_t p0 = 0; p0 < bits.planes.size(); ++p0)
                if (bitOf(p0, x0, y0) == bit)
                  Fail(table, "glyphs",
                       pixel(p0, x0, y0) + " and " + pixel(plane, x, y) + " share bit " +
                           std::to_string(bit));
        }
  }

  void ReadWidths(const toml::table& table, FontLayout& font) const {
    WidthPlacement& widths = font.widths;
    // The form is read before the keys are checked, since each form allows its own set.
    const std::string form = String(table, "form", "widths");
    if (form == "none") {
      CheckKeys(table, "widths", {"form", "advance"}, "not a key of the form \"none\"");
      widths.form = WidthForm::None;
      // An advance of 0 is allowed. Left out, it becomes the cell's width, which ReadFont has set
      // by now.
      widths.advance = static_cast<int>(
          OptionalInteger(table, "advance", "widths", 0, 255).value_or(font.cellWidth));
    } else if (form == "table") {
      CheckKeys(table, "widths", {"form", "at", "bits", "nibble_order"},
                "not a key of the form \"table\"");
      widths.form = WidthForm::Table;
      widths.at = static_cast<std::uint64_t>(Integer(table, "at", "widths", 0, kMaxOffset));
      widths.bits = static_cast<int>(Integer(table, "bits", "widths", 4, 8));
      // The range lets 5, 6 and 7 through, so they are refused here.
      if (widths.bits != 4 && widths.bits != 8)
        Fail(*table.get("bits"), "widths.bits", "must be 4 or 8");
      const auto order = OptionalString(table, "nibble_order", "widths");
      // With 8 bits each char has its own byte and a nibble order would mean nothing.
      if (widths.bits == 8 && order)
        Fail(*table.get("nibble_order"), "widths.nibble_order", "only with bits = 4");
      if (widths.bits == 4) {
        // The order is not defaulted: a wrong guess would swap the widths of each pair of chars
        // without any error.
        if (!order) Fail(table, "widths.nibble_order", "missing: \"low-first\" or \"high-first\"");
        if (*order != "low-first" && *order != "high-first")
          Fail(*table.get("nibble_order"), "widths.nibble_order",
               "must be \"low-first\" or \"high-first\"");
        widths.order = *order == "low-first" ? NibbleOrder::LowFirst : NibbleOrder::HighFirst;
      }
    } else if (form == "record") {
      CheckKeys(table, "widths", {"form", "offset"}, "not a key of the form \"record\"");
      widths.form = WidthForm::Record;
      const std::int64_t offset = Integer(table, "offset", "widths", 0, kMaxStride - 1);
      const toml::node& node = *table.get("offset");
      // An offset equal to the stride would already be the first byte of the next glyph's record.
      if (offset >= font.glyphs.stride)
        Fail(node, "widths.offset",
             "byte " + std::to_string(offset) + " is past the record's " +
                 std::to_string(font.glyphs.stride) + " bytes (glyphs.stride)");
      widths.offset = static_cast<std::uint32_t>(offset);
      // A codec is built just to ask which bits of that byte belong to pixels. If any did,
      // encoding the glyph would change its width. With pixels filling bytes 0 to 31 and a stride
      // of 33, offset 32 passes and 31 is refused.
      if (GlyphCodec(font.glyphs.bits, font.bpp).OwnedBits(widths.offset) != 0)
        Fail(node, "widths.offset",
             "byte " + std::to_string(offset) + " of the record holds pixel bits");
    } else {
      Fail(*table.get("form"), "widths.form", "must be \"none\", \"table\" or \"record\"");
    }
  }

  // An own copy, so the reader does not depend on the caller's string_view staying valid.
  std::string file_;
};

}  // namespace

// Each call makes its own Reader, so nothing carries over from one description to the next.
// Whether the offsets fit an actual image is left to CheckLayoutFitsRom.
GameLayout ReadLayoutDescription(std::string_view text, std::string_view fileName) {
  return Reader(fileName).Read(text);
}

}  // namespace kestrin
