// The Text Preview's Check Script: the file chosen, the check's findings as
// they come from the checker, and a finding's line brought into the text.
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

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
  const QString summary = QString::fromStdString(FindingsSummary(check, settings.boxWidth));
  scriptHeading_->setStyleSheet(QString());
  scriptHeading_->setText(
      QStringLiteral(
          "%1: %2 lines checked in a box of %3 px, %4 lines a box, spacing %5, font %6: %7%8")
          .arg(QFileInfo(outcome->path).fileName())
          .arg(check.scriptLines)
          .arg(settings.boxWidth)
          .arg(settings.linesPerBox)
          .arg(settings.spacing)
          .arg(outcome->font + 1)
          .arg(summary.isEmpty() ? QStringLiteral("everything fits") : summary)
          .arg(outcome->formFound ? QStringLiteral(" (read as an Atlas script)") : QString()));
  for (const Finding& f : check.findings) {
    auto* item = new QListWidgetItem(QString::fromStdString(FormatFinding(f, settings.linesPerBox)),
                                     scriptLines_);
    item->setData(Qt::UserRole, static_cast<qulonglong>(f.line));
  }
  // Widths measured with a stand-in are only as good as the stand-in: say
  // when the file is not UTF-8 at all (a script saved in the game's own code
  // page, say).
  if (!outcome->utf8) scriptLines_->addItem(QStringLiteral("The file is not all UTF-8."));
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
