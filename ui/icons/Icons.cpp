#include "ui/icons/Icons.h"

#include <QString>

namespace kestrin {

// The pictures are drawn by draw_icons.cpp; the PNG files it wrote are compiled in as resources.

QIcon ActionImage(int index) {
  if (index < 0 || index >= kActionImageCount) return {};
  QIcon icon;
  for (int size : {16, 32}) {
    icon.addFile(QStringLiteral(":/kestrin/icons/action-%1-%2.png")
                     .arg(index, 2, 10, QLatin1Char('0'))
                     .arg(size),
                 QSize(size, size));
  }
  return icon;
}

QIcon WindowIcon() {
  QIcon icon;
  for (int size : {32, 64, 128})
    icon.addFile(QStringLiteral(":/kestrin/icons/kestrin-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace kestrin
