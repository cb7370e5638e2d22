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
#include <algorithm>
#include <cstdio>
#include <functional>

#include "FormFixture.h"
#include "faces/GlyphImport.h"
#include "faces/GlyphNotes.h"
#include "faces/GlyphPreview.h"
#include "faces/SizeFit.h"
#include "ui/document/ScriptContext.h"
#include "ui/glyphs/GlyphCells.h"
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
};

// Where the preview shows pixel (x, y) of pair i's new cell (of its base
// letter's, with base): cells four times over, 6 pairs a row, 84 x 64 pixels
// apart from (8, 8), the new cell 36 pixels right of the base letter's. One
// pixel into the block, clear of the baseline drawn over its top row.
QPoint PreviewPlace(int i, int x, int y, bool base = false) {
  return {8 + 84 * (i % 6) + (base ? 0 : 36) + 4 * x + 1, 8 + 64 * (i / 6) + 4 * y + 1};
}

// A letter of a 1-bit bitmap face: its box's offsets (BDF's BBX) and its
// rows, top first, "#" for a set pixel.
struct FaceGlyph {
  char32_t character;
  int xoff, yoff;
  std::vector<std::string> rows;
};

// ą and ł, drawn here: neither is in Windows-1252.
const FaceGlyph kFaceGlyphs[] = {
    {U'\u0105', 1, -2, {".###.", "....#", ".####", "#...#", ".####", "...#.", "....#"}},
    {U'\u0142', 0, 0, {".#..", ".#..", ".#..", ".##.", "##..", ".#..", ".#..", ".#..", ".###"}},
};

std::string BdfFace(const FaceGlyph (&glyphs)[2]) {
  std::string s =
      "STARTFONT 2.3\nFONT -Test-Test-Medium-R-Normal--12-120-75-75-P-60-ISO10646-1\n"
      "SIZE 12 75 75\nFONTBOUNDINGBOX 8 12 0 -3\nSTARTPROPERTIES 4\nFONT_ASCENT 9\n"
      "FONT_DESCENT 3\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n"
      "CHARS 2\n";
  for (const FaceGlyph& g : glyphs) {
    const auto code = std::to_string(static_cast<unsigned>(g.character));
    s += "STARTCHAR u" + code + "\nENCODING " + code + "\nSWIDTH 500 0\nDWIDTH 6 0\nBBX " +
         std::to_string(g.rows[0].size()) + " " + std::to_string(g.rows.size()) + " " +
         std::to_string(g.xoff) + " " + std::to_string(g.yoff) + "\nBITMAP\n";
    for (const std::string& row : g.rows) {
      unsigned bits = 0;
      for (std::size_t x = 0; x < row.size(); ++x) bits |= (row[x] == '#' ? 0x80u : 0u) >> x;
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02X", bits);
      s += std::string(hex) + "\n";
    }
    s += "ENDCHAR\n";
  }
  return s + "ENDFONT\n";
}

// The cell a glyph must give: its pixel (col, row) at x = xoff + col,
// y = baseline - (yoff + height) + row, in the ink value; the width fitted
// to the rightmost ink plus the gap.
CharRecord Placed(const FaceGlyph& g, int baseline, std::uint8_t ink, int gap) {
  CharRecord cell{};
  int rightmost = -1;
  const int top = baseline - (g.yoff + static_cast<int>(g.rows.size()));
  for (std::size_t row = 0; row < g.rows.size(); ++row)
    for (std::size_t col = 0; col < g.rows[row].size(); ++col) {
      if (g.rows[row][col] != '#') continue;
      const int x = g.xoff + static_cast<int>(col), y = top + static_cast<int>(row);
      cell.Pixels[8 * y + x] = ink;
      rightmost = std::max(rightmost, x);
    }
  cell.Width = static_cast<std::uint8_t>(rightmost + 1 + gap);
  return cell;
}

// The table a window saved: the next window reads it, though its Text
// Preview is never opened.
void SaveTable(const std::string& path) {
  ScriptContext().LoadTable(QString::fromStdString(path));
}

