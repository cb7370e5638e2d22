// File > Find Font In ROM: a ROM image of the test's own with glyphs planted
// at an offset it chooses, seen on the page pixel for pixel, scrolled by the
// keys, saved as a description that reads back, and its width table found.
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include "FormFixture.h"
#include "layout/LayoutDescription.h"
#include "layout/LayoutFont.h"
#include "platform/FileIo.h"
#include "ui/layout/FindFontWindow.h"

namespace kestrin::test {
namespace {

constexpr std::uint64_t kGlyphsAt = 0x1230;
constexpr std::uint64_t kTableAt = 0x4000;
constexpr int kPlanted = 256;

// Glyph g's ink reaches column Ink(g) - 1; every 9th is empty, as spaces are.
int Ink(int g) {
  return g % 9 == 0 ? 0 : 1 + g % 8;
}
std::uint8_t PlantedPixel(int g, int x, int y) {
  return static_cast<std::uint8_t>(x < Ink(g) ? 1 + (g * 3 + x * 5 + y * 7) % 15 : 0);
}

class FindFontTest : public FormTest {
 protected:
  // Noise, with 256 glyphs of 8 x 8 in gba-4bpp at kGlyphsAt (a tile is 8 rows
  // of 4 bytes, the left pixel of a byte in its low nibble) and, when asked,
  // their ink widths + 1 a byte each at kTableAt.
  std::string WriteRom(bool table) {
    std::vector<std::uint8_t> rom(0x8000);
    std::uint32_t seed = 7;
    for (auto& b : rom) b = static_cast<std::uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
    for (int g = 0; g < kPlanted; ++g)
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; x += 2)
          rom[kGlyphsAt + 32 * g + 4 * y + x / 2] =
              static_cast<std::uint8_t>(PlantedPixel(g, x, y) | PlantedPixel(g, x + 1, y) << 4);
    for (int g = 0; g < kPlanted; ++g)
      rom[kTableAt + g] = static_cast<std::uint8_t>(table ? Ink(g) + 1 : 0xEE - g);
    const std::string path = dir.file("found.gba");
    WriteBytes(path, rom);
    return path;
  }

  FindFontWindow& OpenWindow(const std::string& rom) {
    Open();
    form->Action(QStringLiteral("FileFindFontAction"))->trigger();
    window = form->findChild<FindFontWindow*>(QStringLiteral("FindFontWindow"));
    EXPECT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    script.ChooseFile(QString::fromStdString(rom));
    QTest::mouseClick(Part<QPushButton>("FindFontOpen"), Qt::LeftButton);
    return *window;
  }

  template <class Widget = QWidget>
  Widget* Part(const char* name) const {
    auto* control = window->findChild<Widget*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  void GoTo(const QString& hex) {
    auto* edit = Part<QLineEdit>("FindFontGoToEdit");
    edit->clear();
    QTest::keyClicks(edit, hex);
    QTest::keyClick(edit, Qt::Key_Return);
  }

  void Click(const char* button) { QTest::mouseClick(Part<QPushButton>(button), Qt::LeftButton); }

  // The page the test draws: 16 x 16 glyphs of 8 x 8, each pixel a 2 x 2
  // grey block, a pixel of grid round each glyph; glyph g is planted glyph
  // first + g.
  static QImage ExpectedPage(int first) {
    QImage page(16 * 17 + 1, 16 * 17 + 1, QImage::Format_RGB32);
    page.fill(0x3050A0);
    for (int g = 0; g < 256; ++g)
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const int grey = PlantedPixel(first + g, x / 2, y / 2) * 17;
          page.setPixel(1 + (g % 16) * 17 + x, 1 + (g / 16) * 17 + y, qRgb(grey, grey, grey));
        }
    return page;
  }

