#include "ui/document/ScriptContext.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "font/FontStore.h"
#include "platform/FileIo.h"
#include "platform/Utf8Path.h"
#include "script/LineBreaks.h"
#include "script/ScriptFileError.h"

namespace kestrin {

namespace {

// The group the Text Preview has always kept them in, so that the settings
// of earlier versions carry over.
const QString kGroup = QStringLiteral("TextPreview");

QString Key(const char* name) {
  return kGroup + QLatin1Char('/') + QLatin1String(name);
}

}  // namespace

int FormIndex(std::optional<ScriptForm> form) {
  if (!form) return 0;
  return *form == ScriptForm::Plain ? 1 : 2;
}

// Undoes FormIndex; an index other than 1 or 2, such as a 7 left in the settings, reads as
// Automatic.
std::optional<ScriptForm> FormOfIndex(int index) {
  if (index == 1) return ScriptForm::Plain;
  if (index == 2) return ScriptForm::Atlas;
  return std::nullopt;
}

ScriptContext::ScriptContext(QObject* parent) : QObject(parent), codes_(DefaultControlCodes()) {
  setObjectName(QStringLiteral("ScriptContext"));
  Restore();
}

ScriptContext::~ScriptContext() = default;

// Fills the members directly, not through the setters, which would write each value back and emit
// Changed.
void ScriptContext::Restore() {
  const QSettings settings;
  box_ = TextBox{settings.value(Key("boxWidth"), TextBox::kDefaultWidth).toInt(),
                 settings.value(Key("spacing"), TextBox::kDefaultSpacing).toInt(),
                 settings.value(Key("linesPerBox"), TextBox::kDefaultLines).toInt()}
             .Clamped();
  form_ = FormOfIndex(settings.value(Key("scriptForm"), 0).toInt());
  // A missing key and a saved 0 both read as font 0, so only the key's presence tells whether a
  // font was chosen.
  fontChosen_ = settings.contains(Key("font"));
  font_ = std::clamp(settings.value(Key("font"), 0).toInt(), 0, kFontCount - 1);
  standIn_ = settings.value(Key("unknownChar"), QStringLiteral("?")).toString().left(1);
  textLanguage_ = settings.value(Key("textLanguage")).toString();
  if (!IsTextLanguage(textLanguage_.toStdString())) textLanguage_.clear();
  codesText_ = settings.value(Key("codes")).toString();
  ReadCodes();
  // A table that has gone or no longer reads is left out, and said once:
  // the window is just starting, and the user has not asked for it yet.
  const QString table = settings.value(Key("table")).toString();
  if (!table.isEmpty()) {
    try {
      ReadTable(table);
    } catch (const std::exception& e) {
      startProblem_ = tr("The table %1 was left out: %2")
                          .arg(QFileInfo(table).fileName(), QString::fromStdString(e.what()));
    }
  }
}

// Call it once the member is set: slots connected directly run inside the emit and read the new
// value from there.
void ScriptContext::Store(const char* key, const QVariant& value) {
  QSettings().setValue(Key(key), value);
  emit Changed();
}

std::shared_ptr<const ScriptEncoding> ScriptContext::Encoding() const {
  if (!encoding_)
    encoding_ =
        std::make_shared<const ScriptEncoding>(table_.get(), codes_, standIn_.toStdString());
  return encoding_;
}

// Lets go of the context's own reference only; a check that holds the old encoding keeps it alive.
void ScriptContext::ForgetEncoding() {
  encoding_.reset();
}

void ScriptContext::LoadTable(const QString& path) {
  // A throw here leaves Store uncalled, so the saved path stays as it was.
  ReadTable(path);
  Store("table", tablePath_);
}

void ScriptContext::ReadTable(const QString& path) {
  // The file layer takes paths in UTF-8, as the toolkit gives them.
  const std::string local = path.toStdString();
  const std::vector<std::uint8_t> bytes = ReadFileBytes(local);
  // Reading and parsing can throw, so the new table is built aside and the members change only
  // afterwards.
  auto table = std::make_unique<CharTable>(
      ParseCharTable({reinterpret_cast<const char*>(bytes.data()), bytes.size()}, local));
  // The notes are taken before the move empties table. The member TableNotes hides the free
  // function, hence the qualified name.
  tableNotes_ = kestrin::TableNotes(*table, Utf8Name(Utf8Path(local).filename()));
  table_ = std::move(table);
  tablePath_ = path;
  ForgetEncoding();
}

void ScriptContext::ClearTable() {
  if (!table_) return;
  table_.reset();
  tablePath_.clear();
  tableNotes_.clear();
  ForgetEncoding();
  Store("table", tablePath_);
}

void ScriptContext::ReadCodes() {
  // A list being typed is often wrong for a moment: the built-in codes stand
  // in until it reads again.
  try {
    codes_ = ParseControlCodes(codesText_.toStdString(), "Codes");
    codesProblem_.clear();
  } catch (const ScriptFileError& e) {
    codes_ = DefaultControlCodes();
    codesProblem_ = QString::fromStdString(e.what());
  }
}

void ScriptContext::SetCodesText(const QString& text) {
  if (text == codesText_) return;
  codesText_ = text;
  ReadCodes();
  ForgetEncoding();
  Store("codes", codesText_);
}

void ScriptContext::SetStandIn(const QString& text) {
  if (text == standIn_) return;
  standIn_ = text;
  ForgetEncoding();
  Store("unknownChar", standIn_);
}

void ScriptContext::SetForm(std::optional<ScriptForm> form) {
  if (form == form_) return;
  form_ = form;
  Store("scriptForm", FormIndex(form_));
}

void ScriptContext::SetBoxWidth(int pixels) {
  // Clamped before the compare, so asking for more than the limit while already at it saves and
  // signals nothing.
  pixels = TextBox::ClampWidth(pixels);
  if (pixels == box_.width) return;
  box_.width = pixels;
  Store("boxWidth", box_.width);
}

void ScriptContext::SetLinesPerBox(int lines) {
  lines = TextBox::ClampLines(lines);
  if (lines == box_.lines) return;
  box_.lines = lines;
  Store("linesPerBox", box_.lines);
}

void ScriptContext::SetSpacing(int pixels) {
  pixels = TextBox::ClampSpacing(pixels);
  if (pixels == box_.spacing) return;
  box_.spacing = pixels;
  Store("spacing", box_.spacing);
}

void ScriptContext::SetFont(int font) {
  font = std::clamp(font, 0, kFontCount - 1);
  // Choosing font 0 the first time must count although font_ is already 0, hence the test of
  // fontChosen_.
  if (font == font_ && fontChosen_) return;
  font_ = font;
  fontChosen_ = true;
  Store("font", font_);
}

void ScriptContext::SetTextLanguage(const QString& code) {
  const QString known = IsTextLanguage(code.toStdString()) ? code : QString();
  if (known == textLanguage_) return;
  textLanguage_ = known;
  Store("textLanguage", textLanguage_);
}

}  // namespace kestrin
