// The Text Preview's text: read and drawn in the boxes of the game, measured
// and summed up, saved as a picture and wrapped.
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <algorithm>
#include <string>

#include "bitmap/CharPicture.h"
#include "bitmap/PictureFile.h"
#include "ops/TextWrap.h"
#include "script/ScriptCheck.h"
#include "script/ScriptWrap.h"
#include "script/TextLayout.h"
#include "script/Utf8.h"
#include "ui/preview/ScriptFindingsModel.h"
#include "ui/preview/TextPreviewWindow.h"

namespace kestrin {

PreviewLayout TextPreviewWindow::Layout() const {
  PreviewLayout layout;
  layout.font = context_.Font();
  layout.spacing = context_.Spacing();
  layout.zoom = zoom_->currentIndex() + 1;
  layout.boxWidth = context_.BoxWidth();
  layout.lineHeight = lineHeight_->value();
  layout.linesPerBox = context_.LinesPerBox();
  return layout;
}

QString TextPreviewWindow::PlainText() const {
  // toPlainText() would also turn no-break spaces into spaces, but the font
  // has a char of its own for them.
  QString text = text_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

void TextPreviewWindow::Redraw() {
  // A hidden window draws when it is shown again, not on every edit.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  const ScriptText script = ReadScriptText(PlainText().toStdString(), *context_.Encoding());
  BoxLayout boxes = PlaceInBoxes(script.places, context_.LinesPerBox());
  canvas_->Draw(document_.Data(), script.lines, std::move(boxes), Layout());
  FindGlyphless();
  unknownNote_ =
      script.unknown.empty()
          ? QString()
          //: %1: the stand-in character they are drawn as; %2: the characters, as
          //: "中 (U+4E2D), ż (U+017C)".
          : tr("Characters with no code, drawn as \"%1\": %2")
                .arg(context_.StandIn().isEmpty() ? QStringLiteral("?") : context_.StandIn(),
                     QString::fromStdString(CharacterList(script.unknown)));
  ShowSummary();
}

void TextPreviewWindow::CharChanged(int font, int code) {
  if (font != context_.Font()) return;
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  canvas_->CharChanged(document_.Data(), static_cast<std::uint8_t>(code));
  // A pixel painted on a drawn char that the list does not name changes
  // nothing in it: the text is not read again at every step of a stroke.
  const bool listed = std::any_of(glyphless_.begin(), glyphless_.end(),
                                  [code](const GlyphlessChar& c) { return c.code == code; });
  if (listed || !IsDrawn(document_.Data().FontData[font][code])) FindGlyphless();
  ShowSummary();
}

void TextPreviewWindow::FindGlyphless() {
  // A char the font has not drawn is 0 wide: the lines that hold it are
  // measured short, so no line can be said to fit while there are any.
  glyphless_ = GlyphlessChars(document_.Data().FontData[context_.Font()], PlainText().toStdString(),
                              *context_.Encoding());
}

void TextPreviewWindow::ShowSummary() {
  int tooWide = 0;
  int overflow = 0;
  for (const PreviewLine& line : canvas_->Lines()) {
    tooWide += line.tooWide;
    overflow += line.overflow;
  }
  const int noGlyph = static_cast<int>(glyphless_.size());
  // One sentence after another.
  QStringList text;
  if (tooWide > 0) text << tr("%n line(s) wider than the box.", "", tooWide);
  if (tooWide == 0 && noGlyph == 0) text << tr("Every line fits the box.");
  if (tooWide == 0 && noGlyph > 0)
    //: A "char" is one of the 256 pictures of a font; one the font has not drawn is 0 pixels
    //: wide, so no line can be said to fit.
    text << tr("No line is wider than the box yet, but %n char(s) have no glyph.", "", noGlyph);
  if (tooWide > 0 && noGlyph > 0)
    //: A "char" is one of the 256 pictures of a font.
    text << tr("%n char(s) have no glyph.", "", noGlyph);
  if (overflow > 0)
    //: %1 is "the 2 lines of their box" (or as it is translated), what the box holds.
    text << tr("%n line(s) past %1.", "", overflow)
                .arg(tr("the %n line(s) of their box", "", context_.LinesPerBox()));
  const std::size_t lines = canvas_->Lines().size();
  if (canvas_->ShownLines() < lines)
    //: Only the first lines of a long text are drawn.
    text << tr("Showing the first %1 of %n line(s).", "", static_cast<int>(lines))
                .arg(canvas_->ShownLines());
  summary_->setText(text.join(u' '));
  QStringList notes;
  if (!unknownNote_.isEmpty()) notes << unknownNote_;
  if (!glyphless_.empty())
    //: %1: the chars the font has not drawn, as "É (code C9), È (code C8)".
    notes << tr("No glyph: %1").arg(ScriptFindingsModel::GlyphlessText(glyphless_));
  unknown_->setText(notes.join(QLatin1Char('\n')));
  unknown_->setVisible(!notes.isEmpty());  // no room kept under the drawing for nothing
}

void TextPreviewWindow::SavePreview() {
  const Font& font = document_.Data().FontData[context_.Font()];
  const int spacing = context_.Spacing();
  // Sized before drawing: a whole script pasted in would draw hundreds of
  // megabytes only to be refused.
  const std::int64_t width = TextWidth(font, Items(), spacing);
  const std::int64_t height = width == 0 ? 0 : std::int64_t{kLineHeight} * std::ssize(Items());
  if (width == 0) throw WindowError(tr("The text draws no pixels: there is nothing to save."));
  if (width > kMaxDibSide || height > kMaxDibSide)
    //: %1 x %2: the width and height of the picture the text would make.
    throw WindowError(
        tr("The text is %1 x %2 pixels: a saved preview can be at most %3 pixels on a side.")
            .arg(width)
            .arg(height)
            .arg(kMaxDibSide));
  const IndexPicture drawn = RenderText(font, Items(), spacing);
  if (!savePreviewDialog_.Execute(this)) return;
  SavePictureFile(ValuesDib(drawn.width, drawn.height, drawn.pixels.data(), document_.Palette()),
                  LocalPath(savePreviewDialog_.FileName));
}

void TextPreviewWindow::WrapLines() {
  const std::string text = PlainText().toStdString();
  const std::shared_ptr<const ScriptEncoding> encoding = context_.Encoding();
  // With a box token, a message's lines go on in a new box where one is full.
  const WrapResult wrapped = WrapText({document_.Data().FontData[context_.Font()],
                                       text,
                                       ScriptReading{ScriptForm::Plain, encoding.get(), {}},
                                       context_.Codes(),
                                       context_.Box(),
                                       true,
                                       {},
                                       std::nullopt,
                                       context_.TextLanguage().toStdString()})
                                 .wrapped;
  if (wrapped.breaks > 0 || wrapped.boxBreaks > 0)
    ReplaceText(text_, QString::fromStdString(wrapped.text));
}

void TextPreviewWindow::ReplaceText(QPlainTextEdit* box, const QString& text) {
  QTextCursor cursor(box->document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();
}

}  // namespace kestrin
