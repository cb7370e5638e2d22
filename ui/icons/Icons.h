// The pictures of the actions' image list and the window icon.
#pragma once

#include <QIcon>

namespace kestrin {

constexpr int kActionImageCount = 22;

// Picture number index (0 .. kActionImageCount - 1) of the image list, at 16 x 16 and 32 x 32 (the
// latter drawn for screens at twice the density, not enlarged). Any other index gives a null icon.
QIcon ActionImage(int index);

// The window icon, 32 x 32 (also drawn at 64 x 64 and 128 x 128 for large displays).
QIcon WindowIcon();

}  // namespace kestrin
