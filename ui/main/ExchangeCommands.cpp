// The exchange of one char or a whole font with pictures and the clipboard,
// and the palette files.
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstring>

#include "bitmap/CharPicture.h"
#include "bitmap/FontSheet.h"
#include "font/FontStore.h"
#include "palette/PaletteFile.h"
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
  const std::vector<std::uint8_t> bmp = CharDib->SaveToBytes();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ImageFromDib(*CharDib).save(&buffer, "PNG");

  auto* mime = new QMimeData;
  mime->setData(QStringLiteral("image/bmp"), QByteArray(reinterpret_cast<const char*>(bmp.data()),
                                                        static_cast<qsizetype>(bmp.size())));
  mime->setData(QStringLiteral("image/png"), png);
  QGuiApplication::clipboard()->setMimeData(mime);
}

void TMainForm::EditPasteFromBitmapActionExecute() {
  std::optional<Dib> picture = ClipboardPicture();
  if (!picture) throw std::runtime_error("The clipboard holds no picture.");
  CopyPictureIntoChar(*picture, *CharDib, CurrentChar());
  RedrawChars();
  RedrawChar();
  SetSaved(false);
}

void TMainForm::EditSaveToBitmapActionExecute() {
  if (!SaveBmpDialog.Execute(this)) return;
  CharDib->SaveToFile(LocalPath(SaveBmpDialog.FileName));
}

void TMainForm::EditLoadFromBitmapActionExecute() {
  if (!OpenBmpDialog.Execute(this)) return;
  Dib picture;
  picture.LoadFromFile(LocalPath(OpenBmpDialog.FileName));
  CopyPictureIntoChar(picture, *CharDib, CurrentChar());
  RedrawChars();
  RedrawChar();
  SetSaved(false);
}

void TMainForm::EditSaveAllToBitmapExecute() {
  // The font file's name with its last four characters, whatever they are,
  // turned into ".bmp".
  if (const QString name = DisplayPath(FontFileName); name.size() > 4)
    SaveBmpDialog.FileName = name.chopped(4) + QStringLiteral(".bmp");
  if (!SaveBmpDialog.Execute(this)) return;
  std::unique_ptr<Dib> sheet;
  TransferFontSheet(FontData[CurFont], sheet, SheetDirection::FontToSheet);
  sheet->SaveToFile(LocalPath(SaveBmpDialog.FileName));
}

void TMainForm::EditLoadAllFromBitmapExecute() {
  if (!OpenBmpDialog.Execute(this)) return;
  auto sheet = std::make_unique<Dib>();
  sheet->LoadFromFile(LocalPath(OpenBmpDialog.FileName));
  TransferFontSheet(FontData[CurFont], sheet, SheetDirection::SheetToFont);
  RedrawChars();
  RedrawChar();
  // The pixels changed, so the font has unsaved changes like after any edit.
  SetSaved(false);
}

void TMainForm::PaletteLoadActionExecute() {
  if (!OpenActDialog.Execute(this)) return;
  LoadPaletteFile(LocalPath(OpenActDialog.FileName));
  ApplyPalette();
  RedrawPalette();
}

void TMainForm::PaletteSaveActionExecute() {
  if (!SaveActDialog.Execute(this)) return;
  const PaletteFormat format =
      SaveActDialog.FilterIndex == 2 ? PaletteFormat::Gba : PaletteFormat::Photoshop;
  const QString chosen = SaveActDialog.FileName;
  const QString forced = DisplayPath(ForcePaletteExtension(LocalPath(chosen), format));
  // The dialog asked about the name it showed; a different existing file
  // that the filter's extension leads to is not replaced without asking.
  if (forced != chosen && QFileInfo::exists(forced) &&
      MessageDlg(QFileInfo(forced).fileName() +
                     QStringLiteral(" already exists.\nDo you want to replace it?"),
                 MsgDlgType::Confirmation, mbYes | mbNo, this) != ModalResult::Yes)
    return;
  SavePaletteFile(LocalPath(forced), format);
}

}  // namespace kestrin
