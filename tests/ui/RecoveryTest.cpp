// The recovery copy: kept while there are unsaved changes and gone when there
// are none, offered again after the editor died, through the window and, on
// Linux and the like, through editor processes killed with SIGKILL (their
// recovery folder is the test's own through XDG_DATA_HOME); and the place of
// the settings, through XDG_CONFIG_HOME, the same way.
#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "FormFixture.h"
#include "font/RecoveryCopy.h"
#include "platform/FileIo.h"
#include "ui/recovery/RecoveryKeeper.h"

namespace kestrin::test {
namespace {

using kestrin::testing::Asked;

std::vector<std::string> Copies(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> found;
  std::error_code ec;
  // The names joined as the window joins them, with "/" on every system.
  for (const auto& entry : std::filesystem::directory_iterator(Utf8Path(folder), ec)) {
    const std::string utf8 = Utf8Name(entry.path().filename());
    if (utf8.ends_with(suffix)) found.push_back(folder + "/" + utf8);
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Waits, handling the window's events, until done() holds; false after a
// minute (the sanitizer builds on a busy machine are slow).
bool WaitFor(const std::function<bool()>& done) {
  return QTest::qWaitFor(done, 60000);
}

// --- Through the window ------------------------------------------------------

class RecoveryTest : public FormTest {
 protected:
  std::string Folder() const { return LocalPath(RecoveryKeeper::Folder()); }
  RecoveryKeeper& Keeper() const { return *form->findChild<RecoveryKeeper*>(); }
  bool CopyExists() const { return std::filesystem::exists(Keeper().CopyPath()); }
  RecoveryCopy ReadCopy() const { return DecodeRecoveryCopy(ReadBytes(Keeper().CopyPath())); }

  void Notch() { Wheel(form.get(), 120, Qt::ControlModifier); }
  void Undo() { form->Action(QStringLiteral("EditUndoAction"))->trigger(); }

  // A copy as an editor that died left it: no editor holds its lock.
  std::string LeaveCopy(const std::string& session, const FontDocument& document,
                        const std::string& fileName, std::int64_t time) {
    std::filesystem::create_directories(Folder());
    const std::string path = Folder() + "/" + session + ".recovery";
    WriteBytes(path, EncodeRecoveryCopy(document, fileName, time));
    WriteBytes(Folder() + "/" + session + ".lock", {});
    return path;
  }
};

// The start writes nothing: the lock and the writer come with the first
// copy due, so that an editor that changes nothing keeps nothing on disk.
TEST_F(RecoveryTest, AnEditorWithNothingUnsavedKeepsNothingOnDisk) {
  Open({WriteFont("work.kft")});
  form->SelectChar('A');
  Keeper().Wait();
  EXPECT_TRUE(Copies(Folder(), "").empty());
  EXPECT_EQ(Keeper().CopyPath(), "");
  Notch();
  ASSERT_TRUE(WaitFor([&] { return CopyExists(); }));
  EXPECT_EQ(Copies(Folder(), ".lock").size(), 1u);
}

TEST_F(RecoveryTest, TheCopyIsKeptWhileChangesAreUnsavedAndGoesWithThem) {
  const std::string path = WriteFont("work.kft");
  Open({path});
  Keeper().Wait();
  EXPECT_FALSE(CopyExists());

  // A change: the copy comes, with the document, its file name and the time.
  const std::int64_t before = QDateTime::currentMSecsSinceEpoch();
  Notch();
  ASSERT_TRUE(WaitFor([&] { return CopyExists(); }));
  Keeper().Wait();
  RecoveryCopy copy = ReadCopy();
  EXPECT_TRUE(*copy.document == Doc());
  EXPECT_EQ(copy.fileName, path);
  EXPECT_GE(copy.time, before);
  EXPECT_LE(copy.time, QDateTime::currentMSecsSinceEpoch());

  // Later changes reach it too.
  Notch();
  ASSERT_TRUE(WaitFor([&] {
    Keeper().Wait();
    return *ReadCopy().document == Doc();
  }));

  struct Step {
    const char* what;
    std::function<void()> discard;
  };
  const Step steps[] = {
      {"undone to the saved state", [&] { Undo(); }},
      {"saved", [&] { QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier); }},
      {"New, not saved",
       [&] {
         script.Answer(QMessageBox::No);
         form->Action(QStringLiteral("FileNewAction"))->trigger();
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Notch();
    ASSERT_TRUE(WaitFor([&] { return CopyExists(); }));
    step.discard();
    EXPECT_FALSE(Modified());
    Keeper().Wait();
    EXPECT_FALSE(CopyExists());
    EXPECT_TRUE(script.AllAnswered());
  }

  // Closing, the changes given up: nothing is left, not even the lock.
  Notch();
  ASSERT_TRUE(WaitFor([&] { return CopyExists(); }));
  script.Answer(QMessageBox::No);
  form->close();
  form.reset();
  EXPECT_TRUE(Copies(Folder(), "").empty());
}

TEST_F(RecoveryTest, ALeftCopyIsOfferedAndRestoredModifiedWithNoHistory) {
  auto left = std::make_unique<FontDocument>();
  for (std::size_t i = 0; i < kFontDataBytes; ++i)
    FontDataBytes(left->FontData)[i] = static_cast<std::uint8_t>(i * 31 + 7);
  left->Palette[3] = 0x00ABCDEF;
  const std::string file = dir.file("lost.kft");
  const std::int64_t time = 1700000000000;
  const std::string copy = LeaveCopy("4242-0badcafe", *left, file, time);

  // Asked even with a font file given: "Yes" takes the copy instead.
  const std::string other = WriteFont("other.kft");
  script.Answer(QMessageBox::Yes);
  Open({other});
  ASSERT_EQ(script.asked.size(), 1u);
  const Asked& asked = script.asked[0];
  EXPECT_EQ(asked.text,
            "Kestrin closed without saving the changes to lost.kft (" +
                QLocale().toString(QDateTime::fromMSecsSinceEpoch(time), QLocale::ShortFormat) +
                "). Restore them?");
  EXPECT_EQ(asked.icon, QMessageBox::Question);
  EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(asked.defaultButton, QMessageBox::Yes);
  EXPECT_EQ(asked.escapeButton, QMessageBox::No);

  EXPECT_TRUE(Doc() == *left);
  EXPECT_EQ(form->FileName(), file);
  EXPECT_TRUE(Modified());
  EXPECT_EQ(Title(), "Kestrin Font Editor - [lost.kft]*");
  EXPECT_EQ(form->Document().History().count(), 0);
  EXPECT_FALSE(form->Action(QStringLiteral("EditUndoAction"))->isEnabled());
  // The copy is this editor's own now; the old one and its lock are gone.
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(*ReadCopy().document == *left);
  EXPECT_EQ(Copies(Folder(), ".recovery"), std::vector<std::string>{Keeper().CopyPath()});
  EXPECT_EQ(Copies(Folder(), ".lock").size(), 1u);

  // Saving writes it under its own name, and the copy goes.
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(ReadBytes(file) == EncodeFontFile(*left));
  Keeper().Wait();
  EXPECT_FALSE(CopyExists());
}

// Restored work is never left without a copy on disk: when this editor's own
// copy cannot be written, the old one stays, to be offered again.
TEST_F(RecoveryTest, ALeftCopyStaysWhenTheRestoredOneCannotBeWritten) {
  auto left = std::make_unique<FontDocument>();
  FontDataBytes(left->FontData)[5] = 3;
  const std::string copy = LeaveCopy("4343-0badf00d", *left, dir.file("lost.kft"), 1700000000000);
  const std::vector<std::uint8_t> bytes = ReadBytes(copy);
  testing::FailWriteAfter = 0;
  script.Answer(QMessageBox::Yes);
  Open({});
  Keeper().Wait();
  testing::FailWriteAfter.reset();
  EXPECT_TRUE(Doc() == *left);
  EXPECT_TRUE(Modified());
  EXPECT_FALSE(CopyExists());
  EXPECT_TRUE(ReadBytes(copy) == bytes);
}

TEST_F(RecoveryTest, NoDeletesTheCopyAndTheFontFileGivenOpens) {
  const std::string copy = LeaveCopy("77-00000001", FontDocument{}, "", 1700000000000);
  const std::string font = WriteFont("given.kft");
  script.Answer(QMessageBox::No);
  Open({font});
  ASSERT_EQ(script.Messages().size(), 1u);
  EXPECT_TRUE(
      script.asked[0].text.startsWith("Kestrin closed without saving the changes to Untitled ("));
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_EQ(form->FileName(), font);
  EXPECT_FALSE(Modified());
  EXPECT_EQ(Copies(Folder(), ".recovery"), std::vector<std::string>{});
}

TEST_F(RecoveryTest, ADamagedCopyIsSetAsideWithAWarningAndNeverLoaded) {
  const std::string cut = LeaveCopy("1-00000001", FontDocument{}, "cut.kft", 1700000000000);
  auto bytes = ReadBytes(cut);
  const std::size_t whole = bytes.size();
  bytes.resize(whole / 2);
  WriteBytes(cut, bytes);
  const std::string flipped = LeaveCopy("2-00000002", FontDocument{}, "flipped.kft", 1700000000000);
  bytes = ReadBytes(flipped);
  bytes[100] ^= 1;
  WriteBytes(flipped, bytes);

  Open();
  ASSERT_EQ(script.asked.size(), 2u);
  for (const Asked& a : script.asked) {
    EXPECT_EQ(a.icon, QMessageBox::Warning);
    EXPECT_EQ(a.buttons, QMessageBox::Ok);
    EXPECT_FALSE(a.text.contains('\n')) << a.text.toStdString();
  }
  std::vector<std::string> texts;
  for (const Asked& a : script.asked) texts.push_back(a.text.toStdString());
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts[0], "The recovery copy " + cut + " cannot be read back (" +
                          std::to_string(whole / 2) + " bytes, not " + std::to_string(whole) +
                          "); it is set aside as " + cut + ".damaged.");
  EXPECT_EQ(texts[1], "The recovery copy " + flipped +
                          " cannot be read back (damaged); it is set aside as " + flipped +
                          ".damaged.");
  EXPECT_EQ(Copies(Folder(), ".damaged"),
            (std::vector<std::string>{cut + ".damaged", flipped + ".damaged"}));
  EXPECT_EQ(Title(), "Kestrin Font Editor");
  EXPECT_FALSE(Modified());

  // Set aside for good: the next start says nothing.
  form.reset();
  script.asked.clear();
  Open();
  EXPECT_TRUE(script.asked.empty());
}

// --- Through editor processes -------------------------------------------------
#ifndef _WIN32

// One editor process of the probe, with the recovery folder and settings of
// the test's own.
class Editor {
 public:
  Editor(const std::vector<std::string>& args, const TempDir& home, const std::string& name)
      : out_(home.file(name + ".out")) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string s = *e;
      if (!s.starts_with("XDG_DATA_HOME=") && !s.starts_with("XDG_CONFIG_HOME=") &&
          !s.starts_with("QT_QPA_PLATFORM="))
        env.push_back(s);
    }
    env.push_back("XDG_DATA_HOME=" + home.file("data"));
    env.push_back("XDG_CONFIG_HOME=" + home.file("config"));
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> argv{const_cast<char*>(KESTRIN_RECOVERY_PROBE)}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int spawned =
        posix_spawn(&pid_, KESTRIN_RECOVERY_PROBE, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
      ADD_FAILURE() << "cannot start " << KESTRIN_RECOVERY_PROBE;
      pid_ = 0;
    }
  }
  ~Editor() {
    if (pid_ > 0) Kill();
  }

  // What it printed so far.
  std::string Out() const {
    std::ifstream in(out_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Waits until it has printed line; false after a minute.
  bool Said(const std::string& line) const {
    return Until([&] { return Out().find(line + "\n") != std::string::npos; });
  }
  // Waits for its end; its exit code, or -1.
  int Finish() {
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Ends it as a crash or a power cut would: no handler runs.
  void Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

  static bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
  }

 private:
  std::string out_;
  pid_t pid_ = 0;
};

class KilledEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder);
    // A font file, and what the probe's edits make of it: char 0's top row
    // in colour 2, one narrower.
    original = std::make_unique<FontDocument>();
    for (std::size_t i = 0; i < kFontDataBytes; ++i)
      FontDataBytes(original->FontData)[i] = static_cast<std::uint8_t>((i * 7 + 3) % 5);
    for (int f = 0; f < kFontCount; ++f)
      for (auto& record : original->FontData[f]) record.Width = 6;
    WriteBytes(font, EncodeFontFile(*original));
    edited = std::make_unique<FontDocument>(*original);
    for (int x = 0; x < kCellWidth; ++x) edited->FontData[0][0].Pixels[x] = 2;
    edited->FontData[0][0].Width = 5;
  }

