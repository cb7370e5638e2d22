// File commands, the question about unsaved changes, the close query, the
// font file on the command line and the ROM transfers, through the window.
#include "FormFixture.h"
#include "rom/RomFonts.h"

namespace kestrin::test {
namespace {

using FileCommandsTest = FormTest;
using Asked = kestrin::testing::Asked;

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

TEST_F(FileCommandsTest, ArgumentOneOpensFontWithItsPaletteAndName) {
  const std::string path = WriteFont("main.kft", 3, 0x000000FF);
  const auto expected = ReadBytes(path);
  Open({path, "ignored"});
  EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + kFontDataBytes, FontDataBytes()));
  EXPECT_EQ(Palette[0], 0x000000FFu);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [main.kft]");
  EXPECT_EQ(form->FontFileName, path);
  EXPECT_EQ(At(form->PaletteImage, 8, 8), 0xFF0000u);  // the file's colour 0: red
  EXPECT_TRUE(script.asked.empty());
}

TEST_F(FileCommandsTest, ArgumentOneMissingOrWrongSize) {
  Open({dir.file("none.kft")});
  EXPECT_TRUE(script.asked.empty());
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  form.reset();

  WriteBytes(dir.file("short.kft"), std::vector<std::uint8_t>(kFontFileBytes - 1, 5));
  Open({dir.file("short.kft")});
  ASSERT_EQ(script.Messages(), std::vector<QString>{"Invalid font file!"});
  EXPECT_EQ(script.asked[0].type, MsgDlgType::Error);
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  for (std::size_t i = 0; i < kFontDataBytes; ++i) ASSERT_EQ(FontDataBytes()[i], 0);
}

