// The Text Preview's Check Script: the file chosen, the check's progress and
// findings as they come from the checker, said in the window's language, and
// a finding's line brought into the text.
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <algorithm>
#include <climits>

#include "ui/preview/ScriptChecker.h"
#include "ui/preview/ScriptFindingsModel.h"
#include "ui/preview/TextPreviewWindow.h"

namespace kestrin {

namespace {

int Count(std::size_t n) {
  return static_cast<int>(std::min<std::size_t>(n, INT_MAX));
}

}  // namespace

void TextPreviewWindow::CheckScript() {
  if (openScriptDialog_.Execute(this)) checker_->Check(openScriptDialog_.FileName);
}

void TextPreviewWindow::ShowFindings() {
  if (!findingsPane_->isHidden()) return;
  findingsPane_->show();
  // The room the user left them last; else the findings take the larger
  // part, as the drawing mostly shows the one line taken from them.
  const int room = splitter_->height() - splitter_->handleWidth();
  splitter_->setSizes(splitSizes_.size() == 2 ? splitSizes_
                                              : QList<int>{room * 2 / 5, room - room * 2 / 5});
}

void TextPreviewWindow::ShowChecking() {
  ShowFindings();
  scriptHeading_->setStyleSheet(QString());
  scriptHeading_->setText(tr("%1: Checking\u2026").arg(QFileInfo(checker_->Path()).fileName()));
  checkProgress_->setValue(0);
  checkProgress_->show();
  stopCheckButton_->show();
  // The findings shown are those of the last check until this one ends.
  findings_->setEnabled(false);
}

void TextPreviewWindow::ShowProgress(int percent) {
  checkProgress_->setValue(percent);
}

void TextPreviewWindow::StopCheck() {
  const QString name = QFileInfo(checker_->Path()).fileName();
  checker_->Stop();
  checkProgress_->hide();
  stopCheckButton_->hide();
  //: The script check was stopped before it ended; %1 is the script file's name.
  scriptHeading_->setText(tr("%1: Check stopped.").arg(name));
  findingsModel_->Show(nullptr, {});
  findings_->setEnabled(true);
}

// A heading of every kind of finding, in a long language or a wide font,
// wraps onto more lines than the pane's share gives it: the pane keeps room
// for all of them above the table's least height, taken from the drawing.
void TextPreviewWindow::KeepRoomForHeading() {
  const int lines = scriptHeading_->heightForWidth(findingsPane_->width());
  findingsPane_->setMinimumHeight(lines + findingsPane_->layout()->spacing() +
                                  findings_->minimumHeight());
}

void TextPreviewWindow::ShowCheck() {
  const std::shared_ptr<const ScriptCheckOutcome> outcome = checker_->Outcome();
  if (!outcome) return;
  ShowFindings();
  checkProgress_->hide();
  stopCheckButton_->hide();
  findings_->setEnabled(true);
  if (!outcome->problem.isEmpty()) {
    // Kept: the check runs again once the file or the table it names is
    // mended and a setting or the file changes.
    findingsModel_->Show(nullptr, {});
    scriptHeading_->setText(outcome->problem);
    scriptHeading_->setStyleSheet(QStringLiteral("color: #c00000"));
    KeepRoomForHeading();
    return;
  }
  const ScriptCheck& check = outcome->check;
  const ScriptSettings& settings = outcome->settings;
  // What was found, from the counts, in the window's language (the command
  // line says it in English).
  QStringList found;
  if (check.tooWide)
    //: Of a script check: lines wider than the text box, whose width %1 is in pixels.
    found << tr("%n line(s) wider than %1 px", "", Count(check.tooWide)).arg(settings.boxWidth);
  if (check.noCode)
    //: Of a script check: lines with characters that the table gives no code.
    found << tr("%n line(s) with characters that have no code", "", Count(check.noCode));
  if (check.noGlyph)
    //: Of a script check: lines with chars of the font that have no picture drawn.
    found << tr("%n line(s) with characters the font has not drawn", "", Count(check.noGlyph));
  if (check.longBoxes)
    //: Of a script check: text boxes with more lines than they hold.
    found << tr("%n box(es) too long", "", Count(check.longBoxes));
  // One arg() for all, so that a "%1" in the file's name stays as it is.
  //: %1: the script file's name; %2: the box width in pixels; %3: "2 lines a box" (or as it
  //: is translated); %4: the letter spacing; %5: the font, 1 to 3; %6: what was found.
  QString heading =
      tr("%1: %n line(s) checked in a box of %2 px, %3, spacing %4, font %5: %6", "",
         Count(check.scriptLines))
          .arg(QFileInfo(outcome->path).fileName(), QString::number(settings.boxWidth),
               //: How many lines a text box holds, in the heading of a script check.
               tr("%n line(s) a box", "", settings.linesPerBox), QString::number(settings.spacing),
               QString::number(outcome->font + 1),
               //: What a script check says when it found nothing to report.
               found.isEmpty() ? tr("everything fits") : found.join(QStringLiteral(", ")));
  if (outcome->formFound) heading += u' ' + tr("(read as an Atlas script)");
  scriptHeading_->setStyleSheet(QString());
  scriptHeading_->setText(heading);
  KeepRoomForHeading();
  // Widths measured with a stand-in are only as good as the stand-in: say
  // first when the file is not UTF-8 at all (a script saved in the game's own
  // code page, say).
  findingsModel_->Show(outcome, outcome->utf8 ? QString() : tr("The file is not all UTF-8."));
  findings_->clearSpans();
  if (findingsModel_->HasNote())
    findings_->setSpan(0, ScriptFindingsModel::kProblem, 1, ScriptFindingsModel::kColumnCount - 1);
}

void TextPreviewWindow::ScriptLineChosen(const QModelIndex& index) {
  const std::shared_ptr<const ScriptCheckOutcome> outcome = findingsModel_->Outcome();
  const std::int64_t found = findingsModel_->FindingIndex(index.row());
  if (!outcome || found < 0) return;
  // The line as the file held it when checked, counted as the check counts.
  const LineBytes& line = outcome->lines[static_cast<std::size_t>(found)];
  ReplaceText(text_,
              QString::fromUtf8(reinterpret_cast<const char*>(outcome->script.data()) + line.begin,
                                static_cast<qsizetype>(line.end - line.begin)));
  text_->setFocus();
}

}  // namespace kestrin
