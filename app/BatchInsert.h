// `kestrin -i <font file> <rom file>`: writes the fonts of a font file into a
// ROM image with no window.
#pragma once

#include <ostream>
#include <string>

namespace kestrin {

// Returns the exit code: 0 on success, 1 after one line on err that names
// the file and the problem; the ROM image is then unchanged.
int RunBatchInsert(const std::string& fontPath, const std::string& romPath, std::ostream& err);

}  // namespace kestrin
