// The translation files: each language's complete, each translation keeping
// what the program reads in it (placeholders, its accelerator, file name
// patterns), and every file in step with the texts of the code.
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

TEST(TranslationFiles, KeepWhatTheProgramReadsInATranslation) {
  for (const QString& code : Languages()) {
    const TsFile file = ReadTsFile(TsPath(code));
    ASSERT_TRUE(file.read) << file.error.toStdString();
    for (const TsMessage& m : file.messages)
      for (const QString& t : m.translations) {
        SCOPED_TRACE(code.toStdString() + ": " + m.source.toStdString() + " -> " + t.toStdString());
        EXPECT_EQ(Placeholders(t), Placeholders(m.source));
        EXPECT_EQ(Accelerators(t), Accelerators(m.source));
        EXPECT_EQ(FilePatterns(t), FilePatterns(m.source));
      }
  }
}

#ifdef KESTRIN_LUPDATE
// lupdate, as `make translations` runs it, on copies of the files: a text
// of the code that no file has comes in unfinished, and one that is gone
// from the code stays behind as vanished.
TEST(TranslationFiles, AreInStepWithTheTextsOfTheCode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList arguments = QStringLiteral(KESTRIN_LUPDATE_ARGUMENTS).split(u'|');
  arguments << QStringLiteral("-ts");
  for (const QString& code : Languages()) {
    const QString copy = dir.filePath(QFileInfo(TsPath(code)).fileName());
    ASSERT_TRUE(QFile::copy(TsPath(code), copy)) << copy.toStdString();
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    arguments << copy;
  }
  QProcess lupdate;
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(QStringLiteral(KESTRIN_LUPDATE), arguments);
  ASSERT_TRUE(lupdate.waitForFinished(300000)) << lupdate.errorString().toStdString();
  const std::string said = lupdate.readAll().toStdString();
  ASSERT_EQ(lupdate.exitCode(), 0) << said;

  using Key = std::tuple<QString, QString, QString>;
  for (const QString& code : Languages()) {
    SCOPED_TRACE(code.toStdString() + ": run `make translations` and translate what it adds");
    const TsFile before = ReadTsFile(TsPath(code));
    const TsFile after = ReadTsFile(dir.filePath(QFileInfo(TsPath(code)).fileName()));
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
