/*
 * Makes the pictures of the shot command: it reads the inputs into a ShotRequest, settles every
 * output name, runs the request and then writes the pictures.
 */
#include <algorithm>
#include <vector>

#include "app/CommandInputs.h"
#include "app/Commands.h"
#include "bitmap/Png.h"
#include "ops/Shot.h"
#include "platform/FileIo.h"

namespace kestrin {

std::string ShotPictureName(const std::string& picturePath, int frames, int largestFrames) {
  // The number is padded to three digits, or to as many as the largest count has: 60 with a
  // largest of 1200 gives "out-0060.png". frames must not exceed largestFrames, or the unsigned
  // subtraction below could wrap.
  const std::size_t digits = std::max<std::size_t>(3, std::to_string(largestFrames).size());
  std::string number = std::to_string(frames);
  number.insert(0, digits - number.size(), '0');
  // The extension is .png in some case; the count goes before it.
  return picturePath.substr(0, picturePath.size() - 4) + "-" + number +
         picturePath.substr(picturePath.size() - 4);
}

int RunShotCommand(const std::string& fontPath, const std::string& romPath,
                   const std::string& picturePath, const ShotOptions& options, std::ostream& err) {
  return RunChecked(err, [&] {
    RequireRom(romPath);
    RequireFile(options.statePath, "state file");
    const auto document = ReadFontFile(fontPath);
    ShotRequest request;
    request.fonts = &document->FontData;
    const std::vector<std::uint8_t> rom = ReadFileBytes(romPath);
    const std::vector<std::uint8_t> state = ReadFileBytes(options.statePath);
    request.rom = rom;
    request.romName = romPath;
    request.state = state;
    request.stateName = options.statePath;
    // With no counts given the request keeps its default, which is why the names below come from
    // request.frames.
    if (!options.frames.empty()) request.frames = options.frames;
    request.presses = options.presses;
    request.scale = options.scale;

    std::vector<std::string> names;
    for (const int frames : request.frames)
      names.push_back(request.frames.size() == 1
                          ? picturePath
                          : ShotPictureName(picturePath, frames, request.frames.back()));
    // The finished names are compared, since "out-060.png" may be an input even when "out.png" is
    // not.
    for (const std::string& name : names)
      for (const std::string* input : {&fontPath, &romPath, &options.statePath})
        RequireOtherFile(name, *input);

    // Every picture is made before the first is written.
    const std::vector<ShotPicture> pictures = RunShot(request);
    // Picture i goes to name i, so the pictures must come in the order of request.frames.
    for (std::size_t i = 0; i < pictures.size(); ++i)
      WriteFileAtomic(names[i],
                      SaveRgbPngToBytes(pictures[i].width, pictures[i].height, pictures[i].rgb));
  });
}

}  // namespace kestrin
