#include "ui/icons/Icons.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace kestrin {

namespace {

// Reads one of our PNGs as a PNG: left to guess, the toolkit would load every
// image format plugin at start-up to find out.
void AddPng(QIcon& icon, const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  icon.addPixmap(QPixmap::fromImage(reader.read()));
}

}  // namespace

// The pictures are drawn by draw_icons.cpp; the PNG files it wrote are compiled in as resources.

QIcon ActionImage(int index) {
  if (index < 0 || index >= kActionImageCount) return {};
  QIcon icon;
  for (int size : {16, 32}) {
    AddPng(icon, QStringLiteral(":/kestrin/icons/action-%1-%2.png")
                     .arg(index, 2, 10, QLatin1Char('0'))
                     .arg(size));
  }
  return icon;
}

QIcon WindowIcon() {
  QIcon icon;
  for (int size : {32, 64, 128})
    AddPng(icon, QStringLiteral(":/kestrin/icons/kestrin-%1.png").arg(size));
  return icon;
}

}  // namespace kestrin
