// Chars, fonts and palettes going out to pictures, the clipboard and palette
// files and coming back, through the real window with scripted dialogs.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "FormFixture.h"
#include "palette/PaletteFile.h"

namespace kestrin::test {
namespace {

using kestrin::testing::Asked;

// Sixteen colours far enough apart that each is its own nearest entry.
void DistinctPalette(PaletteColors& palette) {
  for (int i = 0; i < kPaletteSize; ++i)
    palette[static_cast<std::size_t>(i)] =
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
  Open();
  Prepare([](FontDocument& d) {
    DistinctPalette(d.Palette);
    PaintSample(d.FontData[0][65]);
    d.FontData[2][200].Width = 1;
  });
  form->SelectChar(65);
  Trigger("EditCopyToBitmapAction");
  EXPECT_EQ(Title().toStdString(), "Kestrin Font Editor");  // copying changes nothing
  EXPECT_FALSE(Modified());

  // The clipboard holds the editor's char as a BMP and a PNG of the same picture.
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(mime->hasFormat("image/bmp"));
  const QByteArray bmp = mime->data("image/bmp");
  ASSERT_EQ(bmp.size(), 1174);
  EXPECT_EQ(bmp.left(2), QByteArray("BM"));
  // The same bytes as Save To Bitmap writes.
  script.ChooseFile(QString::fromStdString(dir.file("saved.bmp")));
  Trigger("EditSaveToBitmapAction");
  const auto saved = ReadBytes(dir.file("saved.bmp"));
  ASSERT_EQ(saved.size(), 1174u);
  EXPECT_EQ(std::memcmp(bmp.constData(), saved.data(), saved.size()), 0);
  // Bottom row first: the last 8 bytes are the char's top row.
  EXPECT_EQ(std::memcmp(bmp.constData() + 1174 - 8, Fonts()[0][65].Pixels, 8), 0);
  EXPECT_EQ(std::memcmp(bmp.constData() + 1078, Fonts()[0][65].Pixels + 88, 8), 0);
  QImage png;
  ASSERT_TRUE(png.loadFromData(mime->data("image/png"), "PNG"));
  EXPECT_EQ(png.size(), QSize(8, 12));
  const TColor shown = Colours()[Fonts()[0][65].Pixels[1]];
  EXPECT_EQ(png.pixel(1, 0), qRgb(RedOf(shown), GreenOf(shown), BlueOf(shown)));

  Click(Sq2(), Qt::LeftButton, {8, 8});
  form->SelectChar(200);
  Trigger("EditPasteFromBitmapAction");
  EXPECT_EQ(Fonts()[2][200].Width, 8);
  EXPECT_TRUE(SamePixels(Fonts()[2][200], Fonts()[0][65]));
  EXPECT_EQ(Fonts()[2][199].Width, 0);  // neighbours untouched
  EXPECT_EQ(Fonts()[2][201].Width, 0);
  EXPECT_TRUE(Modified());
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

  form->SelectChar(10);
  Prepare([](FontDocument& d) { std::memset(d.FontData[0][10].Pixels, 9, kPixelCount); });
  Trigger("EditPasteFromBitmapAction");
  const CharRecord& r = Fonts()[0][10];
  EXPECT_EQ(r.Width, 8);
  EXPECT_EQ(r.Pixels[0], 2);
  EXPECT_EQ(r.Pixels[1], 3);
  EXPECT_EQ(r.Pixels[2], 1);
  EXPECT_EQ(r.Pixels[3], 0);
  EXPECT_EQ(r.Pixels[8 * 2 + 7], 0);
  for (int i = 8 * 3; i < kPixelCount; ++i) EXPECT_EQ(r.Pixels[i], 0) << i;  // not covered
  EXPECT_TRUE(Modified());
  EXPECT_TRUE(script.Messages().empty());
}

TEST_F(ExchangeTest, NothingToPasteOrAnEmptyFileChangesNothing) {
  Open();
  Prepare([](FontDocument& d) { PaintSample(d.FontData[0][0]); });
  const auto before = FontBytes();

  Trigger("EditPasteFromBitmapAction");
  EXPECT_EQ(LastMessage(), "The clipboard holds no picture.");

  const std::string empty = dir.file("empty.bmp");
  WriteBytes(empty, {});
  script.ChooseFile(QString::fromStdString(empty));
  Trigger("EditLoadFromBitmapAction");
  EXPECT_EQ(LastMessage(), "Invalid DIB.");

  EXPECT_EQ(FontBytes(), before);
  EXPECT_FALSE(Modified());
  EXPECT_EQ(Title().toStdString(), "Kestrin Font Editor");
}

TEST_F(ExchangeTest, SaveAndLoadOneCharAsABmpFile) {
  Open();
  Prepare([](FontDocument& d) {
    DistinctPalette(d.Palette);
    PaintSample(d.FontData[0][5]);
  });
  form->SelectChar(5);
  const std::string path = dir.file("char.bmp");
  script.ChooseFile(QString::fromStdString(dir.file("char")));  // ".bmp" is added
  Trigger("EditSaveToBitmapAction");
  ASSERT_EQ(ReadBytes(path).size(), 1174u);
  EXPECT_FALSE(Modified());

  form->SelectChar(6);
  script.ChooseFile(QString::fromStdString(path));
  Trigger("EditLoadFromBitmapAction");
  EXPECT_EQ(Fonts()[0][6].Width, 8);
  EXPECT_TRUE(SamePixels(Fonts()[0][6], Fonts()[0][5]));
  EXPECT_TRUE(Modified());
  ASSERT_GE(script.asked.size(), 2u);
  EXPECT_EQ(script.asked[0].name, QStringLiteral("SaveBmpDialog"));
  EXPECT_EQ(script.asked[0].nameFilters, QStringList({"Bitmaps (*.bmp)", "PNG pictures (*.png)"}));
  EXPECT_EQ(script.asked[0].defaultExt, QStringLiteral("bmp"));
  EXPECT_TRUE(script.asked[0].confirmOverwrite);
  EXPECT_EQ(script.asked[1].name, QStringLiteral("OpenBmpDialog"));
  EXPECT_TRUE(script.asked[1].mustExist);
}

TEST_F(ExchangeTest, SaveAllThenLoadAllGivesBackEveryPixelValue) {
  const std::string fontPath = WriteFont("work.kft");
  Open({fontPath});
  Prepare([](FontDocument& d) {
    for (int c = 0; c < kCharCount; ++c)
      for (int i = 0; i < kPixelCount; ++i)
        d.FontData[1][c].Pixels[i] = static_cast<std::uint8_t>(c + i);  // every value 0..255
  });
  Click(Sq1(), Qt::LeftButton, {8, 8});
  auto fontBytes = [&](int font) {
    const std::uint8_t* first =
        FontDataBytes(Fonts()) + kFontBytes * static_cast<std::size_t>(font);
    return std::vector<std::uint8_t>(first, first + kFontBytes);
  };
  const auto font1 = fontBytes(1);

  script.ChooseFile(QString::fromStdString(dir.file("sheet.bmp")));
  Trigger("EditSaveAllToBitmap");
  // The dialog proposed the font file's name with ".bmp".
  ASSERT_FALSE(script.asked.empty());
  EXPECT_EQ(script.asked.back().initial, QString::fromStdString(dir.file("work.bmp")));
  ASSERT_EQ(ReadBytes(dir.file("sheet.bmp")).size(), 25654u);
  EXPECT_FALSE(Modified());

  Click(Sq2(), Qt::LeftButton, {8, 8});
  const auto widths2 = Fonts()[2][17].Width;
  script.ChooseFile(QString::fromStdString(dir.file("sheet.bmp")));
  Trigger("EditLoadAllFromBitmap");
  for (int c = 0; c < kCharCount; ++c)
    ASSERT_EQ(std::memcmp(Fonts()[2][c].Pixels, Fonts()[1][c].Pixels, kPixelCount), 0) << c;
  EXPECT_EQ(Fonts()[2][17].Width, widths2);  // widths are not in the sheet
  EXPECT_EQ(fontBytes(1), font1);
  EXPECT_TRUE(Modified());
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
  EXPECT_FALSE(Modified());
}

TEST_F(ExchangeTest, LoadAllTakesAColourSheetByPaletteColour) {
  Open();
  Prepare([](FontDocument& d) { DistinctPalette(d.Palette); });
  auto index = [](int x, int y) { return (x + 3 * y) % kPaletteSize; };
  Dib sheet;
  sheet.SetBitCount(24);
  sheet.SetWidth(128);
  sheet.SetHeight(192);
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 128; ++x) {
      const TColor c = Colours()[static_cast<std::size_t>(index(x, y))];
      std::uint8_t* p = sheet.ScanLine(y) + 3 * x;
      p[0] = BlueOf(c);
      p[1] = GreenOf(c);
      p[2] = RedOf(c);
    }
  const std::string path = dir.file("colour.bmp");
  sheet.SaveToFile(path);
  script.ChooseFile(QString::fromStdString(path));
  Trigger("EditLoadAllFromBitmap");
  ASSERT_TRUE(script.Messages().empty()) << LastMessage();
  for (int c = 0; c < kCharCount; ++c)
    for (int i = 0; i < kPixelCount; ++i)
      ASSERT_EQ(Fonts()[0][c].Pixels[i], index(8 * (c % 16) + i % 8, 12 * (c / 16) + i / 8)) << c;
  EXPECT_TRUE(Modified());

