#include "ui/language/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace kestrin {

namespace {

// Where the build puts the compiled translations among the resources.
const QString kFolder = QStringLiteral(":/kestrin/translations");
const QString kEnglish = QStringLiteral("en");

// The translations installed now, owned by the application.
QPointer<QTranslator> ownTranslator;
QPointer<QTranslator> toolkitTranslator;
QString languageInUse = kEnglish;

// "pt-br" as "pt_BR", "zh-hant-tw" as "zh_Hant_TW": the parts of a code as the
// translation files are named.
QString Normalised(const QString& code) {
  QStringList parts = QString(code).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
  for (qsizetype i = 0; i < parts.size(); ++i) {
    QString& part = parts[i];
    if (i == 0)
      part = part.toLower();
    else if (part.size() == 4)  // a script
      part = part.left(1).toUpper() + part.mid(1).toLower();
    else
      part = part.toUpper();
  }
  return parts.join(u'_');
}

// The translation for one language, or empty.
QString Match(const QString& wanted, const QStringList& available) {
  QString code = Normalised(wanted);
  // The language itself, then less and less of it: "zh_Hant_TW", "zh_Hant", "zh".
  for (QString shorter = code; !shorter.isEmpty();
       shorter = shorter.contains(u'_') ? shorter.section(u'_', 0, -2) : QString()) {
    if (available.contains(shorter)) return shorter;
  }
  // The same language of another country, rather than another language.
  const QString language = code.section(u'_', 0, 0) + u'_';
  for (const QString& candidate : available)
    if (candidate.startsWith(language)) return candidate;
  return {};
}

void RemoveInstalled() {
  for (QPointer<QTranslator>* translator : {&ownTranslator, &toolkitTranslator}) {
    if (!*translator) continue;
    QCoreApplication::removeTranslator(*translator);
    delete translator->data();
  }
}

// Installs the translation file name (without ".qm") from folder; true when
// it was read.
bool Install(QPointer<QTranslator>& slot, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  slot = translator;
  return true;
}

}  // namespace

QStringList WindowLanguages() {
  QStringList codes{kEnglish};
  const QString prefix = QStringLiteral("kestrin_");
  const QString suffix = QStringLiteral(".qm");
  for (const QString& file : QDir(kFolder).entryList({prefix + u'*' + suffix}, QDir::Files))
    codes << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
  codes.removeDuplicates();  // English's own file holds its plural forms
  codes.sort();
  return codes;
}

QString ChooseLanguage(const QString& requested, const QStringList& system) {
  const QStringList available = WindowLanguages();
  if (!requested.isEmpty()) return Match(requested, available);
  for (const QString& wanted : system)
    if (const QString code = Match(wanted, available); !code.isEmpty()) return code;
  return kEnglish;
}

LanguageSetting InstallLanguage(const QString& requested) {
  LanguageSetting setting;
  setting.code = ChooseLanguage(requested, QLocale::system().uiLanguages());
  bool fellBack = setting.code.isEmpty();
  if (fellBack) {
    setting.problem = QStringLiteral(
                          "no translation for '%1'; the window is in English "
                          "(languages: %2)")
                          .arg(requested, WindowLanguages().join(QStringLiteral(", ")));
    setting.code = kEnglish;
  }
  RemoveInstalled();
  if (setting.code != kEnglish &&
      !Install(ownTranslator, QStringLiteral("kestrin_") + setting.code, kFolder)) {
    setting.problem = QStringLiteral(
                          "the translation for '%1' cannot be read; the window is in "
                          "English")
                          .arg(setting.code);
    setting.code = kEnglish;
    fellBack = true;
  }
  // English has a file of its own too, which holds only the singular and
  // plural of the texts that count ("1 line", "2 lines"); the code's own
  // texts say "line(s)". A build without translations has none.
  const QString english = QStringLiteral("kestrin_") + kEnglish;
  if (setting.code == kEnglish && QFile::exists(kFolder + u'/' + english + QStringLiteral(".qm")) &&
      !Install(ownTranslator, english, kFolder) && setting.problem.isEmpty())
    setting.problem =
        QStringLiteral("the English plural forms cannot be read; counts are shown as \"line(s)\"");
  // The toolkit's file dialogs and button texts, where its translation is
  // installed (Debian's qt6-translations-l10n); without it they stay English.
  if (setting.code != kEnglish)
    Install(toolkitTranslator, QStringLiteral("qtbase_") + setting.code,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Numbers and dates follow a language asked for, unless the window could
  // not take it and fell back to English.
  if (!requested.isEmpty() && !fellBack) QLocale::setDefault(QLocale(setting.code));
  languageInUse = setting.code;
  return setting;
}

QString LanguageInUse() {
  return languageInUse;
}

QString LanguageName(const QString& code) {
  //: The name of the language of this translation, in that language, as a
  //: list of languages writes it: "Français", "Português (Brasil)".
  static const char* const kName = QT_TRANSLATE_NOOP("kestrin::Language", "English");
  if (code == kEnglish) return QString::fromLatin1(kName);
  // Each translation names its own language: the one in use from the
  // translation installed, the others from their files.
  if (code == languageInUse && ownTranslator)
    if (QString name = ownTranslator->translate("kestrin::Language", kName); !name.isEmpty())
      return name;
  QTranslator translator;
  if (translator.load(QStringLiteral("kestrin_") + code, kFolder))
    if (QString name = translator.translate("kestrin::Language", kName); !name.isEmpty())
      return name;
  // The toolkit's name for it otherwise, capitalised as in a list.
  const QLocale locale(code);
  QString name = locale.nativeLanguageName();
  if (code.contains(u'_')) name += QStringLiteral(" (%1)").arg(locale.nativeTerritoryName());
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

}  // namespace kestrin
