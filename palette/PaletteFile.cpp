/*
 * Loads and saves palettes in four file formats. Loading picks the format from the path, but
 * saving takes it from the caller, so ForcePaletteExtension is what makes a name agree with the
 * format it is saved in. The two binary formats are decoded and encoded here, the two text ones by
 * the PaletteText functions.
 */
#include "palette/PaletteFile.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "palette/PaletteText.h"
#include "platform/ByteOrder.h"
#include "platform/FileIo.h"
#include "platform/FileNames.h"
#include "platform/Utf8Path.h"

namespace kestrin {

namespace {

const char* Extension(PaletteFormat format) {
  switch (format) {
    case PaletteFormat::Gba:
      return ".rgb";
    case PaletteFormat::Jasc:
      return ".pal";
    case PaletteFormat::Gimp:
      return ".gpl";
    case PaletteFormat::Photoshop:
      break;
  }
  return ".act";
}

// The view points into bytes and is good only while that vector lives. In LoadPaletteFile it is a
// temporary, which lasts until the decoding call has returned.
std::string_view Text(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void WriteText(const std::string& path, const std::string& text) {
  WriteFileAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace

PaletteFormat PaletteFormatForName(const std::string& path) {
  // No dot is asked for here, unlike the two tests below, so a name such as "myrgb" is GBA too.
  if (EndsWithIgnoringCase(path, "rgb")) return PaletteFormat::Gba;
  if (EndsWithIgnoringCase(path, ".pal")) return PaletteFormat::Jasc;
  if (EndsWithIgnoringCase(path, ".gpl")) return PaletteFormat::Gimp;
  return PaletteFormat::Photoshop;
}

std::string ForcePaletteExtension(const std::string& path, PaletteFormat format) {
  const char* ext = Extension(format);
  // The file's own name is what follows the system's last folder separator
  // ("\\" as well as "/" on Windows).
  const std::size_t nameStart = path.size() - Utf8Name(Utf8Path(path).filename()).size();
  const std::size_t dot = path.find_last_of('.');
  // A dot before nameStart belongs to a folder: in "my.pals/hero" the dot is at 2 and the name
  // starts at 8, so the extension is appended instead of the path being cut at the folder.
  if (dot != std::string::npos && dot >= nameStart) return path.substr(0, dot) + ext;
  return path + ext;
}

void DecodeActPalette(std::span<const std::uint8_t> bytes,
                      std::array<TColor, kPaletteSize>& palette) {
  // Counts whole triples only: 10 bytes set 3 entries and the tenth byte is ignored.
  const std::size_t entries = std::min<std::size_t>(bytes.size() / 3, kPaletteSize);
  for (std::size_t i = 0; i < entries; ++i)
    palette[i] = MakeColor(bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]);
}

void DecodeGbaPalette(std::span<const std::uint8_t> bytes,
                      std::array<TColor, kPaletteSize>& palette, const std::string& path) {
  if (bytes.size() < kRgbFileBytes)
    throw InOutError(FileErrorText("Read beyond end of file", path));
  GbaColor colors[kPaletteSize];
  // Two bytes for each colour, the low one first: 1F 00 reads as 0x001F, full red, and becomes
  // 0x0000F8.
  for (int i = 0; i < kPaletteSize; ++i)
    colors[i] = static_cast<GbaColor>(ReadLittleEndian(bytes.data() + 2 * i, 2));
  PaletteFromGba(colors, palette.data(), kPaletteSize);
}

std::array<std::uint8_t, kActFileBytes> EncodeActPalette(
    const std::array<TColor, kPaletteSize>& p) {
  // Zeroed, so that the entries after the sixteenth are black.
  std::array<std::uint8_t, kActFileBytes> bytes{};
  for (int i = 0; i < kPaletteSize; ++i) {
    bytes[3 * i] = RedOf(p[i]);
    bytes[3 * i + 1] = GreenOf(p[i]);
    bytes[3 * i + 2] = BlueOf(p[i]);
  }
  return bytes;
}

std::array<std::uint8_t, kRgbFileBytes> EncodeGbaPalette(
    const std::array<TColor, kPaletteSize>& p) {
  GbaColor colors[kPaletteSize];
  PaletteToGba(p.data(), colors, kPaletteSize);
  std::array<std::uint8_t, kRgbFileBytes> bytes{};
  for (int i = 0; i < kPaletteSize; ++i) WriteLittleEndian(bytes.data() + 2 * i, colors[i], 2);
  return bytes;
}

PaletteColors LoadPaletteFile(const std::string& path, const PaletteColors& current) {
  PaletteColors loaded = current;
  switch (PaletteFormatForName(path)) {
    case PaletteFormat::Gba:
      DecodeGbaPalette(ReadFilePrefix(path, kRgbFileBytes), loaded, path);
      break;
    case PaletteFormat::Jasc:
      DecodeJascPalette(Text(ReadFileBytes(path)), loaded, path);
      break;
    case PaletteFormat::Gimp:
      DecodeGimpPalette(Text(ReadFileBytes(path)), loaded, path);
      break;
    case PaletteFormat::Photoshop:
      DecodeActPalette(ReadFilePrefix(path, kActReadBytes), loaded);
      break;
  }
  return loaded;
}

void SavePaletteFile(const std::string& path, PaletteFormat format, const PaletteColors& palette) {
  switch (format) {
    case PaletteFormat::Gba:
      WriteFileAtomic(path, EncodeGbaPalette(palette));
      break;
    case PaletteFormat::Jasc:
      WriteText(path, EncodeJascPalette(palette));
      break;
    case PaletteFormat::Gimp:
      // The file's name without folder and extension becomes the palette's name: "art/hero.gpl"
      // gives "hero".
      WriteText(path, EncodeGimpPalette(palette, Utf8Name(Utf8Path(path).stem())));
      break;
    case PaletteFormat::Photoshop:
      WriteFileAtomic(path, EncodeActPalette(palette));
      break;
  }
}

}  // namespace kestrin
