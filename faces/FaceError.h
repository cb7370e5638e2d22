// A problem with a face file or one of its glyphs; the message names the
// file.
#pragma once

#include <stdexcept>

namespace kestrin {

class FaceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kestrin
