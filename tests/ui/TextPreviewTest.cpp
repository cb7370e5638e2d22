// The Text Preview window: opened from the main window, drawing the typed
// lines as the game lays them out, following every change to the document,
// saving the drawing and checking a script file.
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "FormFixture.h"
#include "PictureCheck.h"
#include "script/LineBreaks.h"
#include "script/TextLayout.h"
#include "ui/preview/ScriptChecker.h"
#include "ui/preview/TextPreviewWindow.h"

namespace kestrin::test {
namespace {

// Widths 3..8 by code, 'B' 0 wide, 'W' 11 wide; pixel values 0..18 so that
// values past the palette (drawn black) and the background both occur.
void TestFont(FontDocument& document) {
  for (int f = 0; f < kFontCount; ++f)
    for (int c = 0; c < kCharCount; ++c) {
      CharRecord& r = document.FontData[f][c];
      r.Width = static_cast<std::uint8_t>(c == 'B' ? 0 : c == 'W' ? 11 : 3 + (c + f) % 6);
      for (int i = 0; i < kPixelCount; ++i)
        r.Pixels[i] = static_cast<std::uint8_t>((c * 7 + i * 3 + f * 5) % 19);
    }
  for (int v = 0; v < kPaletteSize; ++v)
    document.Palette[static_cast<std::size_t>(v)] =
        MakeColor(static_cast<std::uint8_t>(v * 16), static_cast<std::uint8_t>(255 - v * 8), 40);
}

using CodeLine = std::vector<std::uint8_t>;

std::vector<ItemLine> ItemLines(const std::vector<CodeLine>& lines) {
  std::vector<ItemLine> items;
  for (const CodeLine& line : lines) {
    ItemLine& item = items.emplace_back();
    for (const std::uint8_t code : line) item.push_back(TextItem::Char(code));
  }
  return items;
}

struct Settings {
  int spacing = 0, zoom = 2, box = 240, lineHeight = 12, linesPerBox = 2;
};

// The preview's controls, found by their object names.
template <class Control>
Control* Part(const TextPreviewWindow& p, const char* name) {
  auto* control = p.findChild<Control*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}
QPlainTextEdit* Text(const TextPreviewWindow& p) {
  return Part<QPlainTextEdit>(p, "PreviewText");
}
QComboBox* FontChoice(const TextPreviewWindow& p) {
  return Part<QComboBox>(p, "PreviewFont");
}
QSpinBox* Spacing(const TextPreviewWindow& p) {
  return Part<QSpinBox>(p, "PreviewSpacing");
}
QComboBox* Zoom(const TextPreviewWindow& p) {
  return Part<QComboBox>(p, "PreviewZoom");
}
QSpinBox* BoxWidth(const TextPreviewWindow& p) {
  return Part<QSpinBox>(p, "PreviewBoxWidth");
}
QSpinBox* LineHeight(const TextPreviewWindow& p) {
  return Part<QSpinBox>(p, "PreviewLineHeight");
}
QSpinBox* LinesPerBox(const TextPreviewWindow& p) {
  return Part<QSpinBox>(p, "PreviewLinesPerBox");
}
QLineEdit* UnknownChar(const TextPreviewWindow& p) {
  return Part<QLineEdit>(p, "PreviewUnknownChar");
}
QLabel* TableName(const TextPreviewWindow& p) {
  return Part<QLabel>(p, "PreviewTableName");
}
QLabel* TableSkipped(const TextPreviewWindow& p) {
  return Part<QLabel>(p, "PreviewTableSkipped");
}
QPushButton* TableButton(const TextPreviewWindow& p) {
  return Part<QPushButton>(p, "PreviewTableButton");
}
QPushButton* NoTableButton(const TextPreviewWindow& p) {
  return Part<QPushButton>(p, "PreviewNoTableButton");
}
QPlainTextEdit* CodesText(const TextPreviewWindow& p) {
  return Part<QPlainTextEdit>(p, "PreviewCodes");
}
QPushButton* LoadCodesButton(const TextPreviewWindow& p) {
  return Part<QPushButton>(p, "PreviewLoadCodesButton");
}
QLabel* CodesProblem(const TextPreviewWindow& p) {
  return Part<QLabel>(p, "PreviewCodesProblem");
}
QComboBox* ScriptFormChoice(const TextPreviewWindow& p) {
  return Part<QComboBox>(p, "PreviewScriptForm");
}
TextPreviewCanvas* Canvas(const TextPreviewWindow& p) {
  return Part<TextPreviewCanvas>(p, "PreviewCanvas");
}
QLabel* Unknown(const TextPreviewWindow& p) {
  return Part<QLabel>(p, "PreviewUnknown");
}
QLabel* Summary(const TextPreviewWindow& p) {
  return Part<QLabel>(p, "PreviewSummary");
}
QLabel* ScriptHeading(const TextPreviewWindow& p) {
  return Part<QLabel>(p, "PreviewScriptHeading");
}
QSplitter* Splitter(const TextPreviewWindow& p) {
  return Part<QSplitter>(p, "PreviewSplitter");
}
QTableView* Findings(const TextPreviewWindow& p) {
  return Part<QTableView>(p, "PreviewFindings");
}
// Check Script's findings as shown, a row each: "line | width or problem | text".
QStringList FindingRows(const TextPreviewWindow& p) {
  QStringList rows;
  const QAbstractItemModel* model = Findings(p)->model();
  for (int r = 0; r < model->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
    rows << cells.join(QStringLiteral(" | "));
  }
  return rows;
}
QPushButton* SavePreviewButton(const TextPreviewWindow& p) {
  return Part<QPushButton>(p, "SavePreviewButton");
}
QPushButton* CheckScriptButton(const TextPreviewWindow& p) {
  return Part<QPushButton>(p, "CheckScriptButton");
}
QPushButton* WrapButton(const TextPreviewWindow& p) {
  return Part<QPushButton>(p, "PreviewWrapButton");
}
QComboBox* TextLanguageChoice(const TextPreviewWindow& p) {
  return Part<QComboBox>(p, "PreviewTextLanguage");
}
ScriptChecker* Checker(const TextPreviewWindow& p) {
  return Part<ScriptChecker>(p, "ScriptChecker");
}
// Waits until the newest check of the script has ended.
// A ceiling, not a speed goal: a long check under the sanitizers on a busy
// machine takes many times its usual time.
bool Checked(const TextPreviewWindow& p) {
  return QTest::qWaitFor([&p] { return !Checker(p)->Checking(); }, 120000);
}

class TextPreviewTest : public FormTest {
 protected:
  void SetUp() override { QSettings().remove(QStringLiteral("TextPreview")); }

  // The main window with the test font, and the preview opened with Ctrl+T.
  TextPreviewWindow& OpenPreview(int currentFont = 0) {
    Open();
    Prepare(TestFont);
    form->SelectFont(currentFont);
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_NE(form->findChild<TextPreviewWindow*>(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form->findChild<TextPreviewWindow*>()));
    return *form->findChild<TextPreviewWindow*>();
  }

  static void Set(TextPreviewWindow& p, const Settings& s) {
    Spacing(p)->setValue(s.spacing);
    Zoom(p)->setCurrentIndex(s.zoom - 1);
    BoxWidth(p)->setValue(s.box);
    LineHeight(p)->setValue(s.lineHeight);
    LinesPerBox(p)->setValue(s.linesPerBox);
  }

  static QRgb Tint(QRgb c) {
    return qRgb((qRed(c) + 255) / 2, qGreen(c) / 2, qBlue(c) / 2) & 0xFFFFFF;
  }

