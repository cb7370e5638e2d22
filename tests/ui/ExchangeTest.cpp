// Chars, fonts and palettes going out to pictures, the clipboard and palette
// files and coming back, through the real window with scripted dialogs.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstring>

#include "FormFixture.h"
#include "palette/PaletteFile.h"

namespace kestrin::test {
namespace {

using kestrin::testing::Asked;

// Sixteen colours far enough apart that each is its own nearest entry.
void DistinctPalette() {
  for (int i = 0; i < kPaletteSize; ++i)
    Palette[i] =
        MakeColor(static_cast<std::uint8_t>(i * 16 + 7), static_cast<std::uint8_t>(255 - i * 16),
                  static_cast<std::uint8_t>((i * 96) % 256));
}

class ExchangeTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    QGuiApplication::clipboard()->clear();
  }

  void Trigger(const char* action) { form->Action(QString::fromLatin1(action))->trigger(); }

  std::string LastMessage() const {
    auto messages = script.Messages();
    return messages.empty() ? std::string() : messages.back().toStdString();
  }

  // Pixel values 0..15 in a pattern that tells rows and columns apart.
  static void PaintSample(CharRecord& r) {
    r.Width = 3;
    for (int i = 0; i < kPixelCount; ++i)
      r.Pixels[i] = static_cast<std::uint8_t>((i * 5 + i / 8) % 16);
  }

  static bool SamePixels(const CharRecord& a, const CharRecord& b) {
    return std::memcmp(a.Pixels, b.Pixels, kPixelCount) == 0;
  }
};

TEST_F(ExchangeTest, CopiedCharPastesIntoAnotherCharAndFontWithWidthEight) {
  DistinctPalette();
  Open();
  PaintSample(FontData[0][65]);
  CurChar = 65;
  form->RedrawChars();
  form->RedrawChar();
  Trigger("EditCopyToBitmapAction");
  EXPECT_EQ(Title().toStdString(), "Kestrin Font Editor");  // copying changes nothing

  // The clipboard holds our exact char BMP and a PNG of the same picture.
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(mime->hasFormat("image/bmp"));
  const QByteArray bmp = mime->data("image/bmp");
  ASSERT_EQ(bmp.size(), 1174);
  EXPECT_EQ(bmp.left(2), QByteArray("BM"));
  const auto saved = CharDib->SaveToBytes();
  EXPECT_EQ(std::memcmp(bmp.constData(), saved.data(), saved.size()), 0);
  // Bottom row first: the last 8 bytes are the char's top row.
  EXPECT_EQ(std::memcmp(bmp.constData() + 1174 - 8, FontData[0][65].Pixels, 8), 0);
  EXPECT_EQ(std::memcmp(bmp.constData() + 1078, FontData[0][65].Pixels + 88, 8), 0);
  QImage png;
  ASSERT_TRUE(png.loadFromData(mime->data("image/png"), "PNG"));
  EXPECT_EQ(png.size(), QSize(8, 12));
  const TColor shown = Palette[FontData[0][65].Pixels[1]];
  EXPECT_EQ(png.pixel(1, 0), qRgb(RedOf(shown), GreenOf(shown), BlueOf(shown)));

  form->Sq2Click();
  CurChar = 200;
  FontData[2][200].Width = 1;
  Trigger("EditPasteFromBitmapAction");
  EXPECT_EQ(FontData[2][200].Width, 8);
  EXPECT_TRUE(SamePixels(FontData[2][200], FontData[0][65]));
  EXPECT_EQ(FontData[2][199].Width, 0);  // neighbours untouched
  EXPECT_EQ(FontData[2][201].Width, 0);
  EXPECT_FALSE(form->Saved);
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ExchangeTest, PngOnTheClipboardPastesByColour) {
  Open();
  QImage image(10, 3, QImage::Format_ARGB32);
  image.fill(qRgb(255, 255, 255));
  image.setPixel(0, 0, qRgb(255, 0, 0));      // red: value 2
  image.setPixel(1, 0, qRgb(216, 200, 208));  // the pinkish grey: value 3
  image.setPixel(2, 0, qRgb(0, 0, 0));        // black: the first black entry, 1
  image.setPixel(9, 2, qRgb(255, 0, 0));      // beyond column 7: cut off
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "PNG"));
  auto* mime = new QMimeData;
  mime->setData("image/png", png);
  QGuiApplication::clipboard()->setMimeData(mime);

  CurChar = 10;
  std::memset(FontData[0][10].Pixels, 9, kPixelCount);
  Trigger("EditPasteFromBitmapAction");
  const CharRecord& r = FontData[0][10];
  EXPECT_EQ(r.Width, 8);
  EXPECT_EQ(r.Pixels[0], 2);
  EXPECT_EQ(r.Pixels[1], 3);
  EXPECT_EQ(r.Pixels[2], 1);
  EXPECT_EQ(r.Pixels[3], 0);
  EXPECT_EQ(r.Pixels[8 * 2 + 7], 0);
  for (int i = 8 * 3; i < kPixelCount; ++i) EXPECT_EQ(r.Pixels[i], 0) << i;  // not covered
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ExchangeTest, NothingToPasteOrAnEmptyFileChangesNothing) {
  Open();
  PaintSample(FontData[0][0]);
  const auto before = FontBytes();

  Trigger("EditPasteFromBitmapAction");
  EXPECT_EQ(LastMessage(), "The clipboard holds no picture.");

  const std::string empty = dir.file("empty.bmp");
  WriteBytes(empty, {});
  script.ChooseFile(QString::fromStdString(empty));
  Trigger("EditLoadFromBitmapAction");
  EXPECT_EQ(LastMessage(), "Invalid DIB.");

  EXPECT_EQ(FontBytes(), before);
  EXPECT_TRUE(form->Saved);
  EXPECT_EQ(Title().toStdString(), "Kestrin Font Editor");
}

