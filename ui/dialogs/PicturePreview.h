// Beside the file list of the picture dialogs: the current file as the
// program itself reads it, enlarged without smoothing, with its size and bits
// per pixel below it, or the reader's error for a file it cannot read.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

class QLabel;

namespace kestrin {

class Dib;

// The picture of dib as the preview shows it in a box of the given size:
// enlarged by the largest whole factor that fits, or shrunk to fit, keeping
// its proportions, when it is larger than the box. Every pixel is the colour
// of the nearest picture pixel (1, 4 and 8 bits through the colour table,
// 16, 24 and 32 bits by their channels), never a blend. Null for an empty dib.
QImage PreviewImage(const Dib& dib, QSize box);

class PicturePreview : public QWidget {
  Q_OBJECT

 public:
  // The box the picture is fitted into: a sheet (128 x 192) at its own size,
  // a char (8 x 12) 16 times.
  static constexpr int kBoxSide = 192;

  explicit PicturePreview(QWidget* parent = nullptr);

  // Reads the file at path with LoadPictureFile and shows it, with "<width> x
  // <height>, <bits> bits per pixel" below it; a file that cannot be read
  // shows no picture and the reader's message. An empty path, a folder or a
  // missing file clears both.
  void Show(const QString& path);

  const QLabel* PictureLabel() const { return picture_; }
  const QLabel* InfoLabel() const { return info_; }

 private:
  QLabel* picture_;
  QLabel* info_;
};

}  // namespace kestrin
