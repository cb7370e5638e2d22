/*
 * Builds the texts of two message boxes and shows each with a single OK button over the window
 * given. One fills in the version built into the program, the other the language in use and the
 * codes to choose from. Neither changes a setting: another language takes a new start with --lang.
 */
#include "ui/main/HelpBoxes.h"

#include <QStringList>

#include "ui/dialogs/Dialogs.h"
#include "ui/language/Language.h"

namespace kestrin {

void HelpBoxes::About1Click(QWidget* window) {
  // The version `kestrin --version` gives, from the same project version.
  MessageDlg(tr("Kestrin Font Editor\nVersion %1\n\n"
                "An editor for the three bitmap fonts of one Game Boy Advance game.\n"
                "Written by the Kestrin developers.")
                 .arg(QStringLiteral(KESTRIN_VERSION)),
             QMessageBox::Information, QMessageBox::Ok, window);
}

void HelpBoxes::Language1Click(QWidget* window) {
  QStringList languages;
  // The code stands first in each entry, as it is what --lang takes.
  for (const QString& code : WindowLanguages())
    languages << QStringLiteral("%1 (%2)").arg(code, LanguageName(code));
  MessageDlg(tr("Language of the window: %1\n\n"
                "It is the system's language, or the one given with --lang when the editor "
                "was started. To start the editor in another language, give its code:\n"
                "kestrin --lang CODE\n\n"
                "The languages: %2.")
                 .arg(LanguageName(LanguageInUse()), languages.join(QStringLiteral(", "))),
             QMessageBox::Information, QMessageBox::Ok, window);
}

}  // namespace kestrin