  // A colour the palette lacks refuses the sheet, naming it and the pixel.
  Trigger("EditUndoAction");
  sheet.ScanLine(101)[3 * 37] ^= 1;
  const TColor c = Colours()[static_cast<std::size_t>(index(37, 101))];
  sheet.SaveToFile(path);
  const auto before = FontBytes();
  script.ChooseFile(QString::fromStdString(path));
  Trigger("EditLoadAllFromBitmap");
  char colour[8];
  std::snprintf(colour, sizeof colour, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c) ^ 1);
  EXPECT_EQ(LastMessage(), path + ": pixel (37, 101) has colour " + colour +
                               ", which is none of the font's 16 colours; save the sheet with "
                               "indexed colours or with the font's palette.");
  EXPECT_EQ(FontBytes(), before);
  EXPECT_FALSE(Modified());
}

TEST_F(ExchangeTest, PaletteSavedWithTheGbaFilterAndLoadedBack) {
  Open();
  Prepare([](FontDocument& d) {
    d.Palette[0] = MakeColor(255, 255, 255);
    d.Palette[5] = MakeColor(13, 77, 250);
  });
  // The user picks "GBA Palette" in the save dialog.
  script.ChooseFile(QString::fromStdString(dir.file("pal")), "GBA Palette (*.rgb)");
  Trigger("PaletteSaveAction");
  EXPECT_EQ(ReadBytes(dir.file("pal.rgb")).size(), 32u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("pal.act")));
  ASSERT_EQ(script.asked.size(), 1u);  // nothing to replace: no question
  EXPECT_EQ(script.asked[0].name, QStringLiteral("SaveActDialog"));
  EXPECT_EQ(script.asked[0].nameFilters,
            QStringList({"Photoshop Palette (*.act)", "GBA Palette (*.rgb)",
                         "JASC-PAL Palette (*.pal)", "GIMP Palette (*.gpl)"}));
  EXPECT_EQ(script.asked[0].defaultExt, QStringLiteral("rgb"));
  EXPECT_FALSE(script.asked[0].confirmOverwrite);  // the program asks itself
  EXPECT_FALSE(Modified());

  Prepare([](FontDocument& d) { d.Palette = kDefaultPalette; });
  script.ChooseFile(QString::fromStdString(dir.file("pal.rgb")));
  Trigger("PaletteLoadAction");
  EXPECT_EQ(Colours()[0], MakeColor(248, 248, 248));
  EXPECT_EQ(Colours()[5], MakeColor(8, 72, 248));
  // Both views and the strip show the loaded colours; the document is changed.
  EXPECT_EQ(At(PaletteImage(), 8, 5 * 16 + 8), qRgb(8, 72, 248) & 0xFFFFFFu);
  EXPECT_EQ(At(CharsImage(), 5, 5), qRgb(248, 248, 248) & 0xFFFFFFu);
  EXPECT_EQ(At(CharImage(), 100, 100), qRgb(248, 248, 248) & 0xFFFFFFu);
  EXPECT_EQ(Differences(Screen(PaletteImage()), ExpectedStrip()), 0);
  EXPECT_EQ(Title().toStdString(), "Kestrin Font Editor*");
  EXPECT_TRUE(Modified());
  EXPECT_TRUE(script.AllAnswered());
}