  // The text as the game draws it, each pixel zoom x zoom, with the part of
  // a too-wide line past the box tinted: box or widest line wide, and one
  // column more for the box edge. The box edge and the page breaks show
  // where the text shows the background.
  QImage ExpectedText(const Font& font, const std::vector<ItemLine>& lines,
                      const Settings& s) const {
    const auto width = [&font](const TextItem& item) {
      return item.blank ? int{item.width} : int{font[item.code].Width};
    };
    std::vector<int> widths;
    int widest = 0;
    for (const ItemLine& line : lines) {
      int w = 0;
      for (std::size_t k = 0; k < line.size(); ++k) w += width(line[k]) + (k ? s.spacing : 0);
      widths.push_back(w);
      widest = std::max(widest, w);
    }
    const int z = s.zoom, rows = s.lineHeight * z;
    QImage image(std::max(widest, s.box) * z + 1, static_cast<int>(lines.size()) * rows,
                 QImage::Format_RGB32);
    const int page = s.linesPerBox * rows;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const std::size_t i = static_cast<std::size_t>(y / rows);
        const int row = (y % rows) / z, column = x / z;
        std::uint8_t value = 0;
        int pen = 0;
        for (const TextItem& item : lines[i]) {
          const int w = width(item);
          if (row < 12 && column >= pen && column < pen + w) {
            value = column - pen < 8 && !item.blank ? font[item.code].Pixels[row * 8 + column - pen]
                                                    : 0;
            break;
          }
          pen += w + s.spacing;
        }
        QRgb colour = Shown(value);
        if (widths[i] > s.box && column >= s.box && column < widths[i]) colour = Tint(colour);
        const bool mark = x == s.box * z || (y > 0 && y % page == 0);
        if (mark && (colour == Shown(0) || colour == Tint(Shown(0)))) colour = kPreviewMarkColour;
        image.setPixel(x, y, colour);
      }
    return image;
  }

  // The canvas against a fresh drawing of the document as it now stands.
  int CanvasDifferences(const TextPreviewWindow& p, const Settings& s) const {
    const QImage expected = ExpectedText(Fonts()[FontChoice(p)->currentIndex()], p.Items(), s);
    return Differences(Canvas(p)->Picture(), expected);
  }
};

TEST_F(TextPreviewTest, CtrlTOpensAWindowOfItsOwnOnTheCurrentFontWithTheFocusInTheText) {
  TextPreviewWindow& preview = OpenPreview(2);
  EXPECT_TRUE(preview.isVisible());
  EXPECT_TRUE(preview.isWindow());
  EXPECT_FALSE(preview.isModal());
  EXPECT_EQ(preview.parentWidget(), form.get());
  EXPECT_EQ(QApplication::focusWidget(), Text(preview));
  EXPECT_EQ(FontChoice(preview)->currentIndex(), 2);
  EXPECT_EQ(Spacing(preview)->value(), 0);
  EXPECT_EQ(Zoom(preview)->currentText(), "2x");
  EXPECT_EQ(BoxWidth(preview)->value(), 240);
  EXPECT_EQ(LineHeight(preview)->value(), 12);
  EXPECT_EQ(LinesPerBox(preview)->value(), 2);
  EXPECT_EQ(UnknownChar(preview)->text(), "?");
}

TEST_F(TextPreviewTest, CanvasDrawsTheTextAsTheGameDoes) {
  struct Case {
    const char* name;
    const char* text;  // UTF-8
    std::vector<CodeLine> codes;
    Settings settings;
    const char* unknownAs = "?";
    const char* unknown = "";  // in the Unknown label
  };
  const CodeLine wide(6, 'W');  // 66 px
  const Case cases[] = {
      {"one char", "A", {{'A'}}, {.zoom = 1}},
      {"width-0 chars", "aBBcB", {{'a', 'B', 'B', 'c', 'B'}}, {}},
      {"a char wider than 8", "WxW", {{'W', 'x', 'W'}}, {.zoom = 3}},
      {"spacing", "abc d", {{'a', 'b', 'c', ' ', 'd'}}, {.spacing = 3, .zoom = 3}},
      {"lines and pages", "ab\ncd\nef\n", {{'a', 'b'}, {'c', 'd'}, {'e', 'f'}}, {.lineHeight = 14}},
      {"backslash n", "ab\\ncd", {{'a', 'b'}, {'c', 'd'}}, {}},
      {"short lines cut",
       "gh\nij\nkl",
       {{'g', 'h'}, {'i', 'j'}, {'k', 'l'}},
       {.zoom = 1, .lineHeight = 8, .linesPerBox = 1}},
      {"unknown character", "a\u4E2Db", {{'a', '?', 'b'}}, {}, "?", "U+4E2D"},
      {"unknown drawn as chosen", "\u4E2D\U0001F600", {{'*', '*'}}, {}, "*", "U+1F600"},
      {"Windows-1252 above 127", "\u00E9\u20AC\u00A0", {{0xE9, 0x80, 0xA0}}, {.zoom = 3}},
      {"too wide",
       "WWWWWW\nab\nWWWWWW",
       {wide, {'a', 'b'}, wide},
       {.zoom = 3, .box = 40, .linesPerBox = 1}},
  };
  TextPreviewWindow& preview = OpenPreview();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Settings& s = c.settings;
    Set(preview, s);
    UnknownChar(preview)->setText(QString::fromUtf8(c.unknownAs));
    Text(preview)->setPlainText(QString::fromUtf8(c.text));
    ASSERT_EQ(preview.Items(), ItemLines(c.codes));
    const QImage& picture = Canvas(preview)->Picture();
    const QImage expected = ExpectedText(Fonts()[0], ItemLines(c.codes), s);
    ASSERT_GE(picture.width(), expected.width());
    ASSERT_EQ(picture.height(), expected.height());
    EXPECT_EQ(Differences(picture, expected), 0);
    // Each too-wide line has its label right of the text; no label otherwise.
    int tooWide = 0;
    const int rows = s.lineHeight * s.zoom;
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
      const bool over = c.codes[i] == wide;
      tooWide += over;
      EXPECT_EQ(preview.Lines()[i].tooWide, over);
      bool red = false;
      for (int y = static_cast<int>(i) * rows; y < static_cast<int>(i + 1) * rows; ++y)
        for (int x = expected.width(); x < picture.width(); ++x) {
          const QRgb p = picture.pixel(x, y);
          red = red || (qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100);
        }
      EXPECT_EQ(red, over) << "line " << i;
    }
    if (tooWide == 0) {
      EXPECT_EQ(picture.width(), expected.width());
    }
    EXPECT_EQ(Summary(preview)->text(),
              tooWide == 1 ? QStringLiteral("1 line wider than the box.")
              : tooWide    ? QStringLiteral("%1 lines wider than the box.").arg(tooWide)
                           : QStringLiteral("Every line fits the box."));
    if (*c.unknown) {
      EXPECT_TRUE(Unknown(preview)->text().contains(QString::fromUtf8(c.unknown)))
          << Unknown(preview)->text().toStdString();
    } else {
      EXPECT_TRUE(Unknown(preview)->text().isEmpty());
    }
  }
}