  std::vector<std::string> CopiesLeft() const { return Copies(folder, ".recovery"); }

  // Starts an editor that edits the font file and waits until its copy
  // holds the edits.
  std::unique_ptr<Editor> EditAndWaitForTheCopy(const std::string& name) {
    auto editor = std::make_unique<Editor>(std::vector<std::string>{"edit", font}, home, name);
    EXPECT_TRUE(editor->Said("edited")) << editor->Out();
    EXPECT_TRUE(Editor::Until([&] {
      for (const std::string& path : CopiesLeft()) {
        try {
          const RecoveryCopy copy = DecodeRecoveryCopy(ReadBytes(path));
          if (*copy.document == *edited && copy.fileName == font) {
            time = copy.time;
            return true;
          }
        } catch (const std::exception&) {  // not there yet, or being replaced
        }
      }
      return false;
    }));
    return editor;
  }

  // Starts an editor with these answers and options and lets it end.
  std::string Start(std::vector<std::string> args, const std::string& name) {
    args.insert(args.begin(), "start");
    Editor editor(args, home, name);
    EXPECT_EQ(editor.Finish(), 0) << editor.Out();
    return editor.Out();
  }

  std::string Question() const {
    const QString when =
        QLocale().toString(QDateTime::fromMSecsSinceEpoch(time), QLocale::ShortFormat);
    return "message: icon " + std::to_string(QMessageBox::Question) + ", buttons " +
           std::to_string((QMessageBox::Yes | QMessageBox::No).toInt()) + ", default " +
           std::to_string(QMessageBox::Yes) + ", escape " + std::to_string(QMessageBox::No) +
           ": Kestrin closed without saving the changes to font.kft (" + when.toStdString() +
           "). Restore them?\n";
  }

