// measure and render: the translator's line-fit check and text picture for
// build scripts.
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/Commands.h"
#include "bitmap/CharPicture.h"
#include "bitmap/PictureFile.h"
#include "font/FontFile.h"
#include "font/TextFit.h"
#include "font/TextLayout.h"
#include "font/TextLines.h"
#include "platform/FileIo.h"

namespace kestrin {

namespace {

std::unique_ptr<FontDocument> TextFont(const std::string& path, std::ostream& err) {
  auto document = std::make_unique<FontDocument>();
  if (!FileExists(path)) {
    err << "kestrin: " << path << ": font file not found\n";
    return nullptr;
  }
  if (!LoadFontFile(path, *document)) {
    const auto size = FileSize(path);
    err << "kestrin: " << path << ": invalid font file: it is " << (size ? *size : 0)
        << " bytes long, a font file must be " << kFontFileBytes << " bytes\n";
    return nullptr;
  }
  return document;
}

}  // namespace

int RunMeasure(const std::string& fontPath, const std::string& textPath, int font, int boxWidth,
               int spacing, std::ostream& out, std::ostream& err) {
  try {
    const auto document = TextFont(fontPath, err);
    if (!document) return kExitFailure;
    if (!FileExists(textPath)) {
      err << "kestrin: " << textPath << ": text file not found\n";
      return kExitFailure;
    }
    const std::vector<std::uint8_t> script = ReadFileBytes(textPath);
    const ScriptFit fit = CheckScriptFit(document->FontData[font], script, boxWidth, spacing);
    for (const LongLine& line : fit.longLines) out << FormatLongLine(line) << "\n";
    out.flush();
    return fit.longLines.empty() ? kExitOk : kExitFailure;
  } catch (const std::exception& e) {
    err << "kestrin: " << e.what() << "\n";
    return kExitFailure;
  }
}

int RunRender(const std::string& fontPath, const std::string& text, const std::string& picturePath,
              int font, int spacing, std::ostream& err) {
  try {
    const auto document = TextFont(fontPath, err);
    if (!document) return kExitFailure;
    // The picture must not replace the font file it is drawn from.
    std::error_code ec;
    if (std::filesystem::equivalent(picturePath, fontPath, ec)) {
      err << "kestrin: " << picturePath << ": is the input " << fontPath
          << "; give another file to write\n";
      return kExitFailure;
    }
    const std::vector<std::string_view> lines = SplitRenderArgument(text);
    const EncodedText encoded = EncodeLines(lines);
    const IndexPicture drawn = RenderText(document->FontData[font], encoded.lines, spacing);
    if (drawn.Empty()) {
      err << "kestrin: " << picturePath << ": the text draws no pixels, so there is no picture\n";
      return kExitFailure;
    }
    Dib picture;
    picture.SetBitCount(8);
    picture.SetWidth(drawn.width);
    picture.SetHeight(drawn.height);
    picture.Colors() = DisplayColors(document->Palette);
    for (int y = 0; y < drawn.height; ++y)
      std::memcpy(picture.ScanLine(y), &drawn.pixels[static_cast<std::size_t>(y) * drawn.width],
                  static_cast<std::size_t>(drawn.width));
    SavePictureFile(picture, picturePath);
    return kExitOk;
  } catch (const std::exception& e) {
    err << "kestrin: " << picturePath << ": " << e.what() << "\n";
    return kExitFailure;
  }
}

}  // namespace kestrin
