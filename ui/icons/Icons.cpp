#include "ui/icons/Icons.h"

namespace kestrin {

// Placeholder until the pictures are drawn.
QIcon ActionImage(int) { return {}; }
QIcon WindowIcon() { return {}; }

}  // namespace kestrin