TEST_F(FileCommandsTest, OpenOfWrongSizeFileShowsInvalidAndChangesNothing) {
  const std::string good = WriteFont("good.kft");
  Open({good});
  FontData[1][2].Pixels[3] = 77;
  form->SetSaved(false);
  const auto before = FontBytes();
  for (std::size_t size : {kFontFileBytes - 1, kFontFileBytes + 1}) {
    const std::string bad = dir.file("bad" + std::to_string(size) + ".kft");
    WriteBytes(bad, std::vector<std::uint8_t>(size, 9));
    script.Answer(ModalResult::No);
    script.ChooseFile(Q(bad));
    form->Action("FileOpenAction")->trigger();
    EXPECT_EQ(script.Messages().back(), "Invalid font file!");
    EXPECT_EQ(FontBytes(), before);
    EXPECT_EQ(Palette[0], 0x00123456u);
    EXPECT_EQ(Title(), "Kestrin Font Editor - [good.kft]*");
    EXPECT_EQ(form->FontFileName, good);
  }
  // The open dialog: its filter and extension, and it takes a missing name.
  const Asked& dialog = script.asked[1];
  EXPECT_EQ(dialog.name, "OpenDialog");
  EXPECT_EQ(dialog.text, "Font (*.kft)|*.kft|All files (*.*)|*");
  EXPECT_EQ(dialog.defaultExt, "kft");
  EXPECT_FALSE(dialog.mustExist);
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(FileCommandsTest, SaveOfUntitledFontGoesThroughSaveAs) {
  Open();
  FontData[2][255].Width = 200;
  FontData[2][255].Pixels[95] = 99;
  form->SetSaved(false);
  EXPECT_EQ(Title(), "Kestrin Font Editor");  // no name, no mark

  script.CancelFile();
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(script.asked.size(), 1u);
  EXPECT_EQ(script.asked[0].name, "SaveDialog");
  EXPECT_EQ(script.asked[0].initial, "");
  EXPECT_FALSE(script.asked[0].confirmOverwrite);
  EXPECT_FALSE(form->Saved);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{});

  script.ChooseFile(Q(dir.file("new")));  // the extension is added
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  const auto written = ReadBytes(dir.file("new.kft"));
  ASSERT_EQ(written.size(), kFontFileBytes);
  EXPECT_TRUE(std::equal(written.begin(), written.begin() + kFontDataBytes, FontDataBytes()));
  EXPECT_EQ(written[kFontDataBytes + 8], 0xFF);  // palette entry 2: red
  EXPECT_EQ(Title(), "Kestrin Font Editor - [new.kft]");
  EXPECT_TRUE(form->Saved);

  // Save As offers the current name; Save with a name asks nothing.
  script.ChooseFile(Q(dir.file("other.kft")));
  form->Action("FileSaveAsAction")->trigger();
  EXPECT_EQ(script.asked.back().initial, Q(dir.file("new.kft")));
  EXPECT_EQ(Title(), "Kestrin Font Editor - [other.kft]");
  const std::size_t asked = script.asked.size();
  FontData[0][0].Width = 1;
  form->SetSaved(false);
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(script.asked.size(), asked);
  EXPECT_EQ(ReadBytes(dir.file("other.kft"))[0], 1);
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(FileCommandsTest, TitleShowsFirst24CharactersOfTheName) {
  const std::string path = WriteFont("abcdefghijklmnopqrstuvwxyz.kft");
  Open({path});
  EXPECT_EQ(Title(), "Kestrin Font Editor - [abcdefghijklmnopqrstuvwx]");
  form->SetSaved(false);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [abcdefghijklmnopqrstuvwx]*");
  form->FontFileName = dir.file("exactly24characters.kft");  // 24 long
  form->SetSaved(true);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [exactly24characters.kft]");
}

// The question about unsaved changes, for each operation that asks it.
enum class Operation { New, Open, Close };
enum class Reply { Cancel, No, YesTitled, YesSaveAsCancelled, YesSaveAsChosen, YesSaveFails };

struct QuerySaveCase {
  Operation operation;
  Reply reply;
};

class QuerySaveTest : public FormTest, public ::testing::WithParamInterface<QuerySaveCase> {};

TEST_P(QuerySaveTest, OperationGoesOnOnlyWhenNothingUnsavedIsLost) {
  const auto [operation, reply] = GetParam();
  const std::string other = WriteFont("other.kft", 9);
  const bool titled = reply == Reply::YesTitled || reply == Reply::YesSaveFails;
  const std::string doc = titled ? WriteFont("doc.kft", 4) : std::string();
  Open(titled ? std::vector<std::string>{doc} : std::vector<std::string>{});
  if (reply == Reply::YesSaveFails) form->FontFileName = dir.file("gone/doc.kft");
  FontData[0][65].Pixels[10] = 42;
  form->SetSaved(false);
  const auto edited = FontBytes();
  const QString titleBefore = Title();

  switch (reply) {
    case Reply::Cancel:
      script.Answer(ModalResult::Cancel);
      break;
    case Reply::No:
      script.Answer(ModalResult::No);
      break;
    case Reply::YesTitled:
    case Reply::YesSaveFails:
      script.Answer(ModalResult::Yes);
      break;
    case Reply::YesSaveAsCancelled:
      script.Answer(ModalResult::Yes);
      script.CancelFile();
      break;
    case Reply::YesSaveAsChosen:
      script.Answer(ModalResult::Yes);
      script.ChooseFile(Q(dir.file("saved.kft")));
      break;
  }
  const bool goesOn =
      reply == Reply::No || reply == Reply::YesTitled || reply == Reply::YesSaveAsChosen;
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
      closed = form->close();
      break;
  }

  ASSERT_FALSE(script.asked.empty());
  EXPECT_EQ(script.asked[0].text, "Font has been modified. Save it?");
  EXPECT_EQ(script.asked[0].type, MsgDlgType::Confirmation);
  EXPECT_EQ(script.asked[0].buttons, mbYes | mbNo | mbCancel);
  EXPECT_TRUE(script.AllAnswered());

  // What was saved.
  if (reply == Reply::YesTitled) {
    const auto saved = ReadBytes(doc);
    EXPECT_TRUE(std::equal(edited.begin(), edited.end(), saved.begin()));
  }
  if (reply == Reply::YesSaveAsChosen) {
    const auto saved = ReadBytes(dir.file("saved.kft"));
    EXPECT_TRUE(std::equal(edited.begin(), edited.end(), saved.begin()));
  }
  if (reply == Reply::YesSaveFails) {
    EXPECT_EQ(script.asked.back().kind, Asked::What::Error);
    EXPECT_TRUE(script.asked.back().text.startsWith("File"))
        << script.asked.back().text.toStdString();
  }

  if (!goesOn) {
    EXPECT_EQ(FontBytes(), edited);
    EXPECT_FALSE(form->Saved);
    EXPECT_EQ(Title(), titleBefore);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(form->isVisible());
    return;
  }
  switch (operation) {
    case Operation::New:
      for (std::size_t i = 0; i < kFontDataBytes; ++i) ASSERT_EQ(FontDataBytes()[i], 0);
      break;
    case Operation::Open:
      EXPECT_EQ(Title(), "Kestrin Font Editor - [other.kft]");
      EXPECT_EQ(FontDataBytes()[0], ReadBytes(other)[0]);
      break;
    case Operation::Close:
      EXPECT_TRUE(closed);
      EXPECT_FALSE(form->isVisible());
      break;
  }
}

std::vector<QuerySaveCase> AllQuerySaveCases() {
  std::vector<QuerySaveCase> cases;
  for (auto op : {Operation::New, Operation::Open, Operation::Close})
    for (auto reply : {Reply::Cancel, Reply::No, Reply::YesTitled, Reply::YesSaveAsCancelled,
                       Reply::YesSaveAsChosen, Reply::YesSaveFails})
      cases.push_back({op, reply});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<QuerySaveCase>& info) {
  static const char* const operations[] = {"New", "Open", "Close"};
  static const char* const replies[] = {
      "Cancel", "No", "YesTitled", "YesSaveAsCancelled", "YesSaveAsChosen", "YesSaveFails"};
  return std::string(operations[static_cast<int>(info.param.operation)]) +
         replies[static_cast<int>(info.param.reply)];
}

