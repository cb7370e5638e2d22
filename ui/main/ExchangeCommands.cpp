#include "ui/main/ExchangeCommands.h"

#include <QBuffer>
#include <QClipboard>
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
#include "ops/FontExport.h"
#include "ops/SheetImport.h"
#include "palette/PaletteFile.h"
#include "platform/FileIo.h"
#include "ui/document/ScriptContext.h"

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

ExchangeCommands::ExchangeCommands(const CommandContext& context)
    : context_(context),
      // Pictures as BMP or PNG, chosen by the name's extension.
      OpenBmpDialog(
          "OpenBmpDialog", FileDialog::Kind::Open,
          {tr("Pictures (*.bmp *.png)"), tr("Bitmaps (*.bmp)"), tr("PNG pictures (*.png)")}, true,
          false),
      SaveBmpDialog("SaveBmpDialog", FileDialog::Kind::Save,
                    {tr("Bitmaps (*.bmp)"), tr("PNG pictures (*.png)")}, false, true),
      SaveAllDialog("SaveAllDialog", FileDialog::Kind::Save,
                    {tr("Bitmaps (*.bmp)"), tr("PNG pictures (*.png)"), tr("BDF fonts (*.bdf)")},
                    false, true),
      // The first filter lets every kind through; the name chooses the format.
      OpenActDialog("OpenActDialog", FileDialog::Kind::Open,
                    {tr("Palettes (*.act *.rgb *.pal *.gpl)"),
                     tr("Photoshop Palette / GBA Palette (*.act *.rgb)"),
                     tr("JASC-PAL Palette (*.pal)"), tr("GIMP Palette (*.gpl)")},
                    true, false),
      // The palette handler asks itself about the file it will write, whose
      // extension the chosen filter forces. The filters are in the order of
      // PaletteFormat.
      SaveActDialog("SaveActDialog", FileDialog::Kind::Save,
                    {tr("Photoshop Palette (*.act)"), tr("GBA Palette (*.rgb)"),
                     tr("JASC-PAL Palette (*.pal)"), tr("GIMP Palette (*.gpl)")},
                    false, false) {
  OpenBmpDialog.PreviewPictures = true;
  SaveBmpDialog.PreviewPictures = true;
  SaveAllDialog.PreviewPictures = true;
}

FileDialog* ExchangeCommands::Dialog(const QString& name) {
  for (FileDialog* dialog :
       {&OpenBmpDialog, &SaveBmpDialog, &SaveAllDialog, &OpenActDialog, &SaveActDialog})
    if (dialog->Name == name) return dialog;
  return nullptr;
}

void ExchangeCommands::EditCopyToBitmapActionExecute() {
  const Dib picture = CharDib(context_.CurrentChar(), context_.document.Palette());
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

void ExchangeCommands::EditPasteFromBitmapActionExecute() {
  std::optional<Dib> picture = ClipboardPicture();
  if (!picture) throw WindowError(tr("The clipboard holds no picture."));
  context_.EditCurrentChar(CharFromPicture(*picture, context_.document.Palette()),
                           tr("Paste From Bitmap", "undo step"));
}

void ExchangeCommands::EditSaveToBitmapActionExecute() {
  if (!SaveBmpDialog.Execute(context_.window)) return;
  SavePictureFile(CharDib(context_.CurrentChar(), context_.document.Palette()),
                  LocalPath(SaveBmpDialog.FileName));
}

void ExchangeCommands::EditLoadFromBitmapActionExecute() {
  if (!OpenBmpDialog.Execute(context_.window)) return;
  Dib picture;
  LoadPictureFile(picture, LocalPath(OpenBmpDialog.FileName));
  context_.EditCurrentChar(CharFromPicture(picture, context_.document.Palette()),
                           tr("Load From Bitmap", "undo step"));
}

void ExchangeCommands::EditSaveAllToBitmapExecute() {
  // The font file's name with its last four characters, whatever they are,
  // turned into the extension of the type chosen last.
  if (const QString name = DisplayPath(context_.document.FileName()); name.size() > 4)
    SaveAllDialog.FileName =
        name.chopped(4) + u'.' + FileDialog::DefaultSuffix(SaveAllDialog.SelectedFilter);
  if (!SaveAllDialog.Execute(context_.window)) return;
  const std::string path = LocalPath(SaveAllDialog.FileName);
  const Font& font = context_.document.Data().FontData[context_.state.CurFont];
  // A BDF font for bitmap-font editors, its characters through the table in
  // use when there is one; else the sheet.
  WriteFileAtomic(
      path, ExportFont({font, context_.document.Palette(), context_.script.Table(), path}).bytes);
}

void ExchangeCommands::EditLoadAllFromBitmapExecute() {
  if (!OpenBmpDialog.Execute(context_.window)) return;
  const std::string path = LocalPath(OpenBmpDialog.FileName);
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  const int current = context_.state.CurFont;
  std::unique_ptr<ImportedSheet> imported;
  try {
    imported = std::make_unique<ImportedSheet>(ImportSheet(
        {bytes, path, context_.document.Data().FontData[current], context_.document.Palette()}));
  } catch (const SheetColourError& e) {
    // Which sheet, since the pixel is named in it.
    throw std::runtime_error(path + ": " + e.what());
  }
  context_.document.EditFont(current, imported->font, tr("Load All From Bitmap", "undo step"));
}

void ExchangeCommands::PaletteLoadActionExecute() {
  if (!OpenActDialog.Execute(context_.window)) return;
  context_.document.EditPalette(
      LoadPaletteFile(LocalPath(OpenActDialog.FileName), context_.document.Palette()),
      tr("Load Palette", "undo step"));
}

void ExchangeCommands::PaletteSaveActionExecute() {
  if (!SaveActDialog.Execute(context_.window)) return;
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
          QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
          context_.window) != QMessageBox::Yes)
    return;
  SavePaletteFile(LocalPath(path), format, context_.document.Palette());
}

void ExchangeCommands::PaletteImageDblClick() {
  const std::size_t current = context_.state.CurColor % kPaletteSize;
  ColorDialog.Color = context_.document.Palette()[current];
  if (!ColorDialog.Execute(context_.window)) return;
  PaletteColors palette = context_.document.Palette();
  palette[current] = ColorDialog.Color;
  context_.document.EditPalette(palette, tr("Colour", "undo step"));
}

}  // namespace kestrin
