// Windows has no copy of the kernel's that PatchFileAtomic uses: the copy is
// read and written.
#include "platform/SystemFile.h"

namespace kestrin::sys {

std::optional<testing::PatchCopy> CopyBySystem(const File&, const File&, std::uint64_t,
                                               const std::string&, std::uint64_t&) {
  return std::nullopt;
}

}  // namespace kestrin::sys