  TempDir home;
  const std::string folder = home.file("data") + "/kestrin/recovery";
  const std::string font = home.file("font.kft");
  std::unique_ptr<FontDocument> original, edited;
  std::int64_t time = 0;
};

TEST_F(KilledEditorTest, TheNextStartAsksAndRestoresTheChangesByteForByteOnPosix) {
  EditAndWaitForTheCopy("killed")->Kill();
  ASSERT_TRUE(ReadBytes(font) == EncodeFontFile(*original));

  const std::string out = Start({"yes", "--save"}, "restored");
  EXPECT_EQ(out, Question() +
                     "title: Kestrin Font Editor - [font.kft]\nmodified: no\nsteps: 0\n"
                     "file: " +
                     font + "\n");
  EXPECT_TRUE(ReadBytes(font) == EncodeFontFile(*edited));
  EXPECT_TRUE(Copies(folder, "").empty());

  // Restored once: the start after asks nothing.
  EXPECT_EQ(Start({}, "after"), "title: Kestrin Font Editor\nmodified: no\nsteps: 0\nfile: \n");
}

TEST_F(KilledEditorTest, RestoredUnsavedTheDocumentIsModifiedWithItsNameOnPosix) {
  EditAndWaitForTheCopy("killed")->Kill();
  const std::string other = home.file("other.kft");
  WriteBytes(other, EncodeFontFile(*original));
  // With a font file given as well: asked all the same, and Yes wins.
  EXPECT_EQ(Start({"yes", "--open", other}, "restored"),
            Question() +
                "title: Kestrin Font Editor - [font.kft]*\nmodified: yes\nsteps: 0\n"
                "file: " +
                font + "\n");
  // Closed without saving: given up, and asked no more.
  EXPECT_TRUE(Copies(folder, "").empty());
  EXPECT_TRUE(ReadBytes(font) == EncodeFontFile(*original));
}

TEST_F(KilledEditorTest, NoDiscardsTheChangesOnPosix) {
  EditAndWaitForTheCopy("killed")->Kill();
  EXPECT_EQ(Start({"no"}, "declined"),
            Question() + "title: Kestrin Font Editor\nmodified: no\nsteps: 0\nfile: \n");
  EXPECT_TRUE(Copies(folder, "").empty());
  EXPECT_EQ(Start({}, "after"), "title: Kestrin Font Editor\nmodified: no\nsteps: 0\nfile: \n");
  EXPECT_TRUE(ReadBytes(font) == EncodeFontFile(*original));
}

TEST_F(KilledEditorTest, ASavedDocumentLeavesNothingToRestoreOnPosix) {
  Editor editor({"edit", font, "--save"}, home, "saving");
  ASSERT_TRUE(editor.Said("saved")) << editor.Out();
  editor.Kill();
  EXPECT_TRUE(ReadBytes(font) == EncodeFontFile(*edited));
  EXPECT_TRUE(CopiesLeft().empty());
  EXPECT_EQ(Start({}, "after"), "title: Kestrin Font Editor\nmodified: no\nsteps: 0\nfile: \n");
}

TEST_F(KilledEditorTest, TwoRunningEditorsLeaveEachOthersCopyAloneOnPosix) {
  std::unique_ptr<Editor> first = EditAndWaitForTheCopy("first");
  const std::vector<std::string> copies = CopiesLeft();
  ASSERT_EQ(copies.size(), 1u);
  // A second window while the first works on: nothing to ask about.
  EXPECT_EQ(Start({}, "second"), "title: Kestrin Font Editor\nmodified: no\nsteps: 0\nfile: \n");
  EXPECT_EQ(CopiesLeft(), copies);
  // Once the first is gone, its copy is offered.
  first->Kill();
  EXPECT_EQ(Start({"no"}, "third"),
            Question() + "title: Kestrin Font Editor\nmodified: no\nsteps: 0\nfile: \n");
}

TEST_F(KilledEditorTest, ACopyCutShortIsSetAsideAndNeverLoadedOnPosix) {
  EditAndWaitForTheCopy("killed")->Kill();
  const std::vector<std::string> copies = CopiesLeft();
  ASSERT_EQ(copies.size(), 1u);
  auto bytes = ReadBytes(copies[0]);
  const std::size_t whole = bytes.size();
  bytes.resize(whole - 1000);
  WriteBytes(copies[0], bytes);
  EXPECT_EQ(Start({}, "damaged"),
            "message: icon " + std::to_string(QMessageBox::Warning) + ", buttons " +
                std::to_string(QMessageBox::Ok) + ", default 0, escape " +
                std::to_string(QMessageBox::Ok) + ": The recovery copy " + copies[0] +
                " cannot be read back (" + std::to_string(whole - 1000) + " bytes, not " +
                std::to_string(whole) + "); it is set aside as " + copies[0] +
                ".damaged.\ntitle: Kestrin Font Editor\nmodified: no\nsteps: 0\nfile: \n");
  EXPECT_TRUE(CopiesLeft().empty());
  EXPECT_TRUE(ReadBytes(copies[0] + ".damaged") == bytes);
  EXPECT_EQ(Start({}, "after"), "title: Kestrin Font Editor\nmodified: no\nsteps: 0\nfile: \n");
}

// The settings are the editor's own, under its maker's name; those an
// earlier version kept under the toolkit's stand-in for a maker are taken
// over at the first start, and that file is left as it was.
TEST(EditorSettingsTest, TheFirstStartTakesOverTheSettingsOfTheEarlierPlaceOnPosix) {
  TempDir home;
  const QString earlier =
      QString::fromStdString(home.file("config")) + "/Unknown Organization/kestrin.conf";
  const QString settings = QString::fromStdString(home.file("config")) + "/Kestrin/kestrin.conf";
  {
    QSettings file(earlier, QSettings::IniFormat);
    file.setValue("TextPreview/boxWidth", 200);
    file.setValue("TextPreview/codes", "[NAME] 40");
  }
  const std::vector<std::uint8_t> before = ReadBytes(LocalPath(earlier));
  const auto start = [&home](const std::string& name) {
    Editor editor({"start"}, home, name);
    EXPECT_EQ(editor.Finish(), 0) << editor.Out();
  };
  start("first");
  {
    const QSettings file(settings, QSettings::IniFormat);
    EXPECT_EQ(file.value("TextPreview/boxWidth").toInt(), 200);
    EXPECT_EQ(file.value("TextPreview/codes").toString(), "[NAME] 40");
  }
  EXPECT_TRUE(ReadBytes(LocalPath(earlier)) == before);
  // Once: what the earlier place holds later is not taken.
  {
    QSettings file(earlier, QSettings::IniFormat);
    file.setValue("TextPreview/boxWidth", 100);
  }
  start("second");
  EXPECT_EQ(QSettings(settings, QSettings::IniFormat).value("TextPreview/boxWidth").toInt(), 200);
}

#endif  // _WIN32

}  // namespace
}  // namespace kestrin::test
