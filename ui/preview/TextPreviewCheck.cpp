// The Text Preview's Check Script: the file chosen, the check's findings as
// they come from the checker, and a finding's line brought into the text.
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <climits>

#include "script/TextFileLines.h"
#include "ui/preview/ScriptChecker.h"
#include "ui/preview/TextPreviewWindow.h"

namespace kestrin {

void TextPreviewWindow::CheckScript() {
  if (openScriptDialog_.Execute(this)) checker_->Check(openScriptDialog_.FileName);
}

void TextPreviewWindow::ShowChecking() {
  scriptHeading_->setStyleSheet(QString());
  scriptHeading_->setText(tr("%1: Checking\u2026").arg(QFileInfo(checker_->Path()).fileName()));
  scriptHeading_->show();
  // The findings shown are those of the last check until this one ends.
  scriptLines_->setEnabled(false);
  scriptLines_->show();
}

void TextPreviewWindow::ShowCheck() {
  const ScriptCheckOutcome* outcome = checker_->Outcome();
  if (!outcome) return;
  scriptHeading_->show();
  scriptLines_->clear();
  scriptLines_->setEnabled(true);
  scriptLines_->show();
  if (!outcome->problem.isEmpty()) {
    // Kept: the check runs again once the file or the table it names is
    // mended and a setting or the file changes.
    scriptHeading_->setText(outcome->problem);
    scriptHeading_->setStyleSheet(QStringLiteral("color: #c00000"));
    return;
  }
  const ScriptCheck& check = outcome->check;
  const ScriptSettings& settings = outcome->settings;
  // What was found is said as the command line says it, in English; the
  // window's frame around it is translated.
  const QString summary = QString::fromStdString(FindingsSummary(check, settings.boxWidth));
  // One arg() for all, so that a "%1" in the file's name stays as it is.
  //: %1: the script file's name; %2: the box width in pixels; %3: "2 lines a box" (or as it
  //: is translated); %4: the letter spacing; %5: the font, 1 to 3; %6: what was found.
  QString heading =
      tr("%1: %n line(s) checked in a box of %2 px, %3, spacing %4, font %5: %6", "",
         static_cast<int>(std::min<std::size_t>(check.scriptLines, INT_MAX)))
          .arg(QFileInfo(outcome->path).fileName(), QString::number(settings.boxWidth),
               //: How many lines a text box holds, in the heading of a script check.
               tr("%n line(s) a box", "", settings.linesPerBox), QString::number(settings.spacing),
               QString::number(outcome->font + 1),
               //: What a script check says when it found nothing to report.
               summary.isEmpty() ? tr("everything fits") : summary);
  if (outcome->formFound) heading += u' ' + tr("(read as an Atlas script)");
  scriptHeading_->setStyleSheet(QString());
  scriptHeading_->setText(heading);
  for (const Finding& f : check.findings) {
    auto* item = new QListWidgetItem(QString::fromStdString(FormatFinding(f, settings.linesPerBox)),
                                     scriptLines_);
    item->setData(Qt::UserRole, static_cast<qulonglong>(f.line));
  }
  // Widths measured with a stand-in are only as good as the stand-in: say
  // when the file is not UTF-8 at all (a script saved in the game's own code
  // page, say).
  if (!outcome->utf8) scriptLines_->addItem(tr("The file is not all UTF-8."));
}

void TextPreviewWindow::ScriptLineChosen(QListWidgetItem* item) {
  const ScriptCheckOutcome* outcome = checker_->Outcome();
  const QVariant line = item->data(Qt::UserRole);
  if (!outcome || !line.isValid()) return;
  // The line as the file held it when checked, counted as the check counts.
  const std::string_view text(reinterpret_cast<const char*>(outcome->script.data()),
                              outcome->script.size());
  const std::optional<LineBytes> found = TextLineBytes(text, line.toULongLong());
  if (!found) return;
  ReplaceText(text_, QString::fromUtf8(text.data() + found->begin,
                                       static_cast<qsizetype>(found->end - found->begin)));
  text_->setFocus();
}

}  // namespace kestrin
