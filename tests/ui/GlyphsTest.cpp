// New letters in the window: Import Glyphs with its preview and its one undo
// step, Fit Width and Fit All Widths, BDF from Save All To Bitmap, and the
// text palettes of Palette > Load and Save.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <functional>

#include "FormFixture.h"
#include "faces/GlyphImport.h"
#include "ui/glyphs/ImportGlyphsDialog.h"
#include "ui/preview/TextPreviewWindow.h"

namespace kestrin::test {
namespace {

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class GlyphsTest : public FormTest {
 protected:
  void Trigger(const char* action) { form->Action(QString::fromLatin1(action))->trigger(); }

  std::string LastMessage() const {
    auto messages = script.Messages();
    return messages.empty() ? std::string() : messages.back().toStdString();
  }

  // Opens Import Glyphs and runs use on the dialog while it is shown; the
  // dialog is cancelled afterwards unless use closed it.
  void ImportGlyphs(const std::function<void(ImportGlyphsDialog&)>& use) {
    bool ran = false;
    QTimer::singleShot(0, form.get(), [&] {
      auto* dialog = form->findChild<ImportGlyphsDialog*>();
      if (!dialog) return;
      ran = true;
      use(*dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    Trigger("EditImportGlyphsAction");
    EXPECT_TRUE(ran) << "the dialog was not shown";
  }

  static QPushButton* Ok(ImportGlyphsDialog& d) { return d.Buttons->button(QDialogButtonBox::Ok); }

  QString UndoText() { return form->Document().History().undoText(); }

  // The Text Preview, once View > Text Preview has opened it.
  TextPreviewWindow* Preview() const {
    auto* preview = form->findChild<TextPreviewWindow*>();
    EXPECT_NE(preview, nullptr);
    return preview;
  }
};

// The colour the preview must show for cell i's pixel (x, y): the cell drawn
// three times over, 16 a row, 28 x 40 pixels apart from (2, 2).
QRgb PreviewPixel(const QImage& picture, int i, int x, int y) {
  return picture.pixel(2 + 28 * (i % 16) + 3 * x + 1, 2 + 40 * (i / 16) + 3 * y + 1) & 0xFFFFFF;
}

TEST_F(GlyphsTest, ImportGlyphsShowsTheCellsAndBringsThemInAsOneStep) {
  Open();
  Prepare([](FontDocument& d) {
    for (int c = 0; c < kCharCount; ++c) d.FontData[1][c].Width = static_cast<std::uint8_t>(c % 9);
    d.Palette[0] = MakeColor(250, 250, 240);
    d.Palette[3] = MakeColor(20, 30, 200);
  });
  Click(Sq1(), Qt::LeftButton, {8, 8});
  const auto before = FontBytes();
  const std::string table = dir.file("polish.tbl");
  const std::string text = "81=\xC4\x85\n88=\xC5\x82\n";
  WriteBytes(table, std::vector<std::uint8_t>(text.begin(), text.end()));
  Trigger("ViewTextPreviewAction");
  Preview()->LoadTable(QString::fromStdString(table));

  // What the glyphs must be: DejaVu Sans at 10 pixels on row 10, ink 3,
  // fitted with a gap of 2.
  GlyphSettings settings;
  settings.size = 10;
  settings.baseline = 10;
  settings.ink = 3;
  settings.gap = 2;
  FaceFile face(kDejaVuSans);
  const GlyphImport expected = RenderGlyphs(face, {{U'\u0105', 0x81}, {U'\u0142', 0x88}}, settings);
  ASSERT_EQ(expected.glyphs.size(), 2u);

  ImportGlyphs([&](ImportGlyphsDialog& d) {
    EXPECT_FALSE(Ok(d)->isEnabled());
    EXPECT_EQ(d.Problem->text(), "Choose a font file.");
    EXPECT_TRUE(d.TableCheck->isEnabled() && d.TableCheck->isChecked());
    // Browse starts in the system's font folder.
    script.ChooseFile(QString::fromLatin1(kDejaVuSans));
    d.BrowseButton->click();
    ASSERT_FALSE(script.asked.empty());
    EXPECT_EQ(script.asked.back().name, "OpenFaceDialog");
#ifdef Q_OS_LINUX
    EXPECT_EQ(script.asked.back().initial, "/usr/share/fonts/");
#else
    EXPECT_EQ(script.asked.back().initial,
              QStandardPaths::standardLocations(QStandardPaths::FontsLocation).value(0) + "/");
#endif
    EXPECT_EQ(d.FaceEdit->text(), kDejaVuSans);
    d.SizeSpin->setValue(10);
    d.BaselineSpin->setValue(10);
    d.InkSpin->setValue(3);
    d.GapSpin->setValue(2);

    // A letter the table has no code for stands in the way, named.
    d.CharactersEdit->setText(QStringLiteral("\u0105\u017C"));
    EXPECT_FALSE(d.Ready());
    EXPECT_FALSE(Ok(d)->isEnabled());
    EXPECT_EQ(d.Problem->text(), QStringLiteral("The table has no code for \u017C (U+017C)."));
    // Without the table, Windows-1252 has none for either.
    d.TableCheck->setChecked(false);
    EXPECT_TRUE(
        d.Problem->text().startsWith(QStringLiteral("Windows-1252 has no code for \u0105")));
    d.TableCheck->setChecked(true);

    d.CharactersEdit->setText(QStringLiteral("\u0105\u0142"));
    ASSERT_TRUE(d.Ready()) << d.Problem->text().toStdString();
    EXPECT_TRUE(Ok(d)->isEnabled());
    EXPECT_EQ(d.Problem->text(), "2 chars to bring in.");
    ASSERT_EQ(d.Glyphs().size(), 2u);
    const QImage picture = d.Cells->pixmap().toImage();
    EXPECT_EQ(Differences(picture.convertToFormat(QImage::Format_RGB32),
                          d.CellsPicture().convertToFormat(QImage::Format_RGB32)),
              0);
    for (int i = 0; i < 2; ++i) {
      const ImportedGlyph& want = expected.glyphs[static_cast<std::size_t>(i)];
      EXPECT_EQ(d.Glyphs()[static_cast<std::size_t>(i)].record, want.record) << i;
      int wrong = 0;
      for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x)
          wrong += PreviewPixel(picture, i, x, y) != Shown(want.record.Pixels[8 * y + x]);
      EXPECT_EQ(wrong, 0) << i;
      // The width's bar under the cell: 3 pixels a column.
      const int barY = 2 + 3 * 12 + 1;
      const int x0 = 2 + 28 * i;
      EXPECT_EQ(picture.pixel(x0 + 3 * want.record.Width - 1, barY) & 0xFFFFFF, 0xFF0000u);
      EXPECT_NE(picture.pixel(x0 + 3 * want.record.Width, barY) & 0xFFFFFF, 0xFF0000u);
    }
    Ok(d)->click();
  });

  auto after = std::make_unique<FontDocument>(Doc());
  EXPECT_EQ(after->FontData[1][0x81], expected.glyphs[0].record);
  EXPECT_EQ(after->FontData[1][0x88], expected.glyphs[1].record);
  // The whole import is one step.
  EXPECT_EQ(UndoText(), "Import Glyphs");
  EXPECT_EQ(form->Document().History().count(), 1);
  Trigger("EditUndoAction");
  EXPECT_EQ(FontBytes(), before);
  EXPECT_FALSE(Modified());
  Trigger("EditRedoAction");
  EXPECT_TRUE(Doc() == *after);

  // The next time the dialog offers the same choices; Cancel changes nothing.
  ImportGlyphs([&](ImportGlyphsDialog& d) {
    EXPECT_EQ(d.FaceEdit->text(), kDejaVuSans);
    EXPECT_EQ(d.CharactersEdit->text(), QStringLiteral("\u0105\u0142"));
    EXPECT_EQ(d.SizeSpin->value(), 10);
    EXPECT_EQ(d.GapSpin->value(), 2);
    EXPECT_TRUE(d.Ready());
    d.AdvanceRadio->setChecked(true);
    EXPECT_FALSE(d.GapSpin->isEnabled());
  });
  EXPECT_TRUE(Doc() == *after);
  EXPECT_EQ(form->Document().History().count(), 1);
  // The dialog offers the advance again.
  ImportGlyphs([](ImportGlyphsDialog& d) { EXPECT_TRUE(d.AdvanceRadio->isChecked()); });
}

TEST_F(GlyphsTest, AFontFileThatCannotBeReadOrLacksAGlyphCannotBeAccepted) {
  Open();
  const std::string notes = dir.file("notes.ttf");
  WriteBytes(notes, {'n', 'o'});
  ImportGlyphs([&](ImportGlyphsDialog& d) {
    d.CharactersEdit->setText(QStringLiteral("A"));
    d.FaceEdit->setText(QString::fromStdString(notes));
    EXPECT_FALSE(d.Ready());
    EXPECT_TRUE(d.Problem->text().startsWith(QString::fromStdString(notes + ": not a font file")))
        << d.Problem->text().toStdString();
    d.FaceEdit->setText(QString::fromLatin1(kDejaVuSans));
    EXPECT_TRUE(d.Ready());
    EXPECT_FALSE(d.TableCheck->isEnabled());  // no Text Preview, no table
    d.CharactersEdit->setText(QStringLiteral("A\u0081"));
    EXPECT_FALSE(Ok(d)->isEnabled());
    EXPECT_EQ(d.Problem->text(), QStringLiteral("The font file has no glyph for \u0081 (U+0081)."));
    d.CharactersEdit->setText(QStringLiteral("iW"));  // W is wider than the cell at 12 pixels
    EXPECT_TRUE(Ok(d)->isEnabled());
    EXPECT_EQ(d.Problem->text(), "2 chars to bring in; cut by the cell: W (U+0057).");
    // The OK button of a dialog whose choices stand in the way does nothing.
    d.CharactersEdit->clear();
    Ok(d)->click();
    EXPECT_TRUE(d.isVisible());
  });
  EXPECT_EQ(form->Document().History().count(), 0);
}

TEST_F(GlyphsTest, FitWidthAndFitAllWidthsAreOneStepEach) {
  Open();
  Prepare([](FontDocument& d) {
    for (auto& f : d.FontData)
      for (CharRecord& r : f) r = CharRecord{};
    d.FontData[0]['i'].Pixels[8 * 5 + 2] = 1;  // fits to 4
    d.FontData[0]['i'].Width = 7;
    d.FontData[0]['m'].Pixels[8 * 9 + 6] = 2;  // fits to 8
    d.FontData[0][' '].Width = 3;              // no ink: kept
    d.FontData[1]['i'] = d.FontData[0]['i'];
  });
  const auto before = FontBytes();
  form->SelectChar('i');
  Trigger("EditFitWidthAction");
  EXPECT_EQ(Fonts()[0]['i'].Width, 4);
  EXPECT_EQ(UndoText(), "Fit Width");
  Trigger("EditFitWidthAction");  // fitted already: no step
  form->SelectChar(' ');
  Trigger("EditFitWidthAction");  // no ink: no step
  EXPECT_EQ(form->Document().History().count(), 1);

  Trigger("EditFitAllWidthsAction");
  EXPECT_EQ(UndoText(), "Fit All Widths");
  EXPECT_EQ(form->Document().History().count(), 2);
  EXPECT_EQ(Fonts()[0]['m'].Width, 8);
  EXPECT_EQ(Fonts()[0][' '].Width, 3);
  EXPECT_EQ(Fonts()[1]['i'].Width, 7);  // another font
  Trigger("EditUndoAction");
  EXPECT_EQ(Fonts()[0]['m'].Width, 0);
  EXPECT_EQ(Fonts()[0]['i'].Width, 4);
  Trigger("EditUndoAction");
  EXPECT_EQ(FontBytes(), before);
}

TEST_F(GlyphsTest, SaveAllToBitmapWritesABdfFontThroughThePreviewsTable) {
  const std::string fontPath = WriteFont("work.kft");
  Open({fontPath});
  Prepare([](FontDocument& d) {
    for (auto& f : d.FontData)
      for (CharRecord& r : f)
        for (auto& p : r.Pixels) p &= 3;
    d.FontData[0]['A'].Pixels[0] = 3;
    d.FontData[0]['A'].Width = 6;
    d.FontData[1][0x20].Pixels[5] = 4;
  });
  const std::string bdf = dir.file("work.bdf");
  script.ChooseFile(QString::fromStdString(dir.file("work")), "BDF fonts (*.bdf)");
  Trigger("EditSaveAllToBitmap");
  ASSERT_FALSE(script.asked.empty());
  EXPECT_EQ(script.asked.back().name, "SaveAllDialog");
  EXPECT_EQ(script.asked.back().initial, QString::fromStdString(dir.file("work.bmp")));
  auto bytes = ReadBytes(bdf);
  std::string text(bytes.begin(), bytes.end());
  EXPECT_TRUE(text.starts_with("STARTFONT 2.3\n")) << text.substr(0, 40);
  EXPECT_NE(text.find("ENCODING 65\nSWIDTH 480 0\nDWIDTH 6 0\nBBX 8 12 0 -3\nBITMAP\n"),
            std::string::npos);

  // With a table in the Text Preview its characters name the chars.
  const std::string table = dir.file("game.tbl");
  WriteBytes(table, {'4', '1', '=', 'Z', '\n'});
  Trigger("ViewTextPreviewAction");
  Preview()->LoadTable(QString::fromStdString(table));
  script.ChooseFile(QString::fromStdString(bdf));
  Trigger("EditSaveAllToBitmap");
  EXPECT_EQ(script.asked.back().initial, QString::fromStdString(bdf));  // the type chosen last
  bytes = ReadBytes(bdf);
  text.assign(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("STARTCHAR uni005A\nENCODING 90\nSWIDTH 480 0\n"), std::string::npos);
  EXPECT_NE(text.find("ENCODING -1 66\n"), std::string::npos);

  // A value the BDF cannot hold refuses the file, naming the char.
  Click(Sq1(), Qt::LeftButton, {8, 8});
  std::filesystem::remove(bdf);
  script.ChooseFile(QString::fromStdString(bdf));
  Trigger("EditSaveAllToBitmap");
  EXPECT_EQ(LastMessage(), bdf +
                               ": char 0x20 has the pixel value 4 at column 5, row 0; a BDF "
                               "font of 2 bits a pixel holds the values 0 to 3.");
  EXPECT_FALSE(std::filesystem::exists(bdf));
  EXPECT_FALSE(Modified());
}

TEST_F(GlyphsTest, TextPalettesAreSavedAndLoadedAndAMalformedOneChangesNothing) {
  Open();
  PaletteColors colours;
  for (int i = 0; i < kPaletteSize; ++i)
    colours[static_cast<std::size_t>(i)] =
        MakeColor(static_cast<std::uint8_t>(i * 15), static_cast<std::uint8_t>(i * 3 + 1), 77);
  Prepare([&](FontDocument& d) { d.Palette = colours; });
  for (const auto& [filter, name] : {std::pair{"JASC-PAL Palette (*.pal)", "pal.pal"},
                                     std::pair{"GIMP Palette (*.gpl)", "pal.gpl"}}) {
    SCOPED_TRACE(name);
    script.ChooseFile(QString::fromStdString(dir.file("pal")), QString::fromLatin1(filter));
    Trigger("PaletteSaveAction");
    const auto bytes = ReadBytes(dir.file(name));
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_TRUE(text.starts_with(name == std::string("pal.pal") ? "JASC-PAL\r\n0100\r\n16\r\n"
                                                                : "GIMP Palette\n"));
    Prepare([](FontDocument& d) { d.Palette = kDefaultPalette; });
    script.ChooseFile(QString::fromStdString(dir.file(name)));
    Trigger("PaletteLoadAction");
    EXPECT_EQ(Colours(), colours);
    EXPECT_EQ(UndoText(), "Load Palette");
  }

  const std::string bad = dir.file("bad.gpl");
  const std::string text = "GIMP Palette\n1 2 3\n4 5 666\n";
  WriteBytes(bad, std::vector<std::uint8_t>(text.begin(), text.end()));
  Prepare([](FontDocument& d) { d.Palette = kDefaultPalette; });
  script.ChooseFile(QString::fromStdString(bad));
  Trigger("PaletteLoadAction");
  EXPECT_EQ(LastMessage(), bad + ": line 3: '666' is not a colour value from 0 to 255.");
  EXPECT_EQ(Colours(), kDefaultPalette);
  EXPECT_FALSE(Modified());
}

}  // namespace
}  // namespace kestrin::test
