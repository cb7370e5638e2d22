// What the POSIX files of platform/ share: the run time's words for an errno
// and the error they raise. Not for use outside platform/.
#pragma once

#include <string>

namespace kestrin::posix {

// "File not found", "Disk full" or "File access denied" for a failed open.
const char* WordsForOpenError(int err);
// "Disk full" or "File access denied" for a failed write or flush.
const char* WordsForWriteError(int err);

// An InOutError: words, path and the reason errno err gives.
[[noreturn]] void Fail(const char* words, const std::string& path, int err);

}  // namespace kestrin::posix
