// Makes the test ROM image from the program's bytes (objcopy's output): pads
// it to hold the built-in game's font tables, writes a generated font of our
// own into them with the editor's own ROM insertion, and fills in the
// cartridge header as the GBA's start-up code reads it.
//
// kestrin-make-testrom <program.bin> <out.gba>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "font/FontDocument.h"
#include "platform/FileIo.h"
#include "rom/RomFonts.h"

namespace {

constexpr std::size_t kHeaderStart = 0xA0;
constexpr std::size_t kChecksumAt = 0xBD;

// A made-up alphabet: each printable char is a frame of pixel value 1 as wide
// as its width less one, holding a pattern of values 2 and 3 from its code,
// so that every char differs from the others; the space is empty.
void GenerateFont(kestrin::Font& font) {
  for (int c = 0; c < kestrin::kCharCount; ++c) {
    kestrin::CharRecord& record = font[c];
    record = {};
    if (c == ' ') record.Width = 4;
    if (c <= ' ' || c > '~') continue;
    const int width = 3 + c % 5;
    record.Width = static_cast<std::uint8_t>(width);
    const int right = width - 2;
    for (int y = 1; y <= 10; ++y)
      for (int x = 0; x <= right; ++x) {
        std::uint8_t value = 0;
        if (y == 1 || y == 10 || x == 0 || x == right)
          value = 1;
        else if ((c >> ((x + y) % 7)) & 1)
          value = static_cast<std::uint8_t>(2 + (y & 1));
        record.Pixels[kestrin::kRecordColumns * y + x] = value;
      }
  }
}

void WriteText(std::vector<std::uint8_t>& image, std::size_t at, const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) image[at + i] = static_cast<std::uint8_t>(text[i]);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kestrin-make-testrom <program.bin> <out.gba>\n");
    return 2;
  }
  try {
    std::vector<std::uint8_t> image = kestrin::ReadFileBytes(argv[1]);
    if (image.size() > kestrin::kRomFontBase) {
      std::fprintf(stderr, "%s: the program runs into the font tables\n", argv[1]);
      return 1;
    }
    image.resize(kestrin::kRomMinimumSize, 0);

    auto document = std::make_unique<kestrin::FontDocument>();
    for (kestrin::Font& font : document->FontData) GenerateFont(font);
    kestrin::WriteImageFonts(document->FontData, image, argv[2]);

    // The Nintendo logo at 0x04 stays zero: the emulator does not check it.
    WriteText(image, 0xA0, "KESTRIN TEST");  // title, 12 bytes
    WriteText(image, 0xAC, "KTST");          // game code
    WriteText(image, 0xB0, "KS");            // maker code
    image[0xB2] = 0x96;                      // fixed value
    unsigned sum = 0;
    for (std::size_t i = kHeaderStart; i < kChecksumAt; ++i) sum += image[i];
    image[kChecksumAt] = static_cast<std::uint8_t>(0u - sum - 0x19u);

    kestrin::WriteFileAtomic(argv[2], image);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
