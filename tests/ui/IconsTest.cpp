// The pictures of the image list and the window icon: present, drawn at both sizes, not blank,
// and all different. Needs the QGuiApplication that the GUI tests make before the first test.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Utf8Path.h"
#include "ui/icons/Icons.h"

namespace kestrin {
namespace {

// The picture of the icon at the size given, as drawn (not enlarged or reduced).
QImage Drawn(const QIcon& icon, int size) {
  const QImage image = icon.pixmap(QSize(size, size)).toImage();
  return image.convertToFormat(QImage::Format_ARGB32);
}

int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) ++count;
  return count;
}

TEST(IconsTest, EveryActionImageIsDrawnAt16And32Pixels) {
  for (int index = 0; index < kActionImageCount; ++index) {
    SCOPED_TRACE(index);
    const QIcon icon = ActionImage(index);
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    for (int size : {16, 32}) {
      const QImage image = Drawn(icon, size);
      ASSERT_EQ(image.size(), QSize(size, size));
      // Something is drawn (the dotted floppy disk is the lightest, about a tenth at 32
      // pixels), and the background shows through around it.
      const int opaque = OpaquePixels(image);
      EXPECT_GT(opaque, size * size / 20) << "size " << size;
      EXPECT_LT(opaque, size * size) << "size " << size;
    }
  }
}

TEST(IconsTest, TheActionImagesAreAllDifferent) {
  for (int size : {16, 32}) {
    std::vector<QImage> images;
    for (int index = 0; index < kActionImageCount; ++index)
      images.push_back(Drawn(ActionImage(index), size));
    for (int a = 0; a < kActionImageCount; ++a)
      for (int b = a + 1; b < kActionImageCount; ++b)
        EXPECT_NE(images[a], images[b]) << a << " and " << b << " at " << size;
  }
}

TEST(IconsTest, The32PixelImagesAreNotThe16PixelOnesEnlarged) {
  for (int index = 0; index < kActionImageCount; ++index) {
    const QIcon icon = ActionImage(index);
    const QImage enlarged = Drawn(icon, 16).scaled(32, 32);
    EXPECT_NE(Drawn(icon, 32), enlarged) << index;
  }
}

// Redo is Undo turned the other way, as the arrow turning right is the one turning left.
TEST(IconsTest, PairedArrowsAreMirrorImages) {
  const int pairs[][2] = {{16, 17}, {20, 21}};
  for (const auto& pair : pairs) {
    for (int size : {16, 32}) {
      EXPECT_EQ(Drawn(ActionImage(pair[1]), size),
                Drawn(ActionImage(pair[0]), size).mirrored(true, false))
          << pair[0] << " and " << pair[1] << " at " << size;
    }
  }
}

// Each picture shows its PNG file pixel for pixel, as the toolkit's own
// reader takes it.
TEST(IconsTest, EveryPictureIsItsPngFileAsTheToolkitReadsIt) {
  const auto file = [](const QString& name) {
    return QImage(QStringLiteral(KESTRIN_SOURCE_DIR "/ui/icons/png/") + name, "png")
        .convertToFormat(QImage::Format_ARGB32);
  };
  for (int index = 0; index < kActionImageCount; ++index)
    for (int size : {16, 32}) {
      const QImage png =
          file(QStringLiteral("action-%1-%2.png").arg(index, 2, 10, QLatin1Char('0')).arg(size));
      ASSERT_FALSE(png.isNull()) << index;
      EXPECT_EQ(Drawn(ActionImage(index), size), png) << index << " at " << size;
    }
  for (int size : {32, 64, 128})
    EXPECT_EQ(Drawn(WindowIcon(), size), file(QStringLiteral("kestrin-%1.png").arg(size))) << size;
}

TEST(IconsTest, IndexesOutsideTheListGiveNoPicture) {
  EXPECT_TRUE(ActionImage(-1).isNull());
  EXPECT_TRUE(ActionImage(kActionImageCount).isNull());
}

TEST(IconsTest, TheWindowIconIsDrawnAt32Pixels) {
  const QIcon icon = WindowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  const QImage image = Drawn(icon, 32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  EXPECT_GT(OpaquePixels(image), 32 * 32 / 2);
}

// The Windows programs' icon file holds the window icon's PNG files byte for
// byte, one entry a size: redrawn pictures need the icon file written again
// (the target kestrin_icons_png writes both).
TEST(IconsTest, TheWindowsIconFileHoldsTheWindowIconAsDrawn) {
  const auto read = [](const std::string& path) {
    std::ifstream in(Utf8Path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string ico = read(KESTRIN_SOURCE_DIR "/packaging/windows/kestrin.ico");
  const auto number = [&](std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
      value = value << 8 | static_cast<std::uint8_t>(ico.at(at + static_cast<std::size_t>(i)));
    return value;
  };
  ASSERT_GE(ico.size(), 6u);
  EXPECT_EQ(number(0, 2), 0u);
  EXPECT_EQ(number(2, 2), 1u);  // an icon
  const std::vector<std::uint32_t> sizes = {32, 64, 128};
  ASSERT_EQ(number(4, 2), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    SCOPED_TRACE(sizes[i]);
    const std::size_t entry = 6 + 16 * i;
    EXPECT_EQ(number(entry, 1), sizes[i]);
    EXPECT_EQ(number(entry + 1, 1), sizes[i]);
    EXPECT_EQ(number(entry + 6, 2), 32u);  // bits a pixel
    const std::string png =
        read(KESTRIN_SOURCE_DIR "/ui/icons/png/kestrin-" + std::to_string(sizes[i]) + ".png");
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(number(entry + 8, 4), png.size());
    EXPECT_TRUE(ico.compare(number(entry + 12, 4), png.size(), png) == 0);
  }
}

}  // namespace
}  // namespace kestrin
