// The pictures of the actions' image list and the window icon.
#pragma once

#include <QIcon>

namespace kestrin {

constexpr int kActionImageCount = 20;

// Picture number index (0..19) of the image list, at 16 x 16 and 32 x 32.
QIcon ActionImage(int index);

// The window icon, 32 x 32.
QIcon WindowIcon();

}  // namespace kestrin