  FindFontWindow* window = nullptr;
};

TEST_F(FindFontTest, ThePageShowsThePlantedGlyphsPixelForPixel) {
  FindFontWindow& found = OpenWindow(WriteRom(false));
  EXPECT_EQ(found.BitOffset(), 0u);
  EXPECT_EQ(Part<QSpinBox>("FindFontStride")->value(), 32);  // gba-4bpp's natural size
  GoTo(QStringLiteral("0x1230"));
  EXPECT_EQ(found.BitOffset(), kGlyphsAt * 8);
  EXPECT_EQ(Part<QLabel>("FindFontOffset")->text(), "Offset: 0x1230");
  const QImage expected = ExpectedPage(0);
  ASSERT_EQ(found.Page().size(), expected.size());
  EXPECT_EQ(Differences(found.Page(), expected), 0);
  // What is on screen is that picture.
  EXPECT_EQ(Differences(Screen(Part("FindFontPage")), expected), 0);

  // Sixteen glyphs on, by the Down key: the planted glyphs from the second row.
  QTest::keyClick(Part("FindFontPage"), Qt::Key_Down);
  EXPECT_EQ(found.BitOffset(), (kGlyphsAt + 16 * 32) * 8);
  QImage shifted = ExpectedPage(16);
  // The last row reads past the planted glyphs: compare the rows before it.
  const QRect planted(0, 0, shifted.width(), 15 * 17);
  EXPECT_EQ(Differences(found.Page().copy(planted), shifted.copy(planted)), 0);

  // An offset past the end is refused, and the page stays.
  GoTo(QStringLiteral("8000"));
  EXPECT_EQ(found.BitOffset(), (kGlyphsAt + 16 * 32) * 8);
  ASSERT_FALSE(script.Messages().empty());
  EXPECT_EQ(script.Messages().back(),
            "The offset 0x8000 is past the end of the ROM image (32768 bytes).");
}

TEST_F(FindFontTest, KeysScrollByARowAGlyphAByteABitAndAPage) {
  FindFontWindow& found = OpenWindow(WriteRom(false));
  GoTo(QStringLiteral("1230"));
  QWidget* page = Part("FindFontPage");
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::int64_t bits;
  } tiles[] = {
      {Qt::Key_Down, {}, 16 * 32 * 8},
      {Qt::Key_Up, {}, -16 * 32 * 8},
      {Qt::Key_Right, {}, 32 * 8},
      {Qt::Key_Left, {}, -32 * 8},
      {Qt::Key_Right, Qt::ControlModifier, 8},
      {Qt::Key_Left, Qt::ControlModifier, -8},
      {Qt::Key_Right, Qt::ShiftModifier, 0},  // tiles start on a byte
      {Qt::Key_PageDown, {}, 256 * 32 * 8},
      {Qt::Key_PageUp, {}, -256 * 32 * 8},
  };
  for (const auto& k : tiles) {
    SCOPED_TRACE(QKeySequence(k.key | k.mods).toString().toStdString());
    const std::uint64_t before = found.BitOffset();
    QTest::keyClick(page, k.key, k.mods);
    EXPECT_EQ(static_cast<std::int64_t>(found.BitOffset() - before), k.bits);
  }
  EXPECT_FALSE(Part("FindFontBitKeys")->isEnabled());