// The open dialog's first filter must let every kind of palette file through:
// its patterns, as the toolkit splits them (on spaces), match every name.
TEST_F(ExchangeTest, PaletteOpenFilterMatchesEveryFormat) {
  Open();
  script.CancelFile();
  Trigger("PaletteLoadAction");
  ASSERT_EQ(script.asked.size(), 1u);
  ASSERT_EQ(script.asked[0].nameFilters.size(), 4);
  const QString filter = script.asked[0].nameFilters[0];
  const qsizetype open = filter.lastIndexOf(u'('), close = filter.lastIndexOf(u')');
  ASSERT_TRUE(open >= 0 && close > open) << filter.toStdString();
  const QStringList patterns =
      filter.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
  for (const char* name : {"colours.act", "colours.rgb", "colours.pal", "colours.gpl"}) {
    bool matched = false;
    for (const QString& pattern : patterns)
      matched =
          matched ||
          QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive).match(name).hasMatch();
    EXPECT_TRUE(matched) << name << " under " << filter.toStdString();
  }
  EXPECT_TRUE(script.asked[0].mustExist);
}

// The filter decides the extension; the program asks once, about the file
// that will be written, whenever it exists.
TEST_F(ExchangeTest, SavePaletteAsksBeforeReplacingTheFileItWillWrite) {
  Open();
  const std::string act = dir.file("pal.act");
  WriteBytes(act, {1, 2, 3});
  const QString photoshop = QStringLiteral("Photoshop Palette (*.act)");
  const QString question = QStringLiteral("pal.act already exists.\nDo you want to replace it?");

  // A name with another extension, forced to the existing pal.act: No.
  script.ChooseFile(QString::fromStdString(dir.file("pal.rgb")), photoshop);
  script.Answer(QMessageBox::No);
  Trigger("PaletteSaveAction");
  EXPECT_EQ(ReadBytes(act), (std::vector<std::uint8_t>{1, 2, 3}));
  ASSERT_EQ(script.asked.size(), 2u);
  EXPECT_EQ(script.asked[1].kind, Asked::What::Message);
  EXPECT_EQ(script.asked[1].icon, QMessageBox::Question);
  EXPECT_EQ(script.asked[1].buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(script.asked[1].text, question);

  // The same, Yes: pal.act is replaced, no pal.rgb appears.
  script.ChooseFile(QString::fromStdString(dir.file("pal.rgb")), photoshop);
  script.Answer(QMessageBox::Yes);
  Trigger("PaletteSaveAction");
  EXPECT_EQ(ReadBytes(act).size(), 768u);
  EXPECT_FALSE(std::filesystem::exists(dir.file("pal.rgb")));

  // The existing file chosen by its own name: asked once, and kept on No.
  WriteBytes(act, {4, 5});
  const std::size_t before = script.asked.size();
  script.ChooseFile(QString::fromStdString(act), photoshop);
  script.Answer(QMessageBox::No);
  Trigger("PaletteSaveAction");
  ASSERT_EQ(script.asked.size(), before + 2);
  EXPECT_EQ(script.asked.back().text, question);
  EXPECT_EQ(ReadBytes(act), (std::vector<std::uint8_t>{4, 5}));
  EXPECT_TRUE(script.AllAnswered());
}

// The picture dialogs offer PNG beside BMP; the name's extension decides.
TEST_F(ExchangeTest, SheetAndCharGoThroughPngAsThroughBmp) {
  Open();
  Prepare([](FontDocument& d) {
    for (int c = 0; c < kCharCount; ++c)
      for (int i = 0; i < kPixelCount; ++i)
        d.FontData[0][c].Pixels[i] = static_cast<std::uint8_t>((c * 3 + i) % 256);
  });
  const auto before = FontBytes();
  // A bare name under the PNG filter becomes a .png file.
  script.ChooseFile(QString::fromStdString(dir.file("sheet")), "PNG pictures (*.png)");
  Trigger("EditSaveAllToBitmap");
  const auto png = ReadBytes(dir.file("sheet.png"));
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  Prepare([](FontDocument& d) {
    for (auto& record : d.FontData[0]) std::fill_n(record.Pixels, kPixelCount, 0);
  });
  script.ChooseFile(QString::fromStdString(dir.file("sheet.png")));
  Trigger("EditLoadAllFromBitmap");
  EXPECT_EQ(FontBytes(), before);

  // One char, saved as PNG and loaded into another char by colour.
  form->SelectChar(9);
  script.ChooseFile(QString::fromStdString(dir.file("char.png")));
  Trigger("EditSaveToBitmapAction");
  form->SelectChar(10);
  script.ChooseFile(QString::fromStdString(dir.file("char.png")));
  Trigger("EditLoadFromBitmapAction");
  for (int i = 0; i < kPixelCount; ++i) {
    const std::uint8_t value = Fonts()[0][9].Pixels[i];
    // Values of the same colour come back as the lowest index of that colour.
    EXPECT_EQ(Shown(Fonts()[0][10].Pixels[i]), Shown(value)) << i;
  }
  EXPECT_TRUE(script.AllAnswered());
}

}  // namespace
}  // namespace kestrin::test