TEST_F(TextPreviewTest, FollowsEveryChangeToTheDocumentAtOnce) {
  TextPreviewWindow& preview = OpenPreview();
  const Settings s{.zoom = 3, .box = 30, .linesPerBox = 1};
  Set(preview, s);
  Text(preview)->setPlainText(QStringLiteral("abc\nxyz\ncab a"));
  ASSERT_EQ(CanvasDifferences(preview, s), 0);
  const QImage before = Canvas(preview)->Picture().copy();

  // A real stroke over 'a' in the main window's editor.
  form->SelectChar('a');
  form->SelectColor(15);
  Stroke(CharImage(), {{10, 10}, {100, 10}, {100, 200}});
  QApplication::processEvents();
  ASSERT_EQ(Fonts()[0]['a'].Pixels[0], 15);
  EXPECT_EQ(CanvasDifferences(preview, s), 0);
  EXPECT_NE(Differences(Canvas(preview)->Picture(), before), 0);

  // Undo in the main window (in the preview, Ctrl+Z belongs to the text box).
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }));
  QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Differences(Canvas(preview)->Picture(), before), 0);

  // A new width moves the rest of the line and makes it too wide.
  Click(CharImage(), Qt::LeftButton, QPoint(250, 10), Qt::ControlModifier);
  ASSERT_EQ(Fonts()[0]['a'].Width, 8);
  EXPECT_EQ(CanvasDifferences(preview, s), 0);
  EXPECT_TRUE(preview.Lines()[2].tooWide);

  // A palette colour through the colour dialog, with a double click on the strip.
  const std::uint8_t used = Fonts()[0]['b'].Pixels[0];
  script.ChooseColor(MakeColor(1, 2, 3));
  const QPoint square(8, used * 16 + 8);
  Click(PaletteImage(), Qt::LeftButton, square);
  QTest::mouseDClick(PaletteImage(), Qt::LeftButton, {}, square);
  Release(PaletteImage(), Qt::LeftButton, square);
  ASSERT_EQ(script.Pending(), 0u);
  ASSERT_EQ(Colours()[used], MakeColor(1, 2, 3));
  EXPECT_EQ(CanvasDifferences(preview, s), 0);

  // A whole new set of fonts, as Load All makes it.
  auto loaded = std::make_unique<FontDocument>(Doc());
  for (CharRecord& r : loaded->FontData[0]) r.Pixels[5] = 7;
  form->Document().EditFonts(loaded->FontData, QStringLiteral("Load All"));
  EXPECT_EQ(CanvasDifferences(preview, s), 0);

  // Its own font selector.
  FontChoice(preview)->setCurrentIndex(1);
  EXPECT_EQ(CanvasDifferences(preview, s), 0);
  form->SelectChar('x');
  Stroke(CharImage(), {{10, 10}, {10, 300}});
  EXPECT_EQ(CanvasDifferences(preview, s), 0);  // font 1 untouched
  form->SelectFont(1);
  Stroke(CharImage(), {{40, 10}, {40, 300}});
  EXPECT_EQ(CanvasDifferences(preview, s), 0);

  // Edits while it is closed show when it opens again.
  preview.close();
  const QImage shown = Canvas(preview)->Picture().copy();
  form->SelectColor(11);
  Stroke(CharImage(), {{10, 10}, {70, 10}});
  form->Action(QStringLiteral("ViewTextPreviewAction"))->trigger();
  ASSERT_TRUE(preview.isVisible());
  EXPECT_EQ(CanvasDifferences(preview, s), 0);
  EXPECT_NE(Differences(Canvas(preview)->Picture(), shown), 0);
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(TextPreviewTest, SavePreviewWritesTheTextAt1xAsAnIndexedPngOrBmpByItsName) {
  TextPreviewWindow& preview = OpenPreview(1);
  Spacing(preview)->setValue(2);
  Text(preview)->setPlainText(QStringLiteral("Wab\n\nc\u00E9"));
  // The text as the test draws it, é by its Windows-1252 code.
  const Drawing expected = DrawLines(Fonts()[1], {{'W', 'a', 'b'}, {}, {'c', 0xE9}}, 2);
  for (const char* name : {"preview.png", "preview.bmp"}) {
    SCOPED_TRACE(name);
    const std::string path = dir.file(name);
    const bool png = std::string_view(name).ends_with(".png");
    script.ChooseFile(QString::fromStdString(path));
    QTest::mouseClick(SavePreviewButton(preview), Qt::LeftButton);
    ASSERT_TRUE(script.AllAnswered());
    ASSERT_TRUE(script.Messages().empty());
    EXPECT_EQ(script.asked.back().nameFilters, QStringList({QStringLiteral("PNG pictures (*.png)"),
                                                            QStringLiteral("Bitmaps (*.bmp)")}));

    const auto bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 30u);
    if (png) {
      EXPECT_EQ(bytes[25], 3) << "PNG colour type: indexed";
    } else {
      EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 2), "BM");
      EXPECT_EQ(bytes[28], 8) << "bits per pixel";
    }
    EXPECT_TRUE(PictureIs(path, expected, Colours()));
  }

  // Nothing to draw: said so, and no file asked for.
  Text(preview)->clear();
  QTest::mouseClick(SavePreviewButton(preview), Qt::LeftButton);
  EXPECT_EQ(script.Messages().size(), 1u);
  EXPECT_EQ(script.asked.size(), 3u);
}

TEST_F(TextPreviewTest, AWholeScriptPastedInIsDrawnAsFarAsThePictureGoes) {
  TextPreviewWindow& preview = OpenPreview();
  Zoom(preview)->setCurrentIndex(3);
  QStringList lines(3000, QStringLiteral("ab"));
  lines[2999] = QString(30, QLatin1Char('W'));  // 330 px, past the box
  Text(preview)->setPlainText(lines.join(QLatin1Char('\n')));
  ASSERT_EQ(preview.Lines().size(), 3000u);
  EXPECT_TRUE(preview.Lines()[2999].tooWide);
  const std::size_t shown = Canvas(preview)->ShownLines();
  ASSERT_GT(shown, 100u);
  ASSERT_LT(shown, 3000u);
  const QImage& picture = Canvas(preview)->Picture();
  EXPECT_EQ(picture.height(), static_cast<int>(shown) * 48);
  EXPECT_LE(std::int64_t{picture.width()} * picture.height(), kMaxPreviewPixels);
  EXPECT_EQ(
      Summary(preview)->text(),
      QStringLiteral("1 line wider than the box. Showing the first %1 of 3000 lines.").arg(shown));

  // 36000 rows are more than a picture file takes: refused before any file is asked for.
  QTest::mouseClick(SavePreviewButton(preview), Qt::LeftButton);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_TRUE(script.Messages()[0].contains("330 x 36000")) << script.Messages()[0].toStdString();
  EXPECT_EQ(script.asked.size(), 1u);
}

