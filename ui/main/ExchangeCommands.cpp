// The exchange of one char or a whole font with pictures and the clipboard,
// and the palette files.
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "bitmap/CharPicture.h"
#include "bitmap/FontSheet.h"
#include "bitmap/PictureFile.h"
#include "faces/BdfWriter.h"
#include "palette/PaletteFile.h"
#include "platform/FileNames.h"
#include "ui/main/MainForm.h"

namespace kestrin {

namespace {

// The BMP types other programs put on the clipboard, ours first.
const char* const kBmpTypes[] = {"image/bmp", "image/x-bmp", "image/x-ms-bmp"};

// An 8-bit bitmap as the toolkit's picture, colour by colour.
QImage ImageFromDib(const Dib& dib) {
  QImage image(dib.Width(), dib.Height(), QImage::Format_Indexed8);
  QList<QRgb> table;
  for (const RgbQuad& c : dib.Colors()) table.append(qRgb(c.Red, c.Green, c.Blue));
  image.setColorTable(table);
  for (int y = 0; y < dib.Height(); ++y)
    std::memcpy(image.scanLine(y), dib.ScanLine(y), static_cast<std::size_t>(dib.Width()));
  return image;
}

// Any picture the toolkit hands over, as a 32-bit bitmap (blue, green, red,
// unused: the toolkit's RGB32 in memory).
Dib DibFromImage(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  Dib dib;
  dib.SetBitCount(32);
  dib.SetWidth(image.width());
  dib.SetHeight(image.height());
  for (int y = 0; y < dib.Height(); ++y)
    std::memcpy(dib.ScanLine(y), image.constScanLine(y), static_cast<std::size_t>(dib.Width()) * 4);
  return dib;
}

// The picture on the clipboard: BMP bytes through our reader, else whatever
// picture the toolkit can give; nothing when there is none.
std::optional<Dib> ClipboardPicture() {
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  if (!mime) return std::nullopt;
  for (const char* type : kBmpTypes) {
    if (!mime->hasFormat(QString::fromLatin1(type))) continue;
    const QByteArray data = mime->data(QString::fromLatin1(type));
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.data()),
                                              static_cast<std::size_t>(data.size()));
    Dib picture;
    // A BMP file starts with "BM"; without it the bytes are a bare DIB, as
    // Windows programs hand it over.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
      picture.LoadFromBytes(bytes);
    else
      picture.LoadFromClipboardData(bytes);
    return picture;
  }
  if (mime->hasImage()) {
    const QImage image = qvariant_cast<QImage>(mime->imageData());
    if (!image.isNull()) return DibFromImage(image);
  }
  // Any other picture type whose bytes the toolkit can decode (PNG, JPEG...).
  for (const QString& type : mime->formats()) {
    if (!type.startsWith(QStringLiteral("image/"))) continue;
    const QImage image = QImage::fromData(mime->data(type));
    if (!image.isNull()) return DibFromImage(image);
  }
  return std::nullopt;
}

}  // namespace

void TMainForm::EditCopyToBitmapActionExecute() {
  const Dib picture = CharDib(CurrentChar(), document_->Palette());
  const std::vector<std::uint8_t> bmp = picture.SaveToBytes();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  const bool encoded = ImageFromDib(picture).save(&buffer, "PNG") && !png.isEmpty();

  auto* mime = new QMimeData;
  mime->setData(QStringLiteral("image/bmp"), QByteArray(reinterpret_cast<const char*>(bmp.data()),
                                                        static_cast<qsizetype>(bmp.size())));
  // A PNG that could not be made is left out rather than offered empty.
  if (encoded) mime->setData(QStringLiteral("image/png"), png);
  QGuiApplication::clipboard()->setMimeData(mime);
}

void TMainForm::EditPasteFromBitmapActionExecute() {
  std::optional<Dib> picture = ClipboardPicture();
  if (!picture) throw WindowError(tr("The clipboard holds no picture."));
  EditCurrentChar(CharFromPicture(*picture, document_->Palette()),
                  tr("Paste From Bitmap", "undo step"));
}

void TMainForm::EditSaveToBitmapActionExecute() {
  if (!SaveBmpDialog.Execute(this)) return;
  SavePictureFile(CharDib(CurrentChar(), document_->Palette()), LocalPath(SaveBmpDialog.FileName));
}

void TMainForm::EditLoadFromBitmapActionExecute() {
  if (!OpenBmpDialog.Execute(this)) return;
  Dib picture;
  LoadPictureFile(picture, LocalPath(OpenBmpDialog.FileName));
  EditCurrentChar(CharFromPicture(picture, document_->Palette()),
                  tr("Load From Bitmap", "undo step"));
}

void TMainForm::EditSaveAllToBitmapExecute() {
  // The font file's name with its last four characters, whatever they are,
  // turned into the extension of the type chosen last.
  if (const QString name = DisplayPath(FontFileName); name.size() > 4)
    SaveAllDialog.FileName =
        name.chopped(4) + u'.' + FileDialog::DefaultSuffix(SaveAllDialog.SelectedFilter);
  if (!SaveAllDialog.Execute(this)) return;
  const std::string path = LocalPath(SaveAllDialog.FileName);
  // A BDF font for bitmap-font editors, its characters through the table in
  // use when there is one; else the sheet.
  if (EndsWithIgnoringCase(path, ".bdf")) {
    SaveBdfFile(path, document_->Data().FontData[CurFont], script_->Table());
    return;
  }
  auto copy = std::make_unique<FontDocument>(document_->Data());
  std::unique_ptr<Dib> sheet;
  TransferFontSheet(copy->FontData[CurFont], sheet, SheetDirection::FontToSheet,
                    document_->Palette());
  SavePictureFile(*sheet, path);
}

void TMainForm::EditLoadAllFromBitmapExecute() {
  if (!OpenBmpDialog.Execute(this)) return;
  auto sheet = std::make_unique<Dib>();
  LoadPictureFile(*sheet, LocalPath(OpenBmpDialog.FileName));
  // The sheet goes into a copy of the font, which becomes one undo step.
  auto copy = std::make_unique<FontDocument>(document_->Data());
  try {
    TransferFontSheet(copy->FontData[CurFont], sheet, SheetDirection::SheetToFont,
                      document_->Palette());
  } catch (const SheetColourError& e) {
    // Which sheet, since the pixel is named in it.
    throw std::runtime_error(LocalPath(OpenBmpDialog.FileName) + ": " + e.what());
  }
  document_->EditFont(CurFont, copy->FontData[CurFont], tr("Load All From Bitmap", "undo step"));
}

void TMainForm::PaletteLoadActionExecute() {
  if (!OpenActDialog.Execute(this)) return;
  document_->EditPalette(LoadPaletteFile(LocalPath(OpenActDialog.FileName), document_->Palette()),
                         tr("Load Palette", "undo step"));
}

void TMainForm::PaletteSaveActionExecute() {
  if (!SaveActDialog.Execute(this)) return;
  // The filters are in the order of the formats.
  const auto format = static_cast<PaletteFormat>(
      std::max<qsizetype>(0, SaveActDialog.NameFilters.indexOf(SaveActDialog.SelectedFilter)) + 1);
  const QString path =
      DisplayPath(ForcePaletteExtension(LocalPath(SaveActDialog.FileName), format));
  // The filter decides the extension, so the question is asked here, once,
  // about the file that will be written.
  if (QFileInfo::exists(path) &&
      MessageDlg(
          tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
          QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, this) != QMessageBox::Yes)
    return;
  SavePaletteFile(LocalPath(path), format, document_->Palette());
}

}  // namespace kestrin
