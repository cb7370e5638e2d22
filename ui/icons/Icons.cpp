#include "ui/icons/Icons.h"

#include <png.h>

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace kestrin {

namespace {

// One of our PNG resources, read by libpng. The toolkit's reader looks
// through the image format plugins for one that reads PNG before it reads
// one itself, which at start-up costs more than reading the pictures.
QImage ReadPng(const QString& path) {
  const QByteArray bytes = QResource(path).uncompressedData();
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.constData(),
                                        static_cast<std::size_t>(bytes.size())))
    return {};
  png.format = PNG_FORMAT_RGBA;  // the bytes of QImage::Format_RGBA8888
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_RGBA8888);
  if (image.isNull()) {
    png_image_free(&png);
    return {};
  }
  // On failure libpng frees what it holds itself.
  if (!png_image_finish_read(&png, nullptr, image.bits(),
                             static_cast<png_int_32>(image.bytesPerLine()), nullptr))
    return {};
  return image;
}

// An icon made of our PNGs, one a size, each read only when first shown: the
// pictures for screens of twice the density, and the menus' pictures, cost
// nothing at start-up.
class PngIconEngine : public QIconEngine {
 public:
  explicit PngIconEngine(std::vector<std::pair<int, QString>> files) : files_(std::move(files)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const QPixmap picture = Picture(size);
    return mode == QIcon::Disabled ? Disabled(picture) : picture;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = Best(size).first;
    return side > size.width() || side > size.height() ? size.boundedTo(QSize(side, side))
                                                       : QSize(side, side);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const auto& file : files_) sizes.append(QSize(file.first, file.first));
    return sizes;
  }

  QIconEngine* clone() const override { return new PngIconEngine(*this); }
  QString key() const override { return QStringLiteral("KestrinPng"); }

 private:
  QPixmap Picture(const QSize& size) {
    const auto& [side, path] = Best(size);
    auto [it, fresh] = read_.try_emplace(side);
    if (fresh) it->second = QPixmap::fromImage(ReadPng(path));
    // Never larger than asked for.
    if (side > size.width() || side > size.height())
      return it->second.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return it->second;
  }

  // A disabled action's picture (Undo with nothing to undo): grey and faint,
  // as the toolkit draws its own.
  static QPixmap Disabled(const QPixmap& picture) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const int grey = 128 + qGray(line[x]) / 2;
        line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
      }
    }
    return QPixmap::fromImage(image);
  }

  // The exact size, else the smallest larger one, else the largest.
  const std::pair<int, QString>& Best(const QSize& size) const {
    const int want = std::min(size.width(), size.height());
    const std::pair<int, QString>* best = nullptr;
    for (const auto& file : files_)
      if (file.first >= want && (!best || file.first < best->first)) best = &file;
    if (!best)
      for (const auto& file : files_)
        if (!best || file.first > best->first) best = &file;
    return *best;
  }

  std::vector<std::pair<int, QString>> files_;  // side and resource path, at least one
  std::map<int, QPixmap> read_;
};

QIcon PngIcon(std::vector<std::pair<int, QString>> files) {
  return QIcon(new PngIconEngine(std::move(files)));
}

}  // namespace

// The pictures are drawn by draw_icons.cpp; the PNG files it wrote are compiled in as resources.

QIcon ActionImage(int index) {
  if (index < 0 || index >= kActionImageCount) return {};
  std::vector<std::pair<int, QString>> files;
  for (int size : {16, 32})
    files.emplace_back(size, QStringLiteral(":/kestrin/icons/action-%1-%2.png")
                                 .arg(index, 2, 10, QLatin1Char('0'))
                                 .arg(size));
  return PngIcon(std::move(files));
}

QIcon WindowIcon() {
  std::vector<std::pair<int, QString>> files;
  for (int size : {32, 64, 128})
    files.emplace_back(size, QStringLiteral(":/kestrin/icons/kestrin-%1.png").arg(size));
  return PngIcon(std::move(files));
}

}  // namespace kestrin
