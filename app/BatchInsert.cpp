#include "app/BatchInsert.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "font/FontFile.h"
#include "platform/FileIo.h"
#include "rom/RomFonts.h"

namespace kestrin {

namespace {

// Why path is not a file we can read, or empty when it is one.
std::string MissingFileProblem(const std::string& path, const char* what) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::string(what) + " is a folder";
  if (!FileExists(path)) return std::string(what) + " not found";
  return {};
}

}  // namespace

int RunBatchInsert(const std::string& fontPath, const std::string& romPath, std::ostream& err) {
  try {
    // The ROM image is tested first, so that a missing one never opens the font file.
    if (auto problem = MissingFileProblem(romPath, "ROM image"); !problem.empty()) {
      err << "kestrin: " << romPath << ": " << problem << "\n";
      return 1;
    }
    RequireRomImageSize(romPath);
    if (auto problem = MissingFileProblem(fontPath, "font file"); !problem.empty()) {
      err << "kestrin: " << fontPath << ": " << problem << "\n";
      return 1;
    }
    auto document = std::make_unique<FontDocument>();
    if (!LoadFontFile(fontPath, *document)) {
      auto size = FileSize(fontPath);
      err << "kestrin: " << fontPath << ": invalid font file: it is " << (size ? *size : 0)
          << " bytes long, a font file must be " << kFontFileBytes << " bytes\n";
      return 1;
    }
    TransferRomFonts(romPath, RomDirection::ToRom, document->FontData);
    return 0;
  } catch (const std::exception& e) {
    err << "kestrin: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace kestrin
