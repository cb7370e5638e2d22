// The language of the window: the translations compiled into the editor
// (translations/kestrin_<code>.ts), the toolkit's own for its dialogs and
// buttons, and which language is in use.
#pragma once

#include <QString>
#include <QStringList>

namespace kestrin {

// The languages the window speaks, sorted: "en", the language of the texts in
// the code, and the code of each compiled-in translation ("pt_BR", say).
QStringList WindowLanguages();

// What InstallLanguage did.
struct LanguageSetting {
  QString code;     // the language now in use: "fr", "pt_BR", "en"
  QString problem;  // why the language asked for is not the one in use, or empty
};

// The language to use for a code asked for ("pt_BR", "pt-BR", "fr"), or for
// the system's languages in their order of preference (as
// QLocale::system().uiLanguages() gives them) when requested is empty: the
// first that has a translation, itself ("pt_BR"), its language alone ("pt")
// or the same language of another country; else English. Empty when a
// language asked for has none of these.
QString ChooseLanguage(const QString& requested, const QStringList& system);

// Puts the texts of the windows made from now on, and the toolkit's dialogs
// and buttons, into the language ChooseLanguage gives (English too, for its
// singular and plural of a count: "1 line", "2 lines"); a language asked for
// also becomes the default locale, for dates and numbers. Replaces the
// language installed before. Needs the application object.
LanguageSetting InstallLanguage(const QString& requested);

// The code of the language in use ("en" before one is installed).
QString LanguageInUse();

// A language's name for itself, as its translation gives it, capitalised as in
// a list: "Français", "Português (Brasil)".
QString LanguageName(const QString& code);

}  // namespace kestrin