TEST_F(GlyphsTest, ImportGlyphsShowsTheCellsAndBringsThemInAsOneStep) {
  const std::string table = dir.file("polish.tbl");
  const std::string text = "61=a\n6C=l\n81=\xC4\x85\n88=\xC5\x82\n";
  WriteBytes(table, std::vector<std::uint8_t>(text.begin(), text.end()));
  SaveTable(table);
  const std::string face = dir.file("letters.bdf");
  const std::string bdf = BdfFace(kFaceGlyphs);
  WriteBytes(face, std::vector<std::uint8_t>(bdf.begin(), bdf.end()));
  Open();
  ASSERT_EQ(form->findChild<TextPreviewWindow*>(), nullptr);
  Prepare([](FontDocument& d) {
    for (int c = 0; c < kCharCount; ++c) d.FontData[1][c].Width = static_cast<std::uint8_t>(c % 9);
    d.Palette[0] = MakeColor(250, 250, 240);
    d.Palette[3] = MakeColor(20, 30, 200);
  });
  Click(Sq1(), Qt::LeftButton, {8, 8});
  const auto before = FontBytes();
  // On row 10, ink 3, fitted with a gap of 2.
  const CharRecord expected[] = {Placed(kFaceGlyphs[0], 10, 3, 2),
                                 Placed(kFaceGlyphs[1], 10, 3, 2)};

  ImportGlyphs([&](ImportGlyphsDialog& d) {
    EXPECT_FALSE(Ok(d)->isEnabled());
    EXPECT_EQ(d.Problem->text(), "Choose a font file.");
    EXPECT_TRUE(d.TableCheck->isEnabled() && d.TableCheck->isChecked());
    // Browse starts in the system's font folder.
    script.ChooseFile(QString::fromStdString(face));
    d.BrowseButton->click();
    ASSERT_FALSE(script.asked.empty());
    EXPECT_EQ(script.asked.back().name, "OpenFaceDialog");
#ifdef Q_OS_LINUX
    EXPECT_EQ(script.asked.back().initial, "/usr/share/fonts/");
#else
    EXPECT_EQ(script.asked.back().initial,
              QStandardPaths::standardLocations(QStandardPaths::FontsLocation).value(0) + "/");
#endif
    EXPECT_EQ(d.FaceEdit->text(), QString::fromStdString(face));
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
    // Each new cell, against the letter as placed here, beside the font's own
    // a and l, the width's bar under it.
    const QImage picture = d.Cells->pixmap().toImage();
    const std::uint8_t bases[] = {'a', 'l'};
    for (int i = 0; i < 2; ++i) {
      const CharRecord& want = expected[i];
      const CharRecord& base = Fonts()[1][bases[i]];
      int wrong = 0;
      for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) {
          const QPoint at = PreviewPlace(i, x, y), baseAt = PreviewPlace(i, x, y, true);
          wrong += (picture.pixel(at) & 0xFFFFFF) != Shown(want.Pixels[8 * y + x]);
          wrong += (picture.pixel(baseAt) & 0xFFFFFF) != Shown(base.Pixels[8 * y + x]);
        }
      EXPECT_EQ(wrong, 0) << i;
      const int barY = 8 + 48 + 2, x0 = 8 + 84 * i + 36;
      EXPECT_EQ(picture.pixel(x0 + 4 * want.Width - 1, barY) & 0xFFFFFF, 0xFF0000u);
      EXPECT_NE(picture.pixel(x0 + 4 * want.Width, barY) & 0xFFFFFF, 0xFF0000u);
      // The baseline, row 10, across the pair and past it on either side.
      for (const int x : {8 + 84 * i - 2, 8 + 84 * i + 20, x0 + 33})
        EXPECT_EQ(picture.pixel(x, 8 + 40) & 0xFFFFFF, 0xFF0000u) << x;
    }

    // The sample line: each letter after its base letter, drawn three times
    // over in the font as it will be.
    EXPECT_EQ(d.SampleEdit->text(), QStringLiteral("a\u0105l\u0142"));
    const QImage sample = d.SamplePicture();
    const CharRecord* line[] = {&Fonts()[1]['a'], &expected[0], &Fonts()[1]['l'], &expected[1]};
    int pen = 0, wrong = 0;
    for (const CharRecord* r : line) {
      for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < std::min<int>(r->Width, kCellWidth); ++x)
          wrong += (sample.pixel(3 * (pen + x) + 1, 3 * y + 1) & 0xFFFFFF) !=
                   Shown(r->Pixels[8 * y + x]);
      pen += r->Width;
    }
    EXPECT_EQ(sample.size(), QSize(3 * pen, 3 * 12));
    EXPECT_EQ(wrong, 0);
    // The user's own text stays, and is offered again.
    QTest::keyClicks(d.SampleEdit, QStringLiteral("la"));
    EXPECT_EQ(d.SampleEdit->text(), QStringLiteral("a\u0105l\u0142la"));
    d.InkSpin->setValue(2);
    d.InkSpin->setValue(3);
    EXPECT_EQ(d.SampleEdit->text(), QStringLiteral("a\u0105l\u0142la"));
    EXPECT_GT(d.SamplePicture().width(), sample.width());
    Ok(d)->click();
  });

  // Into the chars the saved table gives them.
  auto after = std::make_unique<FontDocument>(Doc());
  EXPECT_EQ(after->FontData[1][0x81], expected[0]);
  EXPECT_EQ(after->FontData[1][0x88], expected[1]);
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
    EXPECT_EQ(d.FaceEdit->text(), QString::fromStdString(face));
    EXPECT_EQ(d.CharactersEdit->text(), QStringLiteral("\u0105\u0142"));
    EXPECT_EQ(d.BaselineSpin->value(), 10);  // chosen, not the font's own
    EXPECT_EQ(d.GapSpin->value(), 2);
    EXPECT_EQ(d.SampleEdit->text(), QStringLiteral("a\u0105l\u0142la"));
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
    EXPECT_FALSE(d.TableCheck->isEnabled());  // no table chosen
    d.CharactersEdit->setText(QStringLiteral("A\u0081"));
    EXPECT_FALSE(Ok(d)->isEnabled());
    EXPECT_EQ(d.Problem->text(), QStringLiteral("The font file has no glyph for \u0081 (U+0081)."));
    d.CharactersEdit->setText(QStringLiteral("iW"));  // W is wider than the cell at 12 pixels
    EXPECT_TRUE(Ok(d)->isEnabled());
    EXPECT_TRUE(d.Problem->text().startsWith("2 chars to bring in.\nW (U+0057): "))
        << d.Problem->text().toStdString();
    EXPECT_TRUE(d.Problem->text().endsWith(" cut at the right")) << d.Problem->text().toStdString();
    // The OK button of a dialog whose choices stand in the way does nothing.
    d.CharactersEdit->clear();
    Ok(d)->click();
    EXPECT_TRUE(d.isVisible());
  });
  EXPECT_EQ(form->Document().History().count(), 0);
}

