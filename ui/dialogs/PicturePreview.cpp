/*
 * Loads a picture file, scales it without blending to fit a square box, and shows it above a line
 * of text. Show drives this: it loads the file into a Dib and passes that to PreviewImage, which
 * takes its target size from FittedSize and then picks one source pixel for each target pixel. A
 * std::exception from loading ends in Show and becomes the text under an empty box.
 */
#include "ui/dialogs/PicturePreview.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "bitmap/Dib.h"
#include "bitmap/PictureFile.h"
#include "ui/dialogs/Dialogs.h"

namespace kestrin {

namespace {

// The size the picture takes in the box: a whole multiple where it fits,
// otherwise shrunk to the box's width or height.
QSize FittedSize(int width, int height, QSize box) {
  if (width <= box.width() && height <= box.height()) {
    // Integer division keeps the factor whole: 8 x 12 in 192 x 192 gives min(24, 16) = 16, so 128
    // x 192. Width and height must not be zero here.
    const int factor = std::max(1, std::min(box.width() / width, box.height() / height));
    return {width * factor, height * factor};
  }
  const auto w = static_cast<qint64>(width), h = static_cast<qint64>(height);
  // Compares the proportions by cross products, in 64 bits so that large sizes do not overflow.
  // For 400 x 100 in 192 x 192, 76800 >= 19200, so the width fills the box and the height becomes
  // 48. The lower bound of 1 keeps a very thin picture from vanishing.
  if (w * box.height() >= h * box.width())
    return {box.width(), static_cast<int>(std::max<qint64>(1, h * box.width() / w))};
  return {static_cast<int>(std::max<qint64>(1, w * box.height() / h)), box.height()};
}

}  // namespace

QImage PreviewImage(const Dib& dib, QSize box) {
  if (dib.Empty() || box.isEmpty()) return {};
  const QSize size = FittedSize(dib.Width(), dib.Height(), box);
  QImage image(size, QImage::Format_RGB32);
  const auto sourceW = static_cast<qint64>(dib.Width()),
             sourceH = static_cast<qint64>(dib.Height());
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Rounding down keeps sy below sourceH. With 12 rows drawn as 192, rows 0 to 15 read source
    // row 0 and row 16 reads row 1.
    const auto sy = static_cast<int>(y * sourceH / size.height());
    for (int x = 0; x < size.width(); ++x) {
      const RgbQuad c = dib.PixelColor(static_cast<int>(x * sourceW / size.width()), sy);
      line[x] = qRgb(c.Red, c.Green, c.Blue);
    }
  }
  return image;
}

PicturePreview::PicturePreview(QWidget* parent)
    : QWidget(parent), picture_(new QLabel(this)), info_(new QLabel(this)) {
  setObjectName(QStringLiteral("PicturePreview"));
  picture_->setObjectName(QStringLiteral("PreviewPicture"));
  picture_->setFixedSize(kBoxSide, kBoxSide);
  picture_->setAlignment(Qt::AlignCenter);
  info_->setObjectName(QStringLiteral("PreviewInfo"));
  info_->setFixedWidth(kBoxSide);
  info_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  info_->setWordWrap(true);  // an error names the file, which may be long
  info_->setTextFormat(Qt::PlainText);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture_);
  layout->addWidget(info_);
  layout->addStretch(1);
}

void PicturePreview::Show(const QString& path) {
  // Cleared before any return, so a failed load never leaves the previous picture beside the new
  // message.
  picture_->clear();
  info_->clear();
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  Dib dib;
  try {
    LoadPictureFile(dib, LocalPath(path));
  } catch (const std::exception& e) {
    info_->setText(QString::fromUtf8(e.what()));
    return;
  }
  picture_->setPixmap(QPixmap::fromImage(PreviewImage(dib, picture_->size())));
  //: The picture's width and height in pixels, and its bits per pixel.
  info_->setText(
      tr("%1 x %2, %3 bits per pixel").arg(dib.Width()).arg(dib.Height()).arg(dib.BitCount()));
}

}  // namespace kestrin
