// The translation files: each language's complete, each translation keeping
// what the program reads in it (placeholders, its accelerator, file name
// patterns), and every file in step with the texts of the code; English's
// file of plural forms too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>
#include <tuple>

#include "tests/translations/TsFile.h"

namespace kestrin::test {
namespace {

QStringList Languages() {
  return QStringLiteral(KESTRIN_LANGUAGES).split(u',');
}

QString TsPath(const QString& code) {
  return QStringLiteral(KESTRIN_TRANSLATIONS_DIR "/kestrin_%1.ts").arg(code);
}

// English's file, which holds only the texts that count ("%n line(s)").
const QString kPlurals = QStringLiteral(KESTRIN_PLURALS_TS);

// Every file: the translations' and English's.
QStringList AllFiles() {
  QStringList files;
  for (const QString& code : Languages()) files << TsPath(code);
  return files << kPlurals;
}

// What a text gives QString::arg and tr's plural: "%1", "%L2", "%n".
std::multiset<QString> Placeholders(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%L?([0-9]{1,2}|n)"));
  std::multiset<QString> found;
  for (const auto& m : placeholder.globalMatch(text)) found.insert(m.captured());
  return found;
}

// The "&" that marks a menu's accelerator; "&&" is an "&" shown as it is.
int Accelerators(const QString& text) {
  int count = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&')
      ++i;
    else
      ++count;
  }
  return count;
}

// The patterns of a file dialog's filter, "(*.bmp *.png)", from which the
// dialog takes its files and a name its extension.
QStringList FilePatterns(const QString& text) {
  static const QRegularExpression patterns(QStringLiteral("\\(\\*[^)]*\\)"));
  QStringList found;
  for (const auto& m : patterns.globalMatch(text)) found << m.captured();
  return found;
}

TEST(TranslationFiles, AreCompleteForEveryLanguage) {
  ASSERT_FALSE(Languages().isEmpty());
  for (const QString& code : Languages()) {
    SCOPED_TRACE(code.toStdString());
    const TsFile file = ReadTsFile(TsPath(code));
    ASSERT_TRUE(file.read) << file.error.toStdString();
    EXPECT_EQ(file.language, code);
    EXPECT_FALSE(file.messages.empty());
    qsizetype forms = -1;  // the language's plural forms, the same in every message
    for (const TsMessage& m : file.messages) {
      SCOPED_TRACE(m.source.toStdString());
      EXPECT_EQ(m.type, QString()) << "an entry that is unfinished or no longer in the code";
      ASSERT_FALSE(m.translations.isEmpty());
      for (const QString& t : m.translations) EXPECT_FALSE(t.trimmed().isEmpty());
      if (!m.numerus) continue;
      if (forms < 0) forms = m.translations.size();
      EXPECT_EQ(m.translations.size(), forms);
    }
  }
}

// English's singular and plural of every text that counts, and nothing else:
// the code's own texts are English already.
TEST(TranslationFiles, GiveEnglishTheSingularAndPluralOfEveryCount) {
  const TsFile english = ReadTsFile(kPlurals);
  ASSERT_TRUE(english.read) << english.error.toStdString();
  EXPECT_EQ(english.language, "en");
  EXPECT_FALSE(english.messages.empty());
  for (const TsMessage& m : english.messages) {
    SCOPED_TRACE(m.source.toStdString());
    EXPECT_TRUE(m.numerus);
    EXPECT_EQ(m.type, QString()) << "an entry that is unfinished or no longer in the code";
    ASSERT_EQ(m.translations.size(), 2) << "English has a singular and a plural";
    for (const QString& t : m.translations) {
      EXPECT_FALSE(t.trimmed().isEmpty());
      EXPECT_FALSE(t.contains(QStringLiteral("(s)"))) << t.toStdString();
    }
  }
}

TEST(TranslationFiles, KeepWhatTheProgramReadsInATranslation) {
  for (const QString& path : AllFiles()) {
    const TsFile file = ReadTsFile(path);
    ASSERT_TRUE(file.read) << file.error.toStdString();
    for (const TsMessage& m : file.messages)
      for (const QString& t : m.translations) {
        SCOPED_TRACE(file.language.toStdString() + ": " + m.source.toStdString() + " -> " +
                     t.toStdString());
        EXPECT_EQ(Placeholders(t), Placeholders(m.source));
        EXPECT_EQ(Accelerators(t), Accelerators(m.source));
        EXPECT_EQ(FilePatterns(t), FilePatterns(m.source));
      }
  }
}

#ifdef KESTRIN_LUPDATE
// Runs lupdate on copies of files in dir, with the options and sources of
// `make translations` and extra options; what it said, or a failure.
::testing::AssertionResult RunLupdate(const QTemporaryDir& dir, const QStringList& files,
                                      const QStringList& options, std::string& said) {
  QStringList arguments = QStringLiteral(KESTRIN_LUPDATE_ARGUMENTS).split(u'|');
  arguments << options << QStringLiteral("-ts");
  for (const QString& file : files) {
    const QString copy = dir.filePath(QFileInfo(file).fileName());
    if (!QFile::copy(file, copy)) return ::testing::AssertionFailure() << copy.toStdString();
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    arguments << copy;
  }
  QProcess lupdate;
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(QStringLiteral(KESTRIN_LUPDATE), arguments);
  if (!lupdate.waitForFinished(300000))
    return ::testing::AssertionFailure() << lupdate.errorString().toStdString();
  said += lupdate.readAll().toStdString();
  if (lupdate.exitCode() != 0) return ::testing::AssertionFailure() << said;
  return ::testing::AssertionSuccess();
}

// lupdate, as `make translations` runs it, on copies of the files: a text
// of the code that no file has comes in unfinished, and one that is gone
// from the code stays behind as vanished. English's file takes the texts
// that count only (-pluralonly).
TEST(TranslationFiles, AreInStepWithTheTextsOfTheCode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList translations;
  for (const QString& code : Languages()) translations << TsPath(code);
  std::string said;
  ASSERT_TRUE(RunLupdate(dir, translations, {}, said));
  ASSERT_TRUE(RunLupdate(dir, {kPlurals}, {QStringLiteral("-pluralonly")}, said));

  using Key = std::tuple<QString, QString, QString>;
  for (const QString& path : AllFiles()) {
    SCOPED_TRACE(path.toStdString() + ": run `make translations` and translate what it adds");
    const TsFile before = ReadTsFile(path);
    const TsFile after = ReadTsFile(dir.filePath(QFileInfo(path).fileName()));
    ASSERT_TRUE(before.read && after.read) << said;
    std::set<Key> known;
    for (const TsMessage& m : before.messages) known.insert({m.context, m.source, m.comment});
    for (const TsMessage& m : after.messages) {
      const std::string text = m.context.toStdString() + ": " + m.source.toStdString();
      EXPECT_TRUE(known.count({m.context, m.source, m.comment})) << "a new text: " << text;
      EXPECT_NE(m.type, QStringLiteral("vanished")) << "gone from the code: " << text;
      EXPECT_NE(m.type, QStringLiteral("obsolete")) << "gone from the code: " << text;
    }
    EXPECT_EQ(after.messages.size(), before.messages.size());
  }
}
#endif

}  // namespace
}  // namespace kestrin::test
