// measure and render: the translator's line-fit check and text picture for
// build scripts.
#include <stdexcept>
#include <string>

#include "app/CommandInputs.h"
#include "app/Commands.h"
#include "bitmap/CharPicture.h"
#include "bitmap/PictureFile.h"
#include "font/TextFit.h"
#include "font/TextLayout.h"
#include "font/TextLines.h"
#include "platform/FileIo.h"

namespace kestrin {

int RunMeasure(const std::string& fontPath, const std::string& textPath, int font, int boxWidth,
               int spacing, std::ostream& out, std::ostream& err) {
  return RunChecked(err, [&] {
    const auto document = ReadFontFile(fontPath);
    RequireFile(textPath, "text file");
    const ScriptFit fit =
        CheckScriptFit(document->FontData[font], ReadFileBytes(textPath), boxWidth, spacing);
    for (const LongLine& line : fit.longLines) out << FormatLongLine(line) << "\n";
    // A list lost on a full disk must not read as a script that fits.
    if (!out.flush()) throw CommandFailure{"cannot write to standard output"};
    if (const std::size_t n = fit.longLines.size())
      throw CommandFailure{textPath + ": " + std::to_string(n) + (n == 1 ? " line" : " lines") +
                           " wider than " + std::to_string(boxWidth) + " px"};
  });
}

int RunRender(const std::string& fontPath, const std::string& text, const std::string& picturePath,
              int font, int spacing, std::ostream& err) {
  return RunChecked(err, [&] {
    const auto document = ReadFontFile(fontPath);
    // The picture must not replace the font file it is drawn from.
    RequireOtherFile(picturePath, fontPath);
    const EncodedText encoded = EncodeLines(SplitRenderArgument(text));
    IndexPicture drawn;
    try {
      drawn = RenderText(document->FontData[font], encoded.lines, spacing);
    } catch (const std::length_error& e) {
      throw CommandFailure{picturePath + ": " + e.what()};
    }
    if (drawn.Empty())
      throw CommandFailure{picturePath + ": the text draws no pixels, so there is no picture"};
    SavePictureFile(ValuesDib(drawn.width, drawn.height, drawn.pixels.data(), document->Palette),
                    picturePath);
  });
}

}  // namespace kestrin