TEST_F(TextPreviewTest, CheckScriptListsTheLinesWiderThanTheBox) {
  TextPreviewWindow& preview = OpenPreview();
  BoxWidth(preview)->setValue(50);
  UnknownChar(preview)->setText(QStringLiteral("W"));
  // "W" is 11 wide: "WWWW" 44, "WWWWW" 55; the unknown character counts as a W.
  const std::string script1 = "\xEF\xBB\xBFWWWW\r\nWWWWW\r\n\r\nWWWW\xE4\xB8\xAD\r\nB\r\n";
  WriteBytes(dir.file("script.txt"), std::vector<std::uint8_t>(script1.begin(), script1.end()));
  script.ChooseFile(QString::fromStdString(dir.file("script.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  ASSERT_TRUE(Checked(preview));
  ASSERT_TRUE(script.AllAnswered());
  ASSERT_TRUE(Findings(preview)->isVisible());
  EXPECT_EQ(FindingRows(preview), QStringList({"2 | 55 px | WWWWW", "4 | 55 px | WWWW\u4E2D",
                                               "4 | no code for \u4E2D (U+4E2D) | WWWW\u4E2D"}));
  EXPECT_EQ(ScriptHeading(preview)->text(),
            "script.txt: 5 lines checked in a box of 50 px, 2 lines a box, spacing 0, font 1: 2 "
            "lines wider than 50 px, 1 line with characters that have no code");

  // A double click puts the script's line in the text box, as one change
  // that Ctrl+Z in the text box takes back.
  Text(preview)->setPlainText(QStringLiteral("before"));
  QWidget* viewport = Findings(preview)->viewport();
  const QPoint at = Findings(preview)->visualRect(Findings(preview)->model()->index(2, 2)).center();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  EXPECT_EQ(Text(preview)->toPlainText(), "WWWW\u4E2D");
  EXPECT_EQ(preview.Items(), ItemLines({{'W', 'W', 'W', 'W', 'W'}}));
  QTest::keyClick(Text(preview), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Text(preview)->toPlainText(), "before");

  // A new box width checks the same file again at once.
  BoxWidth(preview)->setValue(55);
  ASSERT_TRUE(Checked(preview));
  ASSERT_EQ(FindingRows(preview).size(), 1);
  EXPECT_TRUE(
      ScriptHeading(preview)->text().endsWith("font 1: 1 line with characters that have no code"))
      << ScriptHeading(preview)->text().toStdString();
  // So does a change to the file.
  const std::string fits = "WW\n";
  WriteBytes(dir.file("script.txt"), std::vector<std::uint8_t>(fits.begin(), fits.end()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return FindingRows(preview).isEmpty(); }));
  EXPECT_TRUE(
      ScriptHeading(preview)->text().startsWith("script.txt: 1 line checked in a box of 55 px"));
  EXPECT_TRUE(ScriptHeading(preview)->text().endsWith("everything fits"));

  // A script in the game's code page rather than UTF-8, with a NUL in a line:
  // the line is listed whole, and the note first says the file is not UTF-8.
  // "WWWW" 44, NUL 3, "W" 11, the invalid byte 11: 69 px.
  const std::string script2("WWWW\0W\xE9\n", 8);
  WriteBytes(dir.file("cp1252.txt"), std::vector<std::uint8_t>(script2.begin(), script2.end()));
  script.ChooseFile(QString::fromStdString(dir.file("cp1252.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  ASSERT_TRUE(Checked(preview));
  const QString line = QStringLiteral("WWWWU+0000W\uFFFD");  // a control is named, never shown
  EXPECT_EQ(FindingRows(preview),
            QStringList({" | The file is not all UTF-8. | ", "1 | 69 px | " + line,
                         "1 | no code for \uFFFD (U+FFFD) | " + line}));
  EXPECT_EQ(Findings(preview)->columnSpan(0, 1), 2);  // the note has the row's room
}

TEST_F(TextPreviewTest, ReadsTheTextThroughTheTableAndCodesAndMarksLongBoxes) {
  TextPreviewWindow& preview = OpenPreview();
  const Settings s{.zoom = 1, .box = 100, .linesPerBox = 2};
  Set(preview, s);
  const std::string table =
      "61=a\n62=b\n20= \nA0=th\n81=\xC5\x82\n3F=?\n*FE=<br>\n/FF=<end>\n$F0=<color>\n";
  WriteBytes(dir.file("game.tbl"), std::vector<std::uint8_t>(table.begin(), table.end()));
  EXPECT_EQ(TableName(preview)->text(), "Windows-1252");
  EXPECT_FALSE(TableSkipped(preview)->isVisible());
  form->SelectChar(0x81);
  EXPECT_EQ(PanelText(0), QString(QChar(0x81)));  // Windows-1252's U+0081

  script.ChooseFile(QString::fromStdString(dir.file("game.tbl")));
  QTest::mouseClick(TableButton(preview), Qt::LeftButton);
  ASSERT_TRUE(script.AllAnswered());
  EXPECT_EQ(TableName(preview)->text(), "game.tbl");
  EXPECT_EQ(PanelText(0), "\u0142");  // the table's text for the char
  // The line the commands would tell of, under the name.
  EXPECT_TRUE(TableSkipped(preview)->isVisible());
  EXPECT_EQ(TableSkipped(preview)->text(), "1 line skipped");
  EXPECT_EQ(TableSkipped(preview)->toolTip(), "game.tbl: line 9 skipped: $F0=<color>");

  CodesText(preview)->setPlainText(QStringLiteral("[NAME] 20\n\\p box"));
  EXPECT_FALSE(CodesProblem(preview)->isVisible());
  Text(preview)->setPlainText(QStringLiteral("th\u0142 [NAME]b<br>a\\pab\nb\nab<end>"));
  const TextItem name = TextItem::Blank(20);
  ASSERT_EQ(preview.Items(),
            (std::vector<ItemLine>{{TextItem::Char(0xA0), TextItem::Char(0x81),
                                    TextItem::Char(0x20), name, TextItem::Char('b')},
                                   {TextItem::Char('a')},
                                   {TextItem::Char('a'), TextItem::Char('b')},
                                   {TextItem::Char('b')},
                                   {TextItem::Char('a'), TextItem::Char('b')}}));
  // The first box ends at \p: its break falls on the third line, not the second.
  const QImage& picture = Canvas(preview)->Picture();
  EXPECT_EQ(picture.pixel(90, 1 * 12) & 0xFFFFFF, Shown(0));
  EXPECT_EQ(picture.pixel(90, 2 * 12), kPreviewMarkColour);
  // The second box has three lines: the third is marked and counted.
  std::vector<bool> overflow;
  for (const PreviewLine& line : preview.Lines()) overflow.push_back(line.overflow);
  EXPECT_EQ(overflow, (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(Summary(preview)->text(),
            "Every line fits the box. 1 line past the 2 lines of their box.");
  const std::uint8_t value = Fonts()[0]['a'].Pixels[11 * 8];
  EXPECT_EQ(picture.pixel(0, 4 * 12 + 11) & 0xFFFFFF, Tint(Shown(value)));
  EXPECT_EQ(picture.pixel(0, 3 * 12 + 11) & 0xFFFFFF, Shown(Fonts()[0]['b'].Pixels[11 * 8]));

  // A codes list that does not read: said where, and the built-in codes stand in.
  CodesText(preview)->setPlainText(QStringLiteral("[NAME] 20\n[NAME] 30"));
  EXPECT_TRUE(CodesProblem(preview)->isVisible());
  EXPECT_EQ(CodesProblem(preview)->text(),
            "Codes: line 2: \"[NAME]\" is given again (first on line 1)");
  EXPECT_EQ(preview.Items().size(), 4u);  // "\p" is two chars again

  // Back to Windows-1252.
  QTest::mouseClick(NoTableButton(preview), Qt::LeftButton);
  EXPECT_EQ(TableName(preview)->text(), "Windows-1252");
  EXPECT_FALSE(TableSkipped(preview)->isVisible());
  EXPECT_EQ(preview.Items()[0][0], TextItem::Char('t'));
  EXPECT_EQ(PanelText(0), QString(QChar(0x81)));

  // A table that does not read changes nothing and says why.
  WriteBytes(dir.file("bad.tbl"), std::vector<std::uint8_t>{'4', '1', '1', '=', 'x'});
  script.ChooseFile(QString::fromStdString(dir.file("bad.tbl")));
  QTest::mouseClick(TableButton(preview), Qt::LeftButton);
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_TRUE(script.Messages()[0].contains("bad.tbl: line 1"))
      << script.Messages()[0].toStdString();
  EXPECT_EQ(TableName(preview)->text(), "Windows-1252");
  // One in Windows-1250 gets the commands' own words.
  WriteBytes(dir.file("pl.tbl"),
             std::vector<std::uint8_t>{'4', '1', '=', 'A', '\n', '8', '1', '=', 0xB3, '\n'});
  script.ChooseFile(QString::fromStdString(dir.file("pl.tbl")));
  QTest::mouseClick(TableButton(preview), Qt::LeftButton);
  ASSERT_EQ(script.Messages().size(), 2u);
  EXPECT_EQ(script.Messages()[1].toStdString(),
            dir.file("pl.tbl") + ": line 2 is not UTF-8 (save the table as UTF-8)");
  EXPECT_EQ(TableName(preview)->text(), "Windows-1252");
}

TEST_F(TextPreviewTest, TableAndCodesAreRememberedAndCodesLoadFromAFile) {
  const std::string table = "61=a\n3F=?\n";
  WriteBytes(dir.file("game.tbl"), std::vector<std::uint8_t>(table.begin(), table.end()));
  // Saved by Notepad as "Unicode": UTF-16 with its byte-order mark.
  const std::string codes(
      "\xFF\xFE[\0N\0]\0 \0"
      "7\0\r\0\n\0",
      16);
  WriteBytes(dir.file("codes.txt"), std::vector<std::uint8_t>(codes.begin(), codes.end()));
  {
    TextPreviewWindow& preview = OpenPreview();
    form->Script().LoadTable(QString::fromStdString(dir.file("game.tbl")));
    script.ChooseFile(QString::fromStdString(dir.file("codes.txt")));
    QTest::mouseClick(LoadCodesButton(preview), Qt::LeftButton);
    ASSERT_TRUE(script.AllAnswered());
    EXPECT_EQ(CodesText(preview)->toPlainText(), "[N] 7\n");
    form->close();
    form.reset();
  }
  TextPreviewWindow& preview = OpenPreview();
  EXPECT_EQ(TableName(preview)->text(), "game.tbl");
  Text(preview)->setPlainText(QStringLiteral("a[N]b"));
  EXPECT_EQ(
      preview.Items(),
      (std::vector<ItemLine>{{TextItem::Char('a'), TextItem::Blank(7), TextItem::Char('?')}}));
}

// Wrap Lines breaks the lines wider than the box at spaces, and with a box
// token in the codes starts a new box past the lines a box holds; one change,
// which Ctrl+Z takes back.
TEST_F(TextPreviewTest, WrapLinesBreaksTheTextBoxAsOneChange) {
  TextPreviewWindow& preview = OpenPreview();
  // 'a' 4 wide, ' ' 5: "aaaa aaaa" is 37 px.
  for (const int code : {'a', ' '}) {
    CharRecord r = Fonts()[0][code];
    r.Width = static_cast<std::uint8_t>(code == 'a' ? 4 : 5);
    form->Document().EditChar(0, static_cast<std::uint8_t>(code), r, QStringLiteral("Width"),
                              MergeKind::None, 0);
  }
  BoxWidth(preview)->setValue(37);
  LinesPerBox(preview)->setValue(2);
  struct Case {
    const char* codes;
    QString text, wrapped;
  };
  const Case cases[] = {
      {"", QStringLiteral("aaaa aaaa aaaa\nfits"), QStringLiteral("aaaa aaaa\naaaa\nfits")},
      // The message's third line starts a box; its fourth is the box's second.
      {"[N] 8\n\\p box\n<page> box", QStringLiteral("aaaa aaaa aaaa aaaa aaaa aaaa\nfits\\p\nend"),
       QStringLiteral("aaaa aaaa\naaaa aaaa\\paaaa aaaa\nfits\\p\nend")},
      // Without a box token, lines are only broken.
      {"[N] 8", QStringLiteral("aaaa aaaa aaaa aaaa aaaa"),
       QStringLiteral("aaaa aaaa\naaaa aaaa\naaaa")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    CodesText(preview)->setPlainText(QString::fromLatin1(c.codes));
    Text(preview)->setPlainText(c.text);
    QTest::mouseClick(WrapButton(preview), Qt::LeftButton);
    EXPECT_EQ(preview.PlainText(), c.wrapped);
    EXPECT_EQ(Summary(preview)->text(), "Every line fits the box.");
    QTest::keyClick(Text(preview), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(preview.PlainText(), c.text);
  }
}

TEST_F(TextPreviewTest, CheckScriptReadsAnAtlasScriptThroughTheTablesItNames) {
  TextPreviewWindow& preview = OpenPreview();
  BoxWidth(preview)->setValue(50);
  // The script's own tables, in its folder: pre.tbl reads "W" as 'W' (11
  // px), alt.tbl "x". The preview's table reads "W" and has no "x".
  const auto write = [this](const std::string& name, const std::string& text) {
    WriteBytes(dir.file(name), std::vector<std::uint8_t>(text.begin(), text.end()));
  };
  std::filesystem::create_directory(dir.file("scripts"));
  write("preview.tbl", "57=W\n41=A\n3F=?\n/FF=<end>\n");
  write("scripts/pre.tbl", "57=W\n41=A\n3F=?\n/FF=<end>\n");
  write("scripts/alt.tbl", "57=x\n41=A\n3F=?\n/FF=<end>\n");
  write("scripts/script.txt",
        "#ADDTBL(\"pre.tbl\", Pre)\n"
        "#ADDTBL(\"alt.tbl\", Alt)\n"
        "#ACTIVETBL(Pre)\n"
        "WWWWW<end>\n"
        "#ACTIVETBL(Alt)\n"
        "xxxxx<end>\n");
  EXPECT_TRUE(CheckScriptButton(preview)->toolTip().contains("#ACTIVETBL"));
  script.ChooseFile(QString::fromStdString(dir.file("scripts/script.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  ASSERT_TRUE(Checked(preview));
  ASSERT_TRUE(script.AllAnswered());
  ASSERT_TRUE(script.Messages().empty());
  const auto listed = [&preview] { return FindingRows(preview); };
  EXPECT_EQ(listed(), QStringList({"4 | 55 px | WWWWW", "6 | 55 px | xxxxx"}));
  EXPECT_TRUE(ScriptHeading(preview)->text().endsWith(
      "font 1: 2 lines wider than 50 px (read as an Atlas script)"))
      << ScriptHeading(preview)->text().toStdString();

  // Chosen rather than found, it is not said; read as plain lines, the
  // commands are text and the script's table is not read.
  ScriptFormChoice(preview)->setCurrentText(QStringLiteral("Atlas"));
  ASSERT_TRUE(Checked(preview));
  EXPECT_EQ(listed(), QStringList({"4 | 55 px | WWWWW", "6 | 55 px | xxxxx"}));
  EXPECT_TRUE(ScriptHeading(preview)->text().endsWith("font 1: 2 lines wider than 50 px"));
  // A table chosen for the whole script stands in for the script's own,
  // which are not read, as with measure --table.
  form->Script().LoadTable(QString::fromStdString(dir.file("preview.tbl")));
  ASSERT_TRUE(Checked(preview));
  const QStringList rows = listed();
  EXPECT_TRUE(rows.contains("4 | 55 px | WWWWW"));
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& row) {
    return row.startsWith("6 | no code for x");
  })) << rows.join(" / ").toStdString();
  ScriptFormChoice(preview)->setCurrentText(QStringLiteral("Plain"));
  ASSERT_TRUE(Checked(preview));
  EXPECT_TRUE(listed().first().startsWith("1 | ")) << listed().join(" / ").toStdString();
  EXPECT_TRUE(listed().contains("6 | no code for x (U+0078) | xxxxx<end>"));
  EXPECT_FALSE(ScriptHeading(preview)->text().contains("Atlas"));
  ScriptFormChoice(preview)->setCurrentText(QStringLiteral("Automatic"));
  ASSERT_TRUE(Checked(preview));
  form->Script().ClearTable();
  ASSERT_TRUE(Checked(preview));

  // A table it names that does not read is an error, said in the heading,
  // here for a change to the file, and for a new click alike.
  write("scripts/script.txt", "#VAR(Alt, TABLE)\n#ADDTBL(\"gone.tbl\", Alt)\nWWWWW\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return FindingRows(preview).isEmpty(); }));
  ASSERT_TRUE(Checked(preview));
  EXPECT_TRUE(ScriptHeading(preview)->text().contains("script.txt: line 2"))
      << ScriptHeading(preview)->text().toStdString();
  EXPECT_TRUE(ScriptHeading(preview)->text().contains("gone.tbl"));
  ScriptHeading(preview)->clear();
  script.ChooseFile(QString::fromStdString(dir.file("scripts/script.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  ASSERT_TRUE(Checked(preview));
  EXPECT_TRUE(ScriptHeading(preview)->text().contains("gone.tbl"));
  EXPECT_TRUE(script.Messages().empty());
  // A file gone since is said there too, naming it.
  std::filesystem::remove(dir.file("scripts/script.txt"));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return ScriptHeading(preview)->text().startsWith("File not found");
  })) << ScriptHeading(preview)->text().toStdString();
  EXPECT_TRUE(ScriptHeading(preview)->text().contains("script.txt"));
  write("scripts/script.txt", "#VAR(Alt, TABLE)\n#ADDTBL(\"gone.tbl\", Alt)\nWWWWW\n");
  script.ChooseFile(QString::fromStdString(dir.file("scripts/script.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  // Once the table is there, the next check reads it.
  write("scripts/gone.tbl", "57=W\n/FF=<end>\n");
  BoxWidth(preview)->setValue(60);
  ASSERT_TRUE(Checked(preview));
  EXPECT_TRUE(ScriptHeading(preview)->text().endsWith("everything fits (read as an Atlas script)"))
      << ScriptHeading(preview)->text().toStdString();
}

TEST_F(TextPreviewTest, CharsTheFontHasNotDrawnAreListedAndNoLineIsSaidToFit) {
  TextPreviewWindow& preview = OpenPreview();
  Prepare([](FontDocument& d) {
    TestFont(d);
    d.FontData[0][0xC9] = CharRecord{};  // É: width 0, every pixel 0
  });
  Text(preview)->setPlainText(QStringLiteral("A\u00C9\u4E2D"));
  EXPECT_EQ(Unknown(preview)->text(),
            "Characters with no code, drawn as \"?\": \u4E2D (U+4E2D)\nNo glyph: \u00C9 (code C9)");
  EXPECT_EQ(Summary(preview)->text(),
            "No line is wider than the box yet, but 1 char has no glyph.");
  BoxWidth(preview)->setValue(5);
  EXPECT_EQ(Summary(preview)->text(), "1 line wider than the box. 1 char has no glyph.");
  BoxWidth(preview)->setValue(240);

  // Drawn in the main window, it is no longer listed.
  form->SelectChar(0xC9);
  form->SelectColor(3);
  Stroke(CharImage(), {{10, 10}, {100, 10}});
  EXPECT_EQ(Unknown(preview)->text(), "Characters with no code, drawn as \"?\": \u4E2D (U+4E2D)");
  EXPECT_EQ(Summary(preview)->text(), "Every line fits the box.");
  // Painted on further, nothing changes; undone to nothing, it is listed again.
  Stroke(CharImage(), {{10, 40}, {100, 40}});
  EXPECT_EQ(Summary(preview)->text(), "Every line fits the box.");
  form->Action("EditUndoAction")->trigger();
  form->Action("EditUndoAction")->trigger();
  EXPECT_EQ(Unknown(preview)->text(),
            "Characters with no code, drawn as \"?\": \u4E2D (U+4E2D)\nNo glyph: \u00C9 (code C9)");
  EXPECT_EQ(Summary(preview)->text(),
            "No line is wider than the box yet, but 1 char has no glyph.");
}

TEST_F(TextPreviewTest, WrapLinesFollowsTheRulesOfTheTextLanguageChosen) {
  TextPreviewWindow& preview = OpenPreview();
  // 'a', '«' and '»' 4 wide, ' ' 5: "aaaa aaaa" is 37 px.
  for (const int code : {int{'a'}, int{' '}, 0xAB, 0xBB}) {
    CharRecord r = Fonts()[0][code];
    r.Width = static_cast<std::uint8_t>(code == ' ' ? 5 : 4);
    form->Document().EditChar(0, static_cast<std::uint8_t>(code), r, QStringLiteral("Width"),
                              MergeKind::None, 0);
  }
  BoxWidth(preview)->setValue(37);
  const QString text = QStringLiteral("aaaa \u00AB aaaa \u00BB aaaa");
  // None at first: Unicode's rules, where « and » may end and start a line.
  EXPECT_EQ(TextLanguageChoice(preview)->currentIndex(), 0);
  Text(preview)->setPlainText(text);
  QTest::mouseClick(WrapButton(preview), Qt::LeftButton);
  EXPECT_EQ(preview.PlainText(), "aaaa \u00AB\naaaa \u00BB\naaaa");
  // French keeps them with the words they enclose.
  TextLanguageChoice(preview)->setCurrentIndex(TextLanguageChoice(preview)->findData("fr"));
  EXPECT_EQ(TextLanguageChoice(preview)->currentText(), "French");
  EXPECT_EQ(form->Script().TextLanguage(), "fr");
  Text(preview)->setPlainText(text);
  QTest::mouseClick(WrapButton(preview), Qt::LeftButton);
  EXPECT_EQ(preview.PlainText(), "aaaa\n\u00AB aaaa \u00BB\naaaa");
  // One item for each language libunibreak tailors, after none.
  EXPECT_EQ(TextLanguageChoice(preview)->count(), static_cast<int>(TextLanguages().size()) + 1);
}

// The check follows what can change its findings: widths, drawn chars, the
// settings, the file; not a pixel of a drawn char, not a colour. Hidden, the
// preview checks nothing, and once shown it catches up with one check.
TEST_F(TextPreviewTest, CheckScriptRunsForWidthsAndSettingsNotForPixels) {
  TextPreviewWindow& preview = OpenPreview();
  QStringList lines(5000, QStringLiteral("abc WWW xyz"));
  const std::string text = lines.join(QLatin1Char('\n')).toStdString();
  WriteBytes(dir.file("long.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
  script.ChooseFile(QString::fromStdString(dir.file("long.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  ASSERT_TRUE(Checked(preview));
  ASSERT_TRUE(ScriptHeading(preview)->text().startsWith("long.txt: 5000 lines checked"))
      << ScriptHeading(preview)->text().toStdString();
  QSignalSpy checks(Checker(preview), &ScriptChecker::CheckStarted);

  // A stroke over a drawn char, and a colour of the palette: no check.
  form->SelectChar('a');
  form->SelectColor(5);
  Stroke(CharImage(), {{10, 10}, {100, 10}, {100, 300}, {200, 300}});
  ASSERT_EQ(Fonts()[0]['a'].Pixels[0], 5);
  PaletteColors palette = Colours();
  palette[5] = MakeColor(9, 9, 9);
  form->Document().EditPalette(palette, QStringLiteral("Colour"));
  QApplication::processEvents();
  EXPECT_EQ(checks.count(), 0);

  // A width: one check, and the findings follow it.
  Click(CharImage(), Qt::LeftButton, QPoint(250, 10), Qt::ControlModifier);
  ASSERT_EQ(Fonts()[0]['a'].Width, 8);
  EXPECT_EQ(checks.count(), 1);
  ASSERT_TRUE(Checked(preview));
  // The first stroke on a char with nothing drawn draws it: one check too.
  Prepare([](FontDocument& d) {
    TestFont(d);
    d.FontData[0]['q'] = CharRecord{};
  });
  ASSERT_TRUE(Checked(preview));
  checks.clear();
  form->SelectChar('q');
  Stroke(CharImage(), {{10, 10}});
  Stroke(CharImage(), {{50, 10}});
  EXPECT_EQ(checks.count(), 1);
  ASSERT_TRUE(Checked(preview));

  // Hidden: widths and settings change, nothing is checked ...
  checks.clear();
  preview.close();
  form->SelectChar('x');
  Click(CharImage(), Qt::LeftButton, QPoint(100, 10), Qt::ControlModifier);
  form->Script().SetBoxWidth(100);
  form->Script().SetSpacing(1);
  QApplication::processEvents();
  EXPECT_EQ(checks.count(), 0);
  // ... until it shows again, with one check of them all.
  form->Action(QStringLiteral("ViewTextPreviewAction"))->trigger();
  EXPECT_EQ(checks.count(), 1);
  ASSERT_TRUE(Checked(preview));
  EXPECT_TRUE(
      ScriptHeading(preview)->text().contains("in a box of 100 px, 2 lines a box, spacing 1"))
      << ScriptHeading(preview)->text().toStdString();
  // Shown again with nothing changed: no check.
  preview.close();
  form->Action(QStringLiteral("ViewTextPreviewAction"))->trigger();
  EXPECT_EQ(checks.count(), 1);
}

// The window never waits for a check: it says it is checking, and of two
// checks one after the other only the newer one's findings show.
TEST_F(TextPreviewTest, ANewerChangeCancelsTheCheckUnderWay) {
  TextPreviewWindow& preview = OpenPreview();
  // "W" is 11 wide: 3 are 33 px, 9 are 99.
  const std::string text = "WWW\nWWWWWWWWW\n";
  WriteBytes(dir.file("s.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
  script.ChooseFile(QString::fromStdString(dir.file("s.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  ASSERT_TRUE(Checked(preview));
  QSignalSpy started(Checker(preview), &ScriptChecker::CheckStarted);
  QSignalSpy finished(Checker(preview), &ScriptChecker::CheckFinished);

  BoxWidth(preview)->setValue(20);
  EXPECT_EQ(ScriptHeading(preview)->text(), "s.txt: Checking\u2026");
  EXPECT_FALSE(Findings(preview)->isEnabled());
  BoxWidth(preview)->setValue(50);
  ASSERT_TRUE(Checked(preview));
  QApplication::processEvents();
  EXPECT_EQ(started.count(), 2);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(Findings(preview)->isEnabled());
  EXPECT_EQ(FindingRows(preview), QStringList({"2 | 99 px | WWWWWWWWW"}));
}

// The findings sort by line or by width with a click on their heading; the
// note on the file stays first, and a double click takes the line of the
// row clicked, whatever the order.
TEST_F(TextPreviewTest, TheFindingsSortByLineOrWidthWithTheNoteFirst) {
  TextPreviewWindow& preview = OpenPreview();
  BoxWidth(preview)->setValue(30);
  // "W" is 11 wide, "?" 6: 44, 66, 39 (and a character with no code), 17
  // (and a byte that is not UTF-8).
  const std::string text = "WWWW\nWWWWWW\nWWW\xE4\xB8\xAD\n\xE9W\n";
  WriteBytes(dir.file("s.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
  script.ChooseFile(QString::fromStdString(dir.file("s.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  ASSERT_TRUE(Checked(preview));
  const QString note = QStringLiteral(" | The file is not all UTF-8. | ");
  const QString cjk = QStringLiteral("3 | no code for \u4E2D (U+4E2D) | WWW\u4E2D");
  const QString invalid = QStringLiteral("4 | no code for \uFFFD (U+FFFD) | \uFFFDW");
  EXPECT_EQ(FindingRows(preview), QStringList({note, "1 | 44 px | WWWW", "2 | 66 px | WWWWWW",
                                               "3 | 39 px | WWW\u4E2D", cjk, invalid}));
  QHeaderView* header = Findings(preview)->horizontalHeader();
  const auto clickHeading = [header](int column) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  };
  clickHeading(1);
  EXPECT_EQ(FindingRows(preview), QStringList({note, "3 | 39 px | WWW\u4E2D", "1 | 44 px | WWWW",
                                               "2 | 66 px | WWWWWW", cjk, invalid}));
  clickHeading(1);
  EXPECT_EQ(FindingRows(preview), QStringList({note, "2 | 66 px | WWWWWW", "1 | 44 px | WWWW",
                                               "3 | 39 px | WWW\u4E2D", cjk, invalid}));
  QWidget* viewport = Findings(preview)->viewport();
  const auto doubleClick = [&](int row) {
    const QPoint at =
        Findings(preview)->visualRect(Findings(preview)->model()->index(row, 1)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  };
  doubleClick(1);
  EXPECT_EQ(Text(preview)->toPlainText(), "WWWWWW");
  // A double click on the note takes nothing.
  Text(preview)->setPlainText(QStringLiteral("kept"));
  doubleClick(0);
  EXPECT_EQ(Text(preview)->toPlainText(), "kept");
  clickHeading(0);
  clickHeading(0);
  EXPECT_EQ(FindingRows(preview), QStringList({note, invalid, "3 | 39 px | WWW\u4E2D", cjk,
                                               "2 | 66 px | WWWWWW", "1 | 44 px | WWWW"}));
  // A new check keeps the order chosen.
  BoxWidth(preview)->setValue(50);
  ASSERT_TRUE(Checked(preview));
  EXPECT_EQ(FindingRows(preview), QStringList({note, invalid, cjk, "2 | 66 px | WWWWWW"}));
}

// A long check shows how far it has come, and Stop ends it: nothing of it
// shows, and the script is not checked again until Check Script.
TEST_F(TextPreviewTest, CheckScriptShowsItsProgressAndStopEndsIt) {
  TextPreviewWindow& preview = OpenPreview();
  BoxWidth(preview)->setValue(100);
  std::string text;
  while (text.size() < (std::size_t{3} << 20)) text += "WWWWWWWWW abc\n";
  WriteBytes(dir.file("long.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
  auto* progress = Part<QProgressBar>(preview, "PreviewCheckProgress");
  auto* stop = Part<QPushButton>(preview, "PreviewStopCheckButton");
  std::vector<int> told;
  QObject::connect(Checker(preview), &ScriptChecker::CheckProgress, &preview,
                   [&told](int percent) { told.push_back(percent); });
  script.ChooseFile(QString::fromStdString(dir.file("long.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  EXPECT_TRUE(progress->isVisible());
  EXPECT_TRUE(stop->isVisible());
  ASSERT_TRUE(Checked(preview));
  QApplication::processEvents();
  ASSERT_GE(told.size(), 4u);
  for (std::size_t i = 0; i < told.size(); ++i) {
    EXPECT_EQ(told[i] == 0, i == 0) << i;
    EXPECT_LT(told[i], 100);
    if (i > 0) {
      EXPECT_GT(told[i], told[i - 1]);
    }
  }
  EXPECT_FALSE(progress->isVisible());
  EXPECT_FALSE(stop->isVisible());
  // Every line is 119 px wide.
  EXPECT_EQ(Findings(preview)->model()->rowCount(), static_cast<int>(text.size() / 14));

  QSignalSpy started(Checker(preview), &ScriptChecker::CheckStarted);
  QSignalSpy finished(Checker(preview), &ScriptChecker::CheckFinished);
  BoxWidth(preview)->setValue(110);
  ASSERT_EQ(started.count(), 1);
  QTest::mouseClick(stop, Qt::LeftButton);
  EXPECT_FALSE(Checker(preview)->Checking());
  EXPECT_EQ(ScriptHeading(preview)->text(), "long.txt: Check stopped.");
  EXPECT_TRUE(FindingRows(preview).isEmpty());
  EXPECT_FALSE(stop->isVisible());
  QTest::qWait(200);
  BoxWidth(preview)->setValue(90);
  WriteBytes(dir.file("long.txt"), std::vector<std::uint8_t>{'W', '\n'});
  QTest::qWait(200);
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(finished.count(), 0);
  EXPECT_EQ(ScriptHeading(preview)->text(), "long.txt: Check stopped.");
  // Checked again when asked.
  script.ChooseFile(QString::fromStdString(dir.file("long.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  ASSERT_TRUE(Checked(preview));
  EXPECT_TRUE(ScriptHeading(preview)->text().startsWith("long.txt: 1 line checked"));
}

// The settings belong to the main window: restored at start, they read the
// status bar's char through the saved table before any Text Preview opens;
// a saved table that no longer reads is said once in the status bar.
TEST_F(TextPreviewTest, TheSavedTableServesTheWindowFromItsStart) {
  const std::string table = dir.file("game.tbl");
  WriteBytes(table, std::vector<std::uint8_t>{'4', '1', '=', 'Z', '\n'});
  {
    ScriptContext saved;
    saved.LoadTable(QString::fromStdString(table));
    saved.SetBoxWidth(200);
  }
  const QString settingsFile = QSettings().fileName();
  const qint64 written = QFileInfo(settingsFile).lastModified().toMSecsSinceEpoch();
  Open();
  // Restored, not saved again: the start writes nothing.
  EXPECT_EQ(QFileInfo(settingsFile).lastModified().toMSecsSinceEpoch(), written);
  form->SelectChar('A');
  EXPECT_EQ(PanelText(0), "Z");
  ASSERT_NE(form->Script().Table(), nullptr);
  EXPECT_EQ(form->Script().BoxWidth(), 200);
  EXPECT_EQ(form->findChild<TextPreviewWindow*>(), nullptr);
  form.reset();

  // Gone since: left out, said in the status bar, never in a box.
  std::filesystem::remove(table);
  Open();
  EXPECT_EQ(form->Script().Table(), nullptr);
  form->SelectChar('A');
  EXPECT_EQ(PanelText(0), "A");
  const QString said = Find<QStatusBar>(QStringLiteral("StatusBar"))->currentMessage();
  EXPECT_TRUE(said.startsWith("The table game.tbl was left out: File not found"))
      << said.toStdString();
  EXPECT_TRUE(script.Messages().empty());
  EXPECT_EQ(form->Script().BoxWidth(), 200);  // the rest stays
}

TEST_F(TextPreviewTest, RemembersItsSettingsAndTextAndClosesWithTheMainWindow) {
  QList<int> split;
  {
    TextPreviewWindow& preview = OpenPreview();
    Set(preview, {.spacing = 2, .zoom = 3, .box = 100, .lineHeight = 14, .linesPerBox = 3});
    UnknownChar(preview)->setText(QStringLiteral("*"));
    ScriptFormChoice(preview)->setCurrentIndex(2);
    TextLanguageChoice(preview)->setCurrentIndex(TextLanguageChoice(preview)->findData("ja"));
    FontChoice(preview)->setCurrentIndex(2);
    Text(preview)->setPlainText(QStringLiteral("one\u00A0two\nthree"));
    preview.resize(720, 650);
    // The room the drawing and the findings share, as the user left it.
    WriteBytes(dir.file("s.txt"), std::vector<std::uint8_t>{'a', '\n'});
    script.ChooseFile(QString::fromStdString(dir.file("s.txt")));
    QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
    ASSERT_TRUE(Checked(preview));
    QApplication::processEvents();
    const QList<int> sizes = Splitter(preview)->sizes();
    ASSERT_EQ(sizes.size(), 2);
    Splitter(preview)->setSizes({sizes[0] + sizes[1] - 120, 120});
    split = Splitter(preview)->sizes();
    ASSERT_EQ(split[1], 120);
    QPointer<TextPreviewWindow> watched(&preview);
    form->close();
    EXPECT_FALSE(preview.isVisible());
    form.reset();
    EXPECT_TRUE(watched.isNull());
  }
  // The font chosen for text stays, whichever font the main window shows.
  TextPreviewWindow& preview = OpenPreview(1);
  EXPECT_EQ(FontChoice(preview)->currentIndex(), 2);
  EXPECT_EQ(Spacing(preview)->value(), 2);
  EXPECT_EQ(Zoom(preview)->currentIndex(), 2);
  EXPECT_EQ(BoxWidth(preview)->value(), 100);
  EXPECT_EQ(LineHeight(preview)->value(), 14);
  EXPECT_EQ(LinesPerBox(preview)->value(), 3);
  EXPECT_EQ(UnknownChar(preview)->text(), "*");
  EXPECT_EQ(ScriptFormChoice(preview)->currentText(), "Atlas");
  EXPECT_EQ(TextLanguageChoice(preview)->currentText(), "Japanese");
  EXPECT_EQ(preview.PlainText(), "one\u00A0two\nthree");
  EXPECT_EQ(preview.Items()[0][3], TextItem::Char(0xA0));  // the no-break space keeps its code
  EXPECT_EQ(preview.size(), QSize(720, 650));
  EXPECT_EQ(Canvas(preview)->Picture().height(), 2 * 14 * 3);
  script.ChooseFile(QString::fromStdString(dir.file("s.txt")));
  QTest::mouseClick(CheckScriptButton(preview), Qt::LeftButton);
  ASSERT_TRUE(Checked(preview));
  QApplication::processEvents();
  EXPECT_EQ(Splitter(preview)->sizes(), split);
}

TEST_F(TextPreviewTest, OpensWhollyOnTheMainWindowsScreenWhereverItWasLeft) {
  QRect area;
  {
    // The first time: on the main window's screen, beside it where there
    // is room.
    TextPreviewWindow& preview = OpenPreview();
    area = form->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(preview.frameGeometry()))
        << preview.frameGeometry().x() << "," << preview.frameGeometry().y();
    form.reset();
  }
  // Remembered places off the screen: a monitor since unplugged, a larger
  // screen before.
  const QSize fits = QSize(area.width() * 3 / 4, area.height() * 3 / 4);
  const struct {
    const char* where;
    QRect remembered;
  } cases[] = {
      {"partly right", QRect(area.right() - 100, area.top() + 20, fits.width(), fits.height())},
      {"partly below and left",
       QRect(area.left() - 200, area.bottom() - 50, fits.width(), fits.height())},
      {"far away", QRect(area.right() + 3000, area.bottom() + 3000, fits.width(), fits.height())},
      {"larger than the screen",
       QRect(area.topLeft(), QSize(area.width() + 300, area.height() + 200))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    QWidget before;
    before.setGeometry(c.remembered);
    QSettings().setValue(QStringLiteral("TextPreview/geometry"), before.saveGeometry());
    TextPreviewWindow& preview = OpenPreview();
    const QRect placed = preview.frameGeometry();
    EXPECT_TRUE(area.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    if (c.remembered.width() <= area.width()) {
      EXPECT_EQ(preview.size(), fits);
    }
    form.reset();
  }
  // A place that is on the screen stays where it was.
  const QRect inside(area.topLeft() + QPoint(30, 40), fits);
  QWidget before;
  before.setGeometry(inside);
  QSettings().setValue(QStringLiteral("TextPreview/geometry"), before.saveGeometry());
  EXPECT_EQ(OpenPreview().geometry(), inside);
}

}  // namespace
}  // namespace kestrin::test