// The baseline starts at the font's own and says so; Fit chooses the size;
// cut and look-alike letters are named under the preview before OK.
TEST_F(GlyphsTest, TheDialogStartsOnTheFontsBaselineFitsTheSizeAndNamesLookAlikes) {
  Open();
  Prepare([](FontDocument& d) {
    for (auto& f : d.FontData)
      for (CharRecord& r : f) r = CharRecord{};
    for (const char letter : std::string("aceHILT")) {  // standing on row 10
      CharRecord& r = d.FontData[0][static_cast<std::uint8_t>(letter)];
      for (int y = 4; y <= 9; ++y) r.Pixels[8 * y + 1] = 1;
      r.Width = 3;
    }
  });
  const std::u32string letters = U"\u00C9\u00C8\u00CA\u00CB\u00CE\u00CF";
  std::vector<CharacterCode> coded;
  for (const char32_t c : letters) coded.push_back({c, CodeOfCharacter(c, nullptr).value()});
  FaceFile face(kDejaVuSans);
  ImportGlyphs([&](ImportGlyphsDialog& d) {
    EXPECT_EQ(d.BaselineSpin->value(), 10);
    EXPECT_EQ(d.BaselineNote->text(), "Baseline 10, the font's own");
    d.FaceEdit->setText(QString::fromLatin1(kDejaVuSans));
    d.CharactersEdit->setText(QString::fromStdU32String(letters));

    // At 12 pixels the accents are cut and what is left is alike.
    GlyphSettings settings;
    settings.baseline = 10;
    GlyphImport at12 = RenderGlyphs(face, coded, settings);
    auto font = std::make_unique<FontDocument>(Doc());
    ApplyGlyphs(font->FontData[0], at12.glyphs);
    QString notes = QStringLiteral("6 chars to bring in.");
    for (const auto& list : {CutNotes(at12.glyphs), AlikeNotes(at12.glyphs),
                             FontAlikeNotes(at12.glyphs, font->FontData[0], nullptr)})
      for (const std::string& note : list) notes += "\n" + QString::fromStdString(note);
    EXPECT_TRUE(d.Ready());
    EXPECT_EQ(d.Problem->text(), notes);
    EXPECT_TRUE(notes.contains(QStringLiteral("come out the same"))) << notes.toStdString();

    // Fit: the largest size at which they fit on the font's baseline.
    const SizeFit fit = FitGlyphSize(face, coded, settings);
    ASSERT_TRUE(fit.fits);
    d.FitCheck->setChecked(true);
    EXPECT_FALSE(d.SizeSpin->isEnabled());
    EXPECT_EQ(d.SizeSpin->value(), fit.size);
    EXPECT_EQ(
        d.Problem->text(),
        QStringLiteral("6 chars to bring in at %1 px, the largest size that fits.").arg(fit.size));
    ASSERT_EQ(d.Glyphs().size(), fit.import.glyphs.size());
    for (std::size_t i = 0; i < fit.import.glyphs.size(); ++i)
      EXPECT_EQ(d.Glyphs()[i].record, fit.import.glyphs[i].record) << i;

    // Another baseline is the user's, and the note says where the font's is;
    // on row 9 no size fits, and the closest is named.
    d.BaselineSpin->setValue(9);
    EXPECT_EQ(d.BaselineNote->text(), "The font's own baseline is 10");
    settings.baseline = 9;
    const SizeFit none = FitGlyphSize(face, coded, settings);
    ASSERT_FALSE(none.fits);
    QString closest = QStringLiteral(
                          "No size from 6 to 16 px puts every letter inside the cell with no two "
                          "alike. At %1 px, the closest:")
                          .arg(none.size);
    for (const std::string& problem : none.problems)
      closest += "\n" + QString::fromStdString(problem);
    EXPECT_EQ(d.Problem->text(), closest);
    EXPECT_FALSE(Ok(d)->isEnabled());
    EXPECT_EQ(d.SizeSpin->value(), none.size);
    EXPECT_FALSE(d.Choices().ownBaseline);
    d.BaselineSpin->setValue(10);
    EXPECT_EQ(d.BaselineNote->text(), "Baseline 10, the font's own");
    EXPECT_TRUE(d.Choices().ownBaseline);
    EXPECT_TRUE(d.Ready());
  });
  // The next time Fit is offered again, on the baseline of the font then.
  Prepare([](FontDocument& d) {
    for (CharRecord& r : d.FontData[0]) r = CharRecord{};
  });
  ImportGlyphs([&](ImportGlyphsDialog& d) {
    EXPECT_TRUE(d.FitCheck->isChecked());
    EXPECT_EQ(d.BaselineSpin->value(), 9);
    EXPECT_EQ(d.BaselineNote->text(),
              "Baseline 9, the default: the font has too few letters drawn to tell its own");
  });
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

TEST_F(GlyphsTest, SaveAllToBitmapWritesABdfFontThroughTheSavedTable) {
  const std::string fontPath = WriteFont("work.kft");
  const auto prepare = [](FontDocument& d) {
    for (auto& f : d.FontData)
      for (CharRecord& r : f)
        for (auto& p : r.Pixels) p &= 3;
    d.FontData[0]['A'].Pixels[0] = 3;
    d.FontData[0]['A'].Width = 6;
    d.FontData[1][0x20].Pixels[5] = 4;
  };
  Open({fontPath});
  Prepare(prepare);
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
  script.ChooseFile(QString::fromStdString(bdf));
  Trigger("EditSaveAllToBitmap");
  EXPECT_EQ(script.asked.back().initial, QString::fromStdString(bdf));  // the type chosen last

  // With a table saved by an earlier window, its characters name the chars,
  // though this window's Text Preview is never opened. "Y" is an end code
  // first: no char has it.
  const std::string table = dir.file("game.tbl");
  const std::string entries = "/FF=Y\n41=Z\n42=Y\n";
  WriteBytes(table, std::vector<std::uint8_t>(entries.begin(), entries.end()));
  SaveTable(table);
  form.reset();
  Open({fontPath});
  Prepare(prepare);
  script.ChooseFile(QString::fromStdString(bdf));
  Trigger("EditSaveAllToBitmap");
  bytes = ReadBytes(bdf);
  text.assign(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("STARTCHAR uni005A\nENCODING 90\nSWIDTH 480 0\n"), std::string::npos);
  EXPECT_NE(text.find("ENCODING -1 66\n"), std::string::npos);
  EXPECT_EQ(text.find("ENCODING 89\n"), std::string::npos);
  EXPECT_EQ(form->findChild<TextPreviewWindow*>(), nullptr);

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
