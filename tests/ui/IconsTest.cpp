// The pictures of the image list and the window icon: present, drawn at both sizes, not blank,
// and all different. Needs the QGuiApplication that the GUI tests make before the first test.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <vector>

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

}  // namespace
}  // namespace kestrin
