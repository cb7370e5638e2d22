// File commands, the question about unsaved changes, the close query, the
// font file on the command line and the ROM transfers, through the window.
#include <QFile>
#include <filesystem>

#include "FormFixture.h"
#include "palette/PaletteFile.h"
#include "rom/RomFonts.h"

namespace kestrin::test {
namespace {

using Asked = kestrin::testing::Asked;

// Edits go through the document's EditChar, so they set the modified state that the title, the
// save question and the close query depend on.
class FileTest : public FormTest {
 protected:
  // A change to the document as an edit makes it: one char of one font.
  void Change(int font, int code, const std::function<void(CharRecord&)>& edit) {
    // A copy, so the document sees nothing until EditChar is called with the result.
    CharRecord record = form->Document().Char(font, code);
    edit(record);
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // the failure recorded.
    ASSERT_TRUE(form->Document().EditChar(font, code, record, QStringLiteral("Change")));
  }
};

using FileCommandsTest = FileTest;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

TEST_F(FileCommandsTest, ArgumentOneOpensFontWithItsPaletteAndName) {
  const std::string path = WriteFont("main.kft", 3, 0x000000FF);
  const auto expected = ReadBytes(path);
  // The first name is opened and the second is passed over without a question or an error.
  Open({path, "ignored"});
  EXPECT_TRUE(
      std::equal(expected.begin(), expected.begin() + kFontDataBytes, FontDataBytes(Fonts())));
  // Colours hold red in the lowest byte, while the pixel read from the window below has it in the
  // highest, so 0x000000FF shows as 0xFF0000.
  EXPECT_EQ(Colours()[0], 0x000000FFu);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [main.kft]");
  EXPECT_EQ(form->FileName(), path);
  EXPECT_EQ(At(PaletteImage(), 8, 8), 0xFF0000u);  // the file's colour 0: red
  EXPECT_TRUE(script.asked.empty());
  EXPECT_FALSE(Modified());
}

TEST_F(FileCommandsTest, ArgumentOneMissingOrWrongSize) {
  // A name that does not exist on the command line is passed over quietly, unlike a file of the
  // wrong size further down, which brings up an error.
  Open({dir.file("none.kft")});
  EXPECT_TRUE(script.asked.empty());
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  // The first window must go before Open makes another for the second half of the test.
  form.reset();

  // A font file is 3 fonts of 256 chars at 97 bytes each, 74496 in all, plus 16 colours of 4
  // bytes: 74560. One byte less is the nearest size that must be refused.
  WriteBytes(dir.file("short.kft"), std::vector<std::uint8_t>(kFontFileBytes - 1, 5));
  Open({dir.file("short.kft")});
  ASSERT_EQ(script.Messages(),
            std::vector<QString>{"Invalid font file!\n" + Q(dir.file("short.kft")) +
                                 " is 74559 bytes long; a font file is 74560 bytes."});
  EXPECT_EQ(script.asked[0].icon, QMessageBox::Critical);
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  EXPECT_TRUE(form->FileName().empty());
  for (std::size_t i = 0; i < kFontDataBytes; ++i) ASSERT_EQ(FontDataBytes(Fonts())[i], 0);
}

TEST_F(FileCommandsTest, OpenOfWrongSizeFileShowsInvalidAndChangesNothing) {
  const std::string good = WriteFont("good.kft");
  Open({good});
  // Makes the document modified, so each attempt below first asks about saving, and a refused file
  // can be seen to leave the unsaved change alone.
  Change(1, 2, [](CharRecord& r) { r.Pixels[3] = 77; });
  const auto before = FontBytes();
  // Each file's name and size; a ROM image chosen by mistake is pointed to
  // where its fonts are read.
  const std::string rom = "\nTo read the fonts of a ROM image, use Edit > Load From ROM.";
  // The sizes sit on both sides of each limit. Both .gba names have the same extension, so it is
  // the size that brings the ROM hint: one byte under the minimum gets none.
  const struct {
    const char* name;
    std::size_t size;  // 0: no such file
    std::string problem;
  } cases[] = {
      {"short.kft", kFontFileBytes - 1, " is 74559 bytes long; a font file is 74560 bytes."},
      {"long.kft", kFontFileBytes + 1, " is 74561 bytes long; a font file is 74560 bytes."},
      {"small.gba", kRomMinimumSize - 1, " is 5372319 bytes long; a font file is 74560 bytes."},
      {"game.gba", kRomMinimumSize, " is 5372320 bytes long; a font file is 74560 bytes." + rom},
      {"none.kft", 0, " does not exist."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bad = dir.file(c.name);
    if (c.size > 0) WriteBytes(bad, std::vector<std::uint8_t>(c.size, 9));
    // Queued in the order the window asks: the save question first, then the open dialog. The
    // error box that ends each round needs no scripted answer.
    script.Answer(QMessageBox::No);
    script.ChooseFile(Q(bad));
    form->Action("FileOpenAction")->trigger();
    EXPECT_EQ(script.Messages().back().toStdString(), "Invalid font file!\n" + bad + c.problem);
    EXPECT_EQ(script.asked.back().icon, QMessageBox::Critical);
    // Answering No gives up the changes only if another font is really opened. After a refused
    // file the edit, the modified state, the title and the name must all stand.
    EXPECT_EQ(FontBytes(), before);
    EXPECT_EQ(Colours()[0], 0x00123456u);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(Title(), "Kestrin Font Editor - [good.kft]*");
    EXPECT_EQ(form->FileName(), good);
  }
  // The open dialog: its filter and extension, and it takes a missing name.
  const Asked& dialog = script.asked[1];
  // In the first round entry 0 is the save question, 1 this dialog and 2 the error.
  EXPECT_EQ(dialog.name, "OpenDialog");
  EXPECT_EQ(dialog.nameFilters, QStringList({"Font (*.kft)", "All files (*)"}));
  EXPECT_EQ(dialog.text, "Font (*.kft);;All files (*)");
  EXPECT_EQ(dialog.defaultExt, "kft");
  // Because the dialog lets such a name through, the program itself has to report it; the "does
  // not exist" case depends on this.
  EXPECT_FALSE(dialog.mustExist);
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(FileCommandsTest, SaveOfUntitledFontGoesThroughSaveAs) {
  Open();
  // Pixel 95 of char 255 in font 2 is the very last byte of the font data: 2 * 24832 + 255 * 97 +
  // 96 = 74495. A file cut short would lose it.
  Change(2, 255, [](CharRecord& r) {
    r.Width = 200;
    r.Pixels[95] = 99;
  });
  EXPECT_EQ(Title(), "Kestrin Font Editor*");  // no name, but the mark

  // Cancelling Save As must leave the document modified and untitled, and must not leave an empty
  // file behind, hence the look at the folder below.
  script.CancelFile();
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(script.asked.size(), 1u);
  EXPECT_EQ(script.asked[0].name, "SaveDialog");
  EXPECT_EQ(script.asked[0].initial, "");
  EXPECT_EQ(script.asked[0].nameFilters, QStringList({"Font (*.kft)"}));
  EXPECT_FALSE(script.asked[0].confirmOverwrite);
  EXPECT_TRUE(Modified());
  EXPECT_EQ(Title(), "Kestrin Font Editor*");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{});

  script.ChooseFile(Q(dir.file("new")));  // the extension is added
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  const auto written = ReadBytes(dir.file("new.kft"));
  ASSERT_EQ(written.size(), kFontFileBytes);
  EXPECT_TRUE(
      std::equal(written.begin(), written.begin() + kFontDataBytes, FontDataBytes(Fonts())));
  // Palette entries take 4 bytes each after the font data, red first, so entry 2 starts at offset
  // 8.
  EXPECT_EQ(written[kFontDataBytes + 8], 0xFF);  // palette entry 2: red
  EXPECT_EQ(Title(), "Kestrin Font Editor - [new.kft]");
  EXPECT_FALSE(Modified());

  // Save As offers the current name; Save with a name asks nothing.
  script.ChooseFile(Q(dir.file("other.kft")));
  form->Action("FileSaveAsAction")->trigger();
  EXPECT_EQ(script.asked.back().initial, Q(dir.file("new.kft")));
  EXPECT_EQ(Title(), "Kestrin Font Editor - [other.kft]");
  const std::size_t asked = script.asked.size();
  // The width is the first byte of a char's record, so the width of char 0 in font 0 is byte 0 of
  // the file checked below.
  Change(0, 0, [](CharRecord& r) { r.Width = 1; });
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  // The count is taken before the save, so an equal count proves that no dialog or message came
  // up.
  EXPECT_EQ(script.asked.size(), asked);
  EXPECT_EQ(ReadBytes(dir.file("other.kft"))[0], 1);
  EXPECT_FALSE(Modified());
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(FileCommandsTest, SaveAsThatFailsKeepsTheNameAndTheChanges) {
  const std::string path = WriteFont("doc.kft");
  Open({path});
  const auto before = ReadBytes(path);
  Change(0, 5, [](CharRecord& r) { r.Width = 3; });
  script.ChooseFile(Q(dir.file("gone/elsewhere.kft")));  // no such folder
  form->Action("FileSaveAsAction")->trigger();
  // The dialog and then the error; a failed write must not be followed by a second try or
  // question.
  ASSERT_EQ(script.asked.size(), 2u);
  EXPECT_EQ(script.asked[1].kind, Asked::What::Error);
  EXPECT_TRUE(script.asked[1].text.contains("elsewhere.kft")) << script.asked[1].text.toStdString();
  // The new name may be taken over only once the write has succeeded. Otherwise the next plain
  // Save would go to a file that could not be written.
  EXPECT_EQ(form->FileName(), path);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [doc.kft]*");
  EXPECT_TRUE(Modified());
  EXPECT_EQ(ReadBytes(path), before);

  // Save then writes to the name the document still has.
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  // Each record is 1 width byte and 96 pixels, so the width of char 5 in font 0 is at 5 * 97 =
  // 485.
  EXPECT_EQ(ReadBytes(path)[5 * 97], 3);
  EXPECT_FALSE(Modified());
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(FileCommandsTest, TitleShowsFirst24CharactersOfTheName) {
  const std::string path = WriteFont("abcdefghijklmnopqrstuvwxyz.kft");
  Open({path});
  // The name is 30 characters with its extension; the title stops after the x, the 24th, and the
  // bracket and the mark still follow.
  EXPECT_EQ(Title(), "Kestrin Font Editor - [abcdefghijklmnopqrstuvwx]");
  Change(0, 0, [](CharRecord& r) { r.Width = 4; });
  EXPECT_EQ(Title(), "Kestrin Font Editor - [abcdefghijklmnopqrstuvwx]*");
  script.ChooseFile(Q(dir.file("exactly24characters.kft")));  // 24 long
  form->Action("FileSaveAsAction")->trigger();
  EXPECT_EQ(Title(), "Kestrin Font Editor - [exactly24characters.kft]");
}

// The question about unsaved changes, for each operation that asks it.
enum class Operation { New, Open, Close };
// The answer to the question together with what becomes of the save. The titled cases write
// straight to the font's file; the SaveAs ones start untitled, so Yes leads to a second dialog.
// CaseName uses the values as indexes, so the order here and there must agree.
enum class Reply {
  Cancel,
  No,
  YesTitled,
  YesSaveAsCancelled,
  YesSaveAsChosen,
  YesSaveFails,
  YesSaveAsFails
};

struct QuerySaveCase {
  Operation operation;
  Reply reply;
};

// Joins the window fixture with the parameter, so each combination runs as a test of its own with
// a new fixture.
class QuerySaveTest : public FileTest, public ::testing::WithParamInterface<QuerySaveCase> {};

TEST_P(QuerySaveTest, OperationGoesOnOnlyWhenNothingUnsavedIsLost) {
  const auto [operation, reply] = GetParam();
  const std::string other = WriteFont("other.kft", 9);
  // The remaining replies start from an untitled font. For Cancel and No that makes no difference
  // to the question asked.
  const bool titled = reply == Reply::YesTitled || reply == Reply::YesSaveFails;
  // A save fails where the font file's folder has gone since it was opened.
  if (reply == Reply::YesSaveFails) std::filesystem::create_directory(dir.file("gone"));
  const std::string doc =
      titled ? WriteFont(reply == Reply::YesSaveFails ? "gone/doc.kft" : "doc.kft", 4)
             : std::string();
  Open(titled ? std::vector<std::string>{doc} : std::vector<std::string>{});
  // Only after Open, which still has to read the file from that folder.
  if (reply == Reply::YesSaveFails) std::filesystem::remove_all(dir.file("gone"));
  Change(0, 65, [](CharRecord& r) { r.Pixels[10] = 42; });
  // Taken after the edit and before the operation: what a save must write and what a stopped
  // operation must leave in the window.
  const auto edited = FontBytes();
  const QString titleBefore = Title();
  const std::string nameBefore = form->FileName();

  // All answers are queued before the operation is triggered, as the dialogs come up while it runs
  // and take them in order.
  switch (reply) {
    case Reply::Cancel:
      script.Answer(QMessageBox::Cancel);
      break;
    case Reply::No:
      script.Answer(QMessageBox::No);
      break;
    case Reply::YesTitled:
    case Reply::YesSaveFails:
      script.Answer(QMessageBox::Yes);
      break;
    case Reply::YesSaveAsCancelled:
      script.Answer(QMessageBox::Yes);
      script.CancelFile();
      break;
    case Reply::YesSaveAsChosen:
      script.Answer(QMessageBox::Yes);
      script.ChooseFile(Q(dir.file("saved.kft")));
      break;
    case Reply::YesSaveAsFails:
      script.Answer(QMessageBox::Yes);
      // This case never creates the folder "gone", so the write fails on the chosen name.
      script.ChooseFile(Q(dir.file("gone/saved.kft")));
      break;
  }
  // The operation goes on when the user gave up the changes or they reached a file. A cancelled or
  // failed save must stop it just as Cancel does.
  const bool goesOn =
      reply == Reply::No || reply == Reply::YesTitled || reply == Reply::YesSaveAsChosen;
  // The open dialog comes after the question and any Save As dialog, so its answer goes last.
  // Queued for a stopped operation it would stay unused and fail the AllAnswered check.
  if (operation == Operation::Open && goesOn) script.ChooseFile(Q(other));

  bool closed = false;
  switch (operation) {
    case Operation::New:
      QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
      break;
    case Operation::Open:
      QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
      break;
    case Operation::Close:
      // close() returns false when the window refuses, which the checks below compare with its
      // visibility.
      closed = form->close();
      break;
  }

  ASSERT_FALSE(script.asked.empty());
  EXPECT_EQ(script.asked[0].text, "Font has been modified. Save it?");
  EXPECT_EQ(script.asked[0].icon, QMessageBox::Question);
  EXPECT_EQ(script.asked[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // An answer left over would mean that an expected dialog never came up.
  EXPECT_TRUE(script.AllAnswered());

  // What was saved.
  if (reply == Reply::YesTitled) {
    const auto saved = ReadBytes(doc);
    // The file is longer than the snapshot, as the palette follows the font data; the comparison
    // covers the length of the snapshot only.
    EXPECT_TRUE(std::equal(edited.begin(), edited.end(), saved.begin()));
  }
  if (reply == Reply::YesSaveAsChosen) {
    const auto saved = ReadBytes(dir.file("saved.kft"));
    EXPECT_TRUE(std::equal(edited.begin(), edited.end(), saved.begin()));
  }
  if (reply == Reply::YesSaveFails || reply == Reply::YesSaveAsFails) {
    EXPECT_EQ(script.asked.back().kind, Asked::What::Error);
    EXPECT_TRUE(script.asked.back().text.startsWith("File"))
        << script.asked.back().text.toStdString();
  }

  // A stopped operation must leave everything as it was: data, modified state, title, name and the
  // open window.
  if (!goesOn) {
    EXPECT_EQ(FontBytes(), edited);
    EXPECT_TRUE(Modified());
    EXPECT_EQ(Title(), titleBefore);
    EXPECT_EQ(form->FileName(), nameBefore);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form->isVisible());
    return;
  }
  switch (operation) {
    case Operation::New:
      for (std::size_t i = 0; i < kFontDataBytes; ++i) ASSERT_EQ(FontDataBytes(Fonts())[i], 0);
      EXPECT_EQ(Title(), "Kestrin Font Editor");
      EXPECT_FALSE(Modified());
      break;
    case Operation::Open:
      EXPECT_EQ(Title(), "Kestrin Font Editor - [other.kft]");
      // WriteFont is given 9 for this file and 4 for the titled document, and the title above
      // tells the two apart as well.
      EXPECT_EQ(FontDataBytes(Fonts())[0], ReadBytes(other)[0]);
      EXPECT_FALSE(Modified());
      break;
    case Operation::Close:
      EXPECT_TRUE(closed);
      EXPECT_FALSE(form->isVisible());
      break;
  }
}

std::vector<QuerySaveCase> AllQuerySaveCases() {
  std::vector<QuerySaveCase> cases;
  // Three operations with seven replies each give 21 cases.
  for (auto op : {Operation::New, Operation::Open, Operation::Close})
    for (auto reply : {Reply::Cancel, Reply::No, Reply::YesTitled, Reply::YesSaveAsCancelled,
                       Reply::YesSaveAsChosen, Reply::YesSaveFails, Reply::YesSaveAsFails})
      cases.push_back({op, reply});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<QuerySaveCase>& info) {
  // Both arrays are indexed by the enum values, so a value added or moved there needs the same
  // change here. The results, such as "OpenYesTitled", must be unique and made of characters
  // GoogleTest accepts in a test name.
  static const char* const operations[] = {"New", "Open", "Close"};
  static const char* const replies[] = {
      "Cancel",          "No",           "YesTitled",     "YesSaveAsCancelled",
      "YesSaveAsChosen", "YesSaveFails", "YesSaveAsFails"};
  return std::string(operations[static_cast<int>(info.param.operation)]) +
         replies[static_cast<int>(info.param.reply)];
}

INSTANTIATE_TEST_SUITE_P(Matrix, QuerySaveTest, ::testing::ValuesIn(AllQuerySaveCases()), CaseName);

TEST_F(FileCommandsTest, NewLeavesTheDocumentUntitledWithThePaletteAndAsksNothingWhenSaved) {
  const std::string path = WriteFont("keep.kft");
  const auto file = ReadBytes(path);
  Open({path});
  // Selects a char other than the first, to show that New keeps the selection as well as the
  // palette.
  form->SelectChar(9);
  QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(script.asked.empty());
  for (std::size_t i = 0; i < kFontDataBytes; ++i) ASSERT_EQ(FontDataBytes(Fonts())[i], 0);
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  EXPECT_TRUE(form->FileName().empty());
  EXPECT_FALSE(Modified());
  EXPECT_EQ(Colours()[0], 0x00123456u);
  EXPECT_EQ(form->CurrentCode(), 9);
  // The colour 0x00123456 has red 0x56, green 0x34 and blue 0x12, so the pixel reads 0x563412. The
  // cleared char shows colour 0 everywhere, so the exact spot does not matter.
  EXPECT_EQ(At(CharImage(), 100, 100), 0x563412u);  // colour 0 of the file

  // Save asks for a name rather than writing the empty fonts over the file.
  script.CancelFile();
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(script.asked.size(), 1u);
  EXPECT_EQ(script.asked[0].name, "SaveDialog");
  EXPECT_EQ(script.asked[0].initial, "");
  EXPECT_EQ(ReadBytes(path), file);
  EXPECT_TRUE(script.AllAnswered());
}

// A new colour is unsaved work like any edit: the mark, the question, the file.
TEST_F(FileCommandsTest, PaletteChangeIsAskedAboutAndSaved) {
  const std::string path = WriteFont("doc.kft");
  Open({path});
  script.ChooseColor(0x00ABCDEF);
  // Entries stand 16 pixels apart in the strip, so y = 5 * 16 + 8 = 88 is the middle of entry 5.
  Click(PaletteImage(), Qt::LeftButton, {8, 5 * 16 + 8});
  QTest::mouseDClick(PaletteImage(), Qt::LeftButton, {}, {8, 5 * 16 + 8});
  Release(PaletteImage(), Qt::LeftButton, {8, 5 * 16 + 8});
  ASSERT_EQ(Colours()[5], 0x00ABCDEFu);
  EXPECT_TRUE(Modified());
  EXPECT_EQ(Title(), "Kestrin Font Editor - [doc.kft]*");

  // Cancel keeps the window and the unsaved colour, so the same question comes again for New. The
  // font has a name, so Yes then saves without a dialog, and just two messages are recorded.
  script.Answer(QMessageBox::Cancel);
  EXPECT_FALSE(form->close());
  script.Answer(QMessageBox::Yes);
  QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(script.Messages(), std::vector<QString>(2, "Font has been modified. Save it?"));
  const auto saved = ReadBytes(path);
  // Entry 5 starts 4 * 5 = 20 bytes into the palette. 0x00ABCDEF is stored lowest byte first: EF,
  // CD, AB.
  EXPECT_EQ(saved[kFontDataBytes + 4 * 5], 0xEF);  // red
  EXPECT_EQ(saved[kFontDataBytes + 4 * 5 + 1], 0xCD);
  EXPECT_EQ(saved[kFontDataBytes + 4 * 5 + 2], 0xAB);
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  EXPECT_EQ(Colours()[5], 0x00ABCDEFu);  // New keeps the colours
  EXPECT_TRUE(script.AllAnswered());

  // Palette > Load marks the document too.
  WriteBytes(dir.file("grey.act"), std::vector<std::uint8_t>(kActFileBytes, 0x80));
  // The document is untitled and unmodified after New, so the mark that appears below comes from
  // the loaded palette alone.
  script.ChooseFile(Q(dir.file("grey.act")));
  form->Action("PaletteLoadAction")->trigger();
  EXPECT_EQ(Colours()[0], MakeColor(0x80, 0x80, 0x80));
  EXPECT_EQ(Title(), "Kestrin Font Editor*");
  script.Answer(QMessageBox::Cancel);
  QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(script.Messages().back(), "Font has been modified. Save it?");
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(FileCommandsTest, ExitRunsTheCloseQuery) {
  Open();
  Change(0, 0, [](CharRecord& r) { r.Pixels[0] = 1; });
  // The menu command must go through the same question as closing the window: Cancel keeps it
  // open, and No closes it with the change dropped.
  script.Answer(QMessageBox::Cancel);
  form->Action("FileExitAction")->trigger();
  EXPECT_TRUE(form->isVisible());
  script.Answer(QMessageBox::No);
  form->Action("FileExitAction")->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(script.AllAnswered());
}

// A ROM image just long enough, its font blocks filled with a pattern.
std::vector<std::uint8_t> MakeRom(std::size_t size) {
  std::vector<std::uint8_t> rom(size);
  // The value depends on the position alone: byte 0 is 5, byte 1 is 18, byte 20 is 265 % 256 = 9.
  // A test can thus work out any byte, and images of different sizes agree where they overlap.
  for (std::size_t i = 0; i < size; ++i) rom[i] = static_cast<std::uint8_t>(i * 13 + 5);
  return rom;
}

TEST_F(FileCommandsTest, LoadFromRomReplacesFontsAndMarksThem) {
  const std::string path = WriteFont("doc.kft");
  Open({path});
  WriteBytes(dir.file("game.gba"), MakeRom(kRomMinimumSize));
  script.ChooseFile(Q(dir.file("game")));  // ".gba" added
  form->Action("EditLoadFromRomAction")->trigger();
  ASSERT_EQ(script.asked.size(), 1u);
  EXPECT_EQ(script.asked[0].name, "OpenRomDialog");
  EXPECT_EQ(script.asked[0].nameFilters, QStringList({"GBA (*.gba)"}));
  EXPECT_EQ(script.asked[0].defaultExt, "gba");
  EXPECT_TRUE(script.asked[0].mustExist);
  // The name was given without an extension while the dialog demands an existing file, so ".gba"
  // must be added before the dialog looks for it.
  EXPECT_TRUE(script.asked[0].answered);
  for (const auto& font : Fonts())
    for (const auto& r : font) {
      // Whatever bytes the image holds, a width read from it stays within 0 to 15 and a pixel
      // within 0 to 3.
      ASSERT_LE(r.Width, 15);
      for (auto p : r.Pixels) ASSERT_LE(p, 3);
    }
  // The pattern byte there is (5353496 * 13 + 5) % 256 = 61, and its low four bits give the width
  // 13.
  EXPECT_EQ(Fonts()[0][0].Width, (5353496u * 13 + 5) % 256 % 16);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [doc.kft]*");
  EXPECT_TRUE(Modified());
}

TEST_F(FileCommandsTest, LoadFromShortRomShowsErrorAndChangesNothing) {
  const std::string path = WriteFont("doc.kft");
  Open({path});
  const auto before = FontBytes();
  // One byte under the size that the test above loads, so the two tests pin the limit from both
  // sides.
  WriteBytes(dir.file("short.gba"), MakeRom(kRomMinimumSize - 1));
  script.ChooseFile(Q(dir.file("short.gba")));
  form->Action("EditLoadFromRomAction")->trigger();
  ASSERT_EQ(script.asked.size(), 2u);
  EXPECT_EQ(script.asked[1].kind, Asked::What::Error);
  EXPECT_TRUE(script.asked[1].text.contains("short.gba")) << script.asked[1].text.toStdString();
  // The length has to be judged before any font is replaced, or a failed load would leave the
  // document half changed.
  EXPECT_EQ(FontBytes(), before);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [doc.kft]");
  EXPECT_EQ(ReadBytes(dir.file("short.gba")), MakeRom(kRomMinimumSize - 1));
}

TEST_F(FileCommandsTest, LoadFromRomThatIsGoneShowsFileNotFound) {
  const std::string path = WriteFont("doc.kft");
  Open({path});
  const auto before = FontBytes();
  // As when the file goes away between the dialog and the load.
  form->Dialog("OpenRomDialog")->MustExist = false;
  script.ChooseFile(Q(dir.file("gone.gba")));
  form->Action("EditLoadFromRomAction")->trigger();
  // The dialog accepted the name, so the second entry is the error raised by the load itself.
  ASSERT_EQ(script.asked.size(), 2u);
  EXPECT_EQ(script.asked[1].kind, Asked::What::Error);
  EXPECT_TRUE(script.asked[1].text.startsWith("File not found"))
      << script.asked[1].text.toStdString();
  EXPECT_TRUE(script.asked[1].text.contains("gone.gba")) << script.asked[1].text.toStdString();
  EXPECT_EQ(FontBytes(), before);
  EXPECT_FALSE(Modified());
}

TEST_F(FileCommandsTest, InsertToRomWritesFontsAndLeavesTitle) {
  Open();
  // Two neighbouring chars with different widths, since the ROM packs two widths into one byte: 8
  // in the low half and 5 in the high half make the 0x58 checked below.
  Change(0, 0, [](CharRecord& r) { r.Width = 8; });
  Change(0, 1, [](CharRecord& r) { r.Width = 5; });
  const std::string rom = dir.file("game.gba");
  // Ten bytes more than needed, to show that inserting keeps the length of the image and what lies
  // at its end.
  WriteBytes(rom, MakeRom(kRomMinimumSize + 10));

  script.ChooseFile(Q(dir.file("missing.gba")));  // must exist: refused
  QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_FALSE(script.asked.back().answered);
  // Inserting changes an existing image, so a refused name must not leave a new file behind.
  EXPECT_FALSE(QFile::exists(Q(dir.file("missing.gba"))));

  script.ChooseFile(Q(rom));
  QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(script.asked.back().name, "SaveRomDialog");
  const auto written = ReadBytes(rom);
  EXPECT_EQ(written[kRomFontBase], 0x58);
  EXPECT_EQ(written.size(), kRomMinimumSize + 10);
  EXPECT_EQ(written.back(), MakeRom(kRomMinimumSize + 10).back());
  // Writing to a ROM does not count as saving the font: the changes are still missing from any
  // font file, so the mark stays.
  EXPECT_TRUE(Modified());
  EXPECT_EQ(Title(), "Kestrin Font Editor*");
}

TEST(ErrorBoxText, AddsFullStopAfterCharactersAboveIt) {
  // The stop is added when the last character's code is above that of the full stop, 46. A letter
  // and "/" (47) get one; "-" (45), ")" (41) and the full stop itself do not. An empty text has no
  // last character and stays empty.
  EXPECT_EQ(ErrorBoxText("Disk full"), "Disk full.");
  EXPECT_EQ(ErrorBoxText("Invalid DIB."), "Invalid DIB.");
  EXPECT_EQ(ErrorBoxText("Scanline index out of bounds (12)"), "Scanline index out of bounds (12)");
  EXPECT_EQ(ErrorBoxText("x/"), "x/.");
  EXPECT_EQ(ErrorBoxText("x-"), "x-");
  EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace kestrin::test