TEST_F(ExchangeTest, SaveAndLoadOneCharAsABmpFile) {
  DistinctPalette();
  Open();
  PaintSample(FontData[0][5]);
  CurChar = 5;
  form->RedrawChar();
  const std::string path = dir.file("char.bmp");
  script.ChooseFile(QString::fromStdString(dir.file("char")));  // ".bmp" is added
  Trigger("EditSaveToBitmapAction");
  ASSERT_EQ(ReadBytes(path).size(), 1174u);
  EXPECT_TRUE(form->Saved);

  CurChar = 6;
  script.ChooseFile(QString::fromStdString(path));
  Trigger("EditLoadFromBitmapAction");
  EXPECT_EQ(FontData[0][6].Width, 8);
  EXPECT_TRUE(SamePixels(FontData[0][6], FontData[0][5]));
  EXPECT_FALSE(form->Saved);
  ASSERT_GE(script.asked.size(), 2u);
  EXPECT_EQ(script.asked[0].name, QStringLiteral("SaveBmpDialog"));
  EXPECT_TRUE(script.asked[0].confirmOverwrite);
  EXPECT_EQ(script.asked[1].name, QStringLiteral("OpenBmpDialog"));
  EXPECT_TRUE(script.asked[1].mustExist);
}

TEST_F(ExchangeTest, SaveAllThenLoadAllGivesBackEveryPixelValue) {
  const std::string fontPath = WriteFont("work.kft");
  Open({fontPath});
  for (int c = 0; c < kCharCount; ++c)
    for (int i = 0; i < kPixelCount; ++i)
      FontData[1][c].Pixels[i] = static_cast<std::uint8_t>(c + i);  // every value 0..255
  form->Sq1Click();
  const auto font1 = std::vector<std::uint8_t>(reinterpret_cast<std::uint8_t*>(FontData[1]),
                                               reinterpret_cast<std::uint8_t*>(FontData[2]));

  script.ChooseFile(QString::fromStdString(dir.file("sheet.bmp")));
  Trigger("EditSaveAllToBitmap");
  // The dialog proposed the font file's name with ".bmp".
  ASSERT_FALSE(script.asked.empty());
  EXPECT_EQ(script.asked.back().initial, QString::fromStdString(dir.file("work.bmp")));
  ASSERT_EQ(ReadBytes(dir.file("sheet.bmp")).size(), 25654u);
  EXPECT_TRUE(form->Saved);

  form->Sq2Click();
  const auto widths2 = FontData[2][17].Width;
  script.ChooseFile(QString::fromStdString(dir.file("sheet.bmp")));
  Trigger("EditLoadAllFromBitmap");
  for (int c = 0; c < kCharCount; ++c)
    ASSERT_EQ(std::memcmp(FontData[2][c].Pixels, FontData[1][c].Pixels, kPixelCount), 0) << c;
  EXPECT_EQ(FontData[2][17].Width, widths2);  // widths are not in the sheet
  EXPECT_EQ(std::vector<std::uint8_t>(reinterpret_cast<std::uint8_t*>(FontData[1]),
                                      reinterpret_cast<std::uint8_t*>(FontData[2])),
            font1);
  EXPECT_FALSE(form->Saved);
  EXPECT_TRUE(Title().endsWith(QStringLiteral("[work.kft]*")));
}

