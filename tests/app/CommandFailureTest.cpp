// Every command's file and data problems through the real program: exit 1,
// one line naming the file and the problem, and no file created or changed.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>

#include "RunKestrin.h"
#include "bitmap/Dib.h"
#include "font/FontFile.h"
#include "rom/RomFonts.h"

namespace kestrin {
namespace {

using test::LineCount;
using test::Outcome;
using test::RunKestrin;
using test::Snapshot;
using test::TempDir;
using test::WriteBytes;

// All cases share one folder of good and bad inputs, made once. This works because no case may
// change anything: a file left behind or altered by one run would also fail the comparison of the
// runs after it.
TEST(CommandFailureTest, AMissingOrUnfitInputExitsOneNamingItAndWritesNothing) {
  TempDir dir;
  const std::string font = dir.file("font.kft"), rom = dir.file("game.gba");
  const std::string shortRom = dir.file("short.gba"), text = dir.file("script.txt");
  const std::string sheet = dir.file("sheet.bmp"), folder = dir.file("folder");
  const std::string noFont = dir.file("none.kft"), noRom = dir.file("none.gba");
  const std::string out = dir.file("out.png");
  WriteBytes(font, EncodeFontFile(*test::RandomDocument(31)));
  // A font file under a picture's name, which no command may write over.
  const std::string pictureFont = dir.file("font.bmp");
  WriteBytes(pictureFont, EncodeFontFile(*test::RandomDocument(31)));
  WriteBytes(rom, test::RandomBytes(kRomMinimumSize, 32));
  // One byte under the limit, the nearest miss. In the cases below insert is expected to name the
  // size needed, 5372320, and -i the size found, 5372319.
  WriteBytes(shortRom, test::RandomBytes(kRomMinimumSize - 1, 33));
  WriteBytes(text, {'A', '\n'});
  // A real picture, so that the import cases fail over their font file and not over the sheet.
  Dib picture;
  picture.SetWidth(128);
  picture.SetHeight(192);
  picture.SaveToFile(sheet);
  std::filesystem::create_directory(folder);
  const std::string longFont = dir.file("long.kft"), shortFont = dir.file("short.kft");
  WriteBytes(longFont, test::RandomBytes(kFontFileBytes + 1, 34));
  WriteBytes(shortFont, test::RandomBytes(kFontFileBytes - 1, 35));
  const std::string lockedRom = dir.file("locked.gba");
  WriteBytes(lockedRom, test::RandomBytes(kRomMinimumSize, 36));
  // Its size is that of the good ROM, so the missing write permission is what has to stop the
  // insertion. The TempDir destructor gives the permission back before it deletes the folder.
  std::filesystem::permissions(lockedRom, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::group_read |
                                              std::filesystem::perms::others_read);
#ifndef _WIN32
  // A named pipe, which Windows does not have in its file system.
  const std::string fifo = dir.file("fifo");
  // Opening a pipe for reading blocks until something writes to it, so a program that opened it
  // before looking at its type would hang here instead of failing.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
#endif

  // Both strings are searched for in the error line: named is the path exactly as it was passed,
  // problem just enough of the message to tell one reason from another.
  struct Case {
    std::vector<std::string> args;
    std::string named, problem;
  };
  // Sizes in the messages follow from the fixtures: long.kft has one byte more than a font file's
  // 74560 and is reported as 74561, short.kft one less, 74559. Where one path is both input and
  // output, the expected word is "input", and the snapshot shows that the file kept its content.
  const Case cases[] = {
      {{"insert", font, noRom}, noRom, "not found"},
      {{"insert", noFont, rom}, noFont, "not found"},
      {{"insert", font, shortRom}, shortRom, "5372320"},
      // Batch insertion as the program first had it, -i.
      {{"-i", font, noRom}, noRom, "not found"},
      {{"-i", shortFont, rom}, shortFont, "74559"},
      {{"-i", longFont, rom}, longFont, "74561"},
      {{"-i", font, shortRom}, shortRom, "5372319"},
      {{"-i", font, folder}, folder, "folder"},
      {{"-i", folder, rom}, folder, "folder"},
      {{"-i", font, lockedRom}, lockedRom, "File access denied"},
      {{"extract", noRom, dir.file("out.kft")}, noRom, "not found"},
      {{"extract", shortRom, dir.file("out.kft")}, shortRom, "5372320"},
      {{"extract", folder, dir.file("out.kft")}, folder, "folder"},
      {{"extract", rom, rom}, rom, "input"},
      {{"export", noFont, out}, noFont, "not found"},
      {{"export", shortRom, out}, shortRom, "5372320"},
      {{"export", longFont, out}, longFont, "invalid font file: it is 74561 bytes long"},
      {{"export", shortFont, out}, shortFont, "invalid font file: it is 74559 bytes long"},
      {{"export", font, out, "--palette", dir.file("none.act")}, dir.file("none.act"), "not found"},
      {{"export", pictureFont, pictureFont}, pictureFont, "input"},
      {{"import", sheet, noFont}, noFont, "not found"},
      {{"import", sheet, rom}, rom, "74560"},
      {{"patch", noFont, rom, dir.file("out.ips")}, noFont, "not found"},
      {{"patch", font, noRom, dir.file("out.ips")}, noRom, "not found"},
      {{"patch", font, shortRom, dir.file("out.bps")}, shortRom, "5372320"},
      {{"measure", noFont, text}, noFont, "not found"},
      {{"measure", font, dir.file("none.txt")}, dir.file("none.txt"), "not found"},
      {{"measure", rom, text}, rom, "74560"},
      {{"render", noFont, "A", out}, noFont, "not found"},
      {{"render", pictureFont, "A", pictureFont}, pictureFont, "input"},
  // A pipe or a device is no input file, whatever it would give.
#ifndef _WIN32
      {{"export", fifo, out}, fifo, "font file or ROM image is not a regular file"},
      {{"insert", font, fifo}, fifo, "ROM image is not a regular file"},
      {{"measure", font, "/dev/null"}, "/dev/null", "text file is not a regular file"},
#endif
  };
  // Taken after the last fixture is made, since anything created later would count as a change.
  const auto before = Snapshot(dir);
  for (const Case& c : cases) {
    // Reads three words, so a case with fewer would index past the end of args.
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args[2]);
    const Outcome r = RunKestrin(c.args, dir);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(LineCount(r.err), 1) << r.err;
    // rfind with position 0 can match only at the start, which makes this a test for the prefix.
    EXPECT_EQ(r.err.rfind("kestrin: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
    // Compared after each run, so that the trace names the command that wrote something.
    EXPECT_TRUE(Snapshot(dir) == before);
  }
}

}  // namespace
}  // namespace kestrin