  // A stream of bits may start inside a byte; its stride is its own.
  Part<QComboBox>("FindFontBpp")->setCurrentIndex(0);
  auto* codec = Part<QComboBox>("FindFontCodec");
  codec->setCurrentIndex(codec->findText(QStringLiteral("nds-1bpp")));
  EXPECT_EQ(Part<QSpinBox>("FindFontStride")->value(), 8);
  EXPECT_TRUE(Part("FindFontBitKeys")->isEnabled());
  QTest::keyClick(page, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(page, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(found.BitOffset(), kGlyphsAt * 8 + 2);
  EXPECT_EQ(Part<QLabel>("FindFontOffset")->text(), "Offset: 0x1230, bit 2");
  QTest::keyClick(page, Qt::Key_Down);
  EXPECT_EQ(found.BitOffset(), kGlyphsAt * 8 + 2 + 16 * 8 * 8);
  // Back to tiles: the glyphs start on the byte again.
  codec->setCurrentIndex(codec->findText(QStringLiteral("linear-1bpp")));
  Part<QComboBox>("FindFontTiles")->setCurrentIndex(1);
  EXPECT_EQ(found.BitOffset(), (kGlyphsAt + 16 * 8) * 8);

  // The start and the end hold.
  GoTo(QStringLiteral("10"));
  QTest::keyClick(page, Qt::Key_PageUp);
  EXPECT_EQ(found.BitOffset(), 0u);
  GoTo(QStringLiteral("7FF0"));
  QTest::keyClick(page, Qt::Key_PageDown);
  EXPECT_EQ(found.BitOffset(), 0x7FFFu * 8);
}

TEST_F(FindFontTest, UseThisOffsetSavesADescriptionThatReadsThePlantedFont) {
  OpenWindow(WriteRom(true));
  GoTo(QStringLiteral("1230"));
  Part<QSpinBox>("FindFontCount")->setValue(200);
  const std::string saved = dir.file("found.toml");
  script.ChooseFile(QString::fromStdString(saved));
  Click("FindFontUseOffset");
  ASSERT_TRUE(script.AllAnswered());
  EXPECT_EQ(script.asked.back().name, "SaveLayoutDialog");
  EXPECT_EQ(QDir::fromNativeSeparators(script.asked.back().initial),
            QDir::fromNativeSeparators(QString::fromStdString(dir.file("found.toml"))));

  const std::vector<std::uint8_t> bytes = ReadBytes(saved);
  const GameLayout layout =
      ReadLayoutDescription({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, saved);
  EXPECT_EQ(layout.name, "found");
  EXPECT_EQ(layout.minSize, 0x8000u);
  ASSERT_EQ(layout.fonts.size(), 1u);
  const FontLayout& font = layout.fonts[0];
  EXPECT_EQ(font.glyphs.at, kGlyphsAt);
  EXPECT_EQ(font.glyphs.stride, 32u);
  EXPECT_EQ(font.glyphs.codec, "gba-4bpp");
  EXPECT_EQ(font.count, 200);
  EXPECT_EQ(font.widths.form, WidthForm::None);
  const std::vector<std::uint8_t> rom = ReadBytes(dir.file("found.gba"));
  const LayoutFont chars = ReadLayoutFont(rom, font, 0);
  for (int g = 0; g < 200; ++g)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        ASSERT_EQ(chars.Glyph(g)[y * 8 + x], PlantedPixel(g, x, y)) << g << " " << x << " " << y;
}

TEST_F(FindFontTest, FindWidthsListsThePlantedTableFirstAndTheDescriptionTakesIt) {
  OpenWindow(WriteRom(true));
  GoTo(QStringLiteral("1230"));
  Click("FindFontFindWidths");
  auto* list = Part<QListWidget>("FindFontWidthsList");
  ASSERT_GE(list->count(), 1);
  EXPECT_EQ(list->item(0)->text(), "0x4000: 8 bits, ink width + 1: 100% (227 of 227)");
  EXPECT_EQ(list->currentRow(), 0);
  Click("FindFontUseTable");
  EXPECT_EQ(Part<QLabel>("FindFontTable")->text(),
            "Widths: widths = { form = \"table\", at = 0x4000, bits = 8 }");

  const std::string saved = dir.file("widths.toml");
  script.ChooseFile(QString::fromStdString(saved));
  Click("FindFontUseOffset");
  const std::vector<std::uint8_t> bytes = ReadBytes(saved);
  const FontLayout font =
      ReadLayoutDescription({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, saved)
          .fonts.at(0);
  EXPECT_EQ(font.widths.form, WidthForm::Table);
  EXPECT_EQ(font.widths.at, kTableAt);
  EXPECT_EQ(font.widths.bits, 8);

  // With the table gone, nothing is found, and a message says so.
  WriteRom(false);
  script.ChooseFile(QString::fromStdString(dir.file("found.gba")));
  Click("FindFontOpen");
  GoTo(QStringLiteral("1230"));
  Click("FindFontFindWidths");
  EXPECT_EQ(list->count(), 0);
  ASSERT_FALSE(script.Messages().empty());
  EXPECT_EQ(script.Messages().back(),
            "No width table found: no place holds the ink widths of these glyphs.");
}

TEST_F(FindFontTest, WhatCannotBeReadOrSavedIsRefusedWithAMessage) {
  OpenWindow(WriteRom(true));
  const auto last = [this] {
    return script.Messages().empty() ? QString() : script.Messages().back();
  };
  // 256 glyphs of 32 bytes from 0x7F00 run past the image's end.
  GoTo(QStringLiteral("7F00"));
  Click("FindFontFindWidths");
  EXPECT_EQ(last(),
            "The chars from this offset run past the end of the ROM image (32768 bytes): give "
            "fewer chars or an earlier offset.");
  // Glyph 0 of those planted has nothing drawn, so no ink widths.
  GoTo(QStringLiteral("1230"));
  Part<QSpinBox>("FindFontCount")->setValue(1);
  Click("FindFontFindWidths");
  EXPECT_EQ(last(),
            "These glyphs have no pixel other than 0: there are no ink widths to look for.");
  EXPECT_EQ(Part<QListWidget>("FindFontWidthsList")->count(), 0);

  // A glyph of 8 x 8 bits from the second bit of a byte reads 9 bytes.
  Part<QComboBox>("FindFontBpp")->setCurrentIndex(0);
  auto* codec = Part<QComboBox>("FindFontCodec");
  codec->setCurrentIndex(codec->findText(QStringLiteral("nds-1bpp")));
  QTest::keyClick(Part("FindFontPage"), Qt::Key_Right, Qt::ShiftModifier);
  Click("FindFontUseOffset");
  EXPECT_EQ(last(),
            "A glyph of this form from this bit reads 9 bytes, more than the stride: give a "
            "stride of at least 9.");
  EXPECT_EQ(script.asked.back().kind, testing::Asked::What::Error);
  // Given that stride, it is saved as its bits, one on from the codec's.
  Part<QSpinBox>("FindFontStride")->setValue(9);
  const std::string saved = dir.file("bits.toml");
  script.ChooseFile(QString::fromStdString(saved));
  Click("FindFontUseOffset");
  const std::vector<std::uint8_t> bytes = ReadBytes(saved);
  const FontLayout font =
      ReadLayoutDescription({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, saved)
          .fonts.at(0);
  EXPECT_EQ(font.glyphs.at, kGlyphsAt);
  EXPECT_EQ(font.glyphs.stride, 9u);
  EXPECT_EQ(font.glyphs.codec, "");
  EXPECT_EQ(font.glyphs.bits.planes, std::vector<std::uint32_t>{1});
}

TEST_F(FindFontTest, TheWindowIsOneAndGoesWithTheMainWindow) {
  OpenWindow(WriteRom(false));
  form->Action(QStringLiteral("FileFindFontAction"))->trigger();
  EXPECT_EQ(form->findChildren<FindFontWindow*>().size(), 1);
  EXPECT_TRUE(form->Action(QStringLiteral("FileFindFontAction"))->isEnabled());
  form->close();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace kestrin::test
