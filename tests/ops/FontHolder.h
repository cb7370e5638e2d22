// A font of its own on the heap, for the tests to fill.
#pragma once

#include "font/FontStore.h"

namespace kestrin::test {

struct FontHolder {
  Font chars = {};
};

}  // namespace kestrin::test