TEST_F(ExchangeTest, LoadAllOfAShortSheetChangesNothing) {
  Open();
  // A 128 x 100 sheet: 8 bits per pixel but too few rows.
  Dib sheet;
  sheet.SetBitCount(8);
  sheet.SetWidth(128);
  sheet.SetHeight(100);
  sheet.Fill(7);
  const std::string path = dir.file("short.bmp");
  sheet.SaveToFile(path);
  const auto before = FontBytes();
  script.ChooseFile(QString::fromStdString(path));
  Trigger("EditLoadAllFromBitmap");
  EXPECT_EQ(LastMessage(), "Scanline index out of bounds (100)");
  EXPECT_EQ(FontBytes(), before);
  EXPECT_TRUE(form->Saved);
}

TEST_F(ExchangeTest, PaletteSavedWithTheGbaFilterAndLoadedBack) {
  Open();
  Palette[0] = MakeColor(255, 255, 255);
  Palette[5] = MakeColor(13, 77, 250);
  form->SaveActDialog.FilterIndex = 2;  // the user left "GBA Palette" selected
  script.ChooseFile(QString::fromStdString(dir.file("pal")));
  Trigger("PaletteSaveAction");
  EXPECT_EQ(ReadBytes(dir.file("pal.rgb")).size(), 32u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("pal.act")));

  ResetPalette();
  form->ApplyPalette();
  script.ChooseFile(QString::fromStdString(dir.file("pal.rgb")));
  Trigger("PaletteLoadAction");
  EXPECT_EQ(Palette[0], MakeColor(248, 248, 248));
  EXPECT_EQ(Palette[5], MakeColor(8, 72, 248));
  // Both views and the strip show the loaded colours; the title is untouched.
  EXPECT_EQ(At(form->PaletteImage, 8, 5 * 16 + 8), qRgb(8, 72, 248) & 0xFFFFFFu);
  EXPECT_EQ(At(form->CharsImage, 5, 5), qRgb(248, 248, 248) & 0xFFFFFFu);
  EXPECT_EQ(At(form->CharImage, 100, 100), qRgb(248, 248, 248) & 0xFFFFFFu);
  EXPECT_EQ(Title().toStdString(), "Kestrin Font Editor");
  EXPECT_TRUE(form->Saved);
}

TEST_F(ExchangeTest, ForcedExtensionAsksBeforeReplacingAnotherFile) {
  Open();
  const std::string other = dir.file("pal.act");
  WriteBytes(other, {1, 2, 3});
  form->SaveActDialog.FilterIndex = 1;
  script.ChooseFile(QString::fromStdString(dir.file("pal.rgb")));
  script.Answer(ModalResult::No);
  Trigger("PaletteSaveAction");
  EXPECT_EQ(ReadBytes(other), (std::vector<std::uint8_t>{1, 2, 3}));
  ASSERT_EQ(script.asked.size(), 2u);
  EXPECT_EQ(script.asked[1].type, MsgDlgType::Confirmation);
  EXPECT_TRUE(script.asked[1].text.contains(QStringLiteral("pal.act")));

  script.ChooseFile(QString::fromStdString(dir.file("pal.rgb")));
  script.Answer(ModalResult::Yes);
  Trigger("PaletteSaveAction");
  EXPECT_EQ(ReadBytes(other).size(), 768u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("pal.rgb")));
}

}  // namespace
}  // namespace kestrin::test