INSTANTIATE_TEST_SUITE_P(Matrix, QuerySaveTest, ::testing::ValuesIn(AllQuerySaveCases()), CaseName);

TEST_F(FileCommandsTest, NewKeepsNameMarkAndPaletteAndAsksNothingWhenSaved) {
  const std::string path = WriteFont("keep.kft");
  Open({path});
  CurChar = 9;
  QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_TRUE(script.asked.empty());
  for (std::size_t i = 0; i < kFontDataBytes; ++i) ASSERT_EQ(FontDataBytes()[i], 0);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [keep.kft]");
  EXPECT_EQ(Palette[0], 0x00123456u);
  EXPECT_EQ(CurChar, 9);
  EXPECT_EQ(At(form->CharImage, 100, 100), 0x563412u);  // colour 0 of the file
}

TEST_F(FileCommandsTest, ExitRunsTheCloseQuery) {
  Open();
  form->SetSaved(false);
  script.Answer(ModalResult::Cancel);
  form->Action("FileExitAction")->trigger();
  EXPECT_TRUE(form->isVisible());
  script.Answer(ModalResult::No);
  form->Action("FileExitAction")->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(script.AllAnswered());
}

// A ROM image just long enough, its font blocks filled with a pattern.
std::vector<std::uint8_t> MakeRom(std::size_t size) {
  std::vector<std::uint8_t> rom(size);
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
  EXPECT_EQ(script.asked[0].text, "GBA (*.gba)|*.gba");
  EXPECT_TRUE(script.asked[0].mustExist);
  EXPECT_TRUE(script.asked[0].answered);
  for (const auto& font : FontData)
    for (const auto& r : font) {
      ASSERT_LE(r.Width, 15);
      for (auto p : r.Pixels) ASSERT_LE(p, 3);
    }
  EXPECT_EQ(FontData[0][0].Width, (5353496u * 13 + 5) % 256 % 16);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [doc.kft]*");
}

TEST_F(FileCommandsTest, LoadFromShortRomShowsErrorAndChangesNothing) {
  const std::string path = WriteFont("doc.kft");
  Open({path});
  const auto before = FontBytes();
  WriteBytes(dir.file("short.gba"), MakeRom(kRomMinimumSize - 1));
  script.ChooseFile(Q(dir.file("short.gba")));
  form->Action("EditLoadFromRomAction")->trigger();
  ASSERT_EQ(script.asked.size(), 2u);
  EXPECT_EQ(script.asked[1].kind, Asked::What::Error);
  EXPECT_TRUE(script.asked[1].text.contains("short.gba")) << script.asked[1].text.toStdString();
  EXPECT_EQ(FontBytes(), before);
  EXPECT_EQ(Title(), "Kestrin Font Editor - [doc.kft]");
  EXPECT_EQ(ReadBytes(dir.file("short.gba")), MakeRom(kRomMinimumSize - 1));
}

TEST_F(FileCommandsTest, InsertToRomWritesFontsAndLeavesTitle) {
  Open();
  FontData[0][0].Width = 8;
  FontData[0][1].Width = 5;
  form->SetSaved(false);
  const std::string rom = dir.file("game.gba");
  WriteBytes(rom, MakeRom(kRomMinimumSize + 10));

  script.ChooseFile(Q(dir.file("missing.gba")));  // must exist: refused
  QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_FALSE(script.asked.back().answered);
  EXPECT_FALSE(QFile::exists(Q(dir.file("missing.gba"))));

  script.ChooseFile(Q(rom));
  QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(script.asked.back().name, "SaveRomDialog");
  const auto written = ReadBytes(rom);
  EXPECT_EQ(written[kRomFontBase], 0x58);
  EXPECT_EQ(written.size(), kRomMinimumSize + 10);
  EXPECT_EQ(written.back(), MakeRom(kRomMinimumSize + 10).back());
  EXPECT_FALSE(form->Saved);
  EXPECT_EQ(Title(), "Kestrin Font Editor");
}

TEST(ErrorBoxText, AddsFullStopAfterCharactersAboveIt) {
  EXPECT_EQ(ErrorBoxText("Disk full"), "Disk full.");
  EXPECT_EQ(ErrorBoxText("Invalid DIB."), "Invalid DIB.");
  EXPECT_EQ(ErrorBoxText("Scanline index out of bounds (12)"), "Scanline index out of bounds (12)");
  EXPECT_EQ(ErrorBoxText("x/"), "x/.");
  EXPECT_EQ(ErrorBoxText("x-"), "x-");
  EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace kestrin::test
