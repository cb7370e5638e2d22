// The window in its users' languages: the language chosen as `--lang` or the
// system asks, the window's texts and the toolkit's own in it (checked
// against the translation files themselves), and every text whole at the
// window's fixed size in every language.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <map>

#include "FormFixture.h"
#include "bitmap/CharPicture.h"
#include "tests/translations/TsFile.h"
#include "ui/dialogs/PicturePreview.h"
#include "ui/game/GameView.h"
#include "ui/glyphs/ImportGlyphsDialog.h"
#include "ui/language/Language.h"
#include "ui/preview/ScriptChecker.h"
#include "ui/preview/TextPreviewWindow.h"

namespace kestrin::test {
namespace {

const QString kForm = QStringLiteral("kestrin::TMainForm");
const QString kPreview = QStringLiteral("kestrin::TextPreviewWindow");
const QString kFindings = QStringLiteral("kestrin::ScriptFindingsModel");
const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const QString kLanguageBox = QStringLiteral(
    "Language of the window: %1\n\nIt is the system's language, or the one given with --lang "
    "when the editor was started. To start the editor in another language, give its "
    "code:\nkestrin --lang CODE\n\nThe languages: %2.");

TsFile Translation(const QString& code) {
  const TsFile file =
      ReadTsFile(QStringLiteral(KESTRIN_TRANSLATIONS_DIR "/kestrin_%1.ts").arg(code));
  EXPECT_TRUE(file.read) << file.error.toStdString();
  return file;
}

// Writes text to a file of the test's folder; its path.
std::string WriteText(const TempDir& dir, const char* name, const std::string& text) {
  const std::string path = dir.file(name);
  WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  return path;
}

// A char 'A' 8 pixels wide and drawn, the rest of the font as it is.
void DrawA(FontDocument& d) {
  d.FontData[0]['A'].Width = 8;
  d.FontData[0]['A'].Pixels[0] = 1;
}

class LanguageTest : public FormTest {
 protected:
  // The Text Preview as it first opens, with nothing another test left in it.
  void SetUp() override { QSettings().remove(QStringLiteral("TextPreview")); }
  void TearDown() override {
    FormTest::TearDown();
    InstallLanguage(QStringLiteral("en"));
    QLocale::setDefault(locale_);
  }

  // The language as the editor's program sets it for these arguments.
  LanguageSetting StartWith(const std::vector<std::string>& arguments) {
    return InstallLanguage(QString::fromStdString(ReadEditorArguments(arguments).language));
  }

  // The texts of the window's menus and actions, by object name.
  std::map<QString, QString> MenuTexts() const {
    std::map<QString, QString> texts;
    for (QMenu* menu : form->findChildren<QMenu*>())
      if (!menu->objectName().isEmpty()) texts[menu->objectName()] = menu->title();
    for (QAction* action : form->findChildren<QAction*>())
      if (!action->objectName().isEmpty() && !action->text().isEmpty())
        texts[action->objectName()] = action->text();
    return texts;
  }

  std::map<QString, QString> ToolTips() const {
    std::map<QString, QString> tips;
    for (QAction* action : form->findChildren<QAction*>())
      if (!action->objectName().isEmpty()) tips[action->objectName()] = action->toolTip();
    return tips;
  }

 private:
  QLocale locale_;
};

TEST_F(LanguageTest, ChoosesTheTranslationOfALanguageOrItsNearestOrNone) {
  EXPECT_EQ(WindowLanguages(), QStringList({"de", "en", "es", "fr", "pl", "pt_BR", "ru"}));
  // Asked for with --lang, whatever the system's.
  const std::vector<std::pair<QString, QString>> asked = {
      {"fr", "fr"},    {"pt_BR", "pt_BR"}, {"pt-br", "pt_BR"}, {"ru_RU", "ru"},
      {"de_CH", "de"}, {"pt", "pt_BR"},    {"pt_PT", "pt_BR"}, {"en", "en"},
      {"en_GB", "en"}, {"PL", "pl"},       {"it", ""},         {"xx_YY", ""},
  };
  for (const auto& [code, chosen] : asked)
    EXPECT_EQ(ChooseLanguage(code, {"fr-FR"}), chosen) << code.toStdString();
  // The system's languages, in their order of preference, down to English.
  const std::vector<std::pair<QStringList, QString>> system = {
      {{"pt-BR"}, "pt_BR"},
      {{"pt-PT", "en-US"}, "pt_BR"},
      {{"it-IT", "de-DE"}, "de"},
      {{"en-GB", "fr-FR"}, "en"},
      {{"it-IT", "ja-JP"}, "en"},
      {{"C"}, "en"},
      {{}, "en"},
      {{"zh-Hant-TW", "ru"}, "ru"},
  };
  for (const auto& [languages, chosen] : system)
    EXPECT_EQ(ChooseLanguage({}, languages), chosen) << languages.join(u',').toStdString();
}

TEST_F(LanguageTest, ALanguageWithoutTranslationLeavesTheWindowInEnglishAndSaysWhy) {
  const LanguageSetting setting = StartWith({"--lang", "it"});
  EXPECT_EQ(setting.code, "en");
  EXPECT_TRUE(setting.problem.contains(QStringLiteral("'it'"))) << setting.problem.toStdString();
  EXPECT_TRUE(setting.problem.contains(QStringLiteral("pt_BR")));
  Open();
  EXPECT_EQ(Menu("FileMenu")->title(), "File");
  EXPECT_EQ(LanguageInUse(), "en");
  // English with its singular and plural, as --lang en gives it.
  const QString counted = QStringLiteral("%n line(s) wider than the box.");
  const QStringList forms = Translation(QStringLiteral("en")).Forms(kPreview, counted);
  ASSERT_EQ(forms.size(), 2);
  for (const int n : {1, 2})
    EXPECT_EQ(QCoreApplication::translate("kestrin::TextPreviewWindow", counted.toUtf8(), "", n),
              QString(forms[n - 1]).replace(QStringLiteral("%n"), QString::number(n)));
}

class WindowInLanguage : public LanguageTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowInLanguage, ShowsItsMenusMessagesAndTheToolkitsButtonsInIt) {
  const QString code = QString::fromLatin1(GetParam());
  const TsFile ts = Translation(code);
  auto translated = [&](const QString& source, const QString& comment = {}) {
    const QString text = ts.Translate(kForm, source, comment);
    EXPECT_FALSE(text.isEmpty()) << "no translation of " << source.toStdString();
    return text;
  };

  Open();
  const std::map<QString, QString> english = MenuTexts();
  const std::map<QString, QString> englishTips = ToolTips();
  form.reset();

  // As `kestrin-editor --lang CODE` starts it, and `--lang=CODE` alike.
  for (const std::string& argument : {"--lang=" + code.toStdString(), std::string("--lang")}) {
    std::vector<std::string> arguments{argument};
    if (argument == "--lang") arguments.push_back(code.toStdString());
    const LanguageSetting setting = StartWith(arguments);
    EXPECT_EQ(setting.code, code);
    EXPECT_EQ(setting.problem, QString());
  }
  EXPECT_EQ(LanguageInUse(), code);
  Open();

  const std::map<QString, QString> shown = MenuTexts();
  ASSERT_GE(english.size(), 30u);
  for (const auto& [name, text] : english) {
    SCOPED_TRACE(name.toStdString() + ": " + text.toStdString());
    if (name == "Language1") {
      EXPECT_EQ(shown.at(name), translated("Language: %1...").arg(LanguageName(code)));
      EXPECT_EQ(text, "Language: English...");
      continue;
    }
    EXPECT_EQ(shown.at(name), translated(text));
  }
  // A hint of its own, translated; or, with none, the toolkit's: the
  // translated caption as Qt makes a hint of it.
  for (const auto& [name, tip] : ToolTips()) {
    const QString source = englishTips.at(name);
    if (source.isEmpty()) continue;
    QAction caption;
    caption.setText(shown.count(name) ? shown.at(name) : QString());
    const QString own = ts.Translate(kForm, source);
    EXPECT_EQ(tip, own.isEmpty() ? caption.toolTip() : own) << name.toStdString();
  }

  // A step named in Undo, a question and an error box of the window's own.
  Prepare([](FontDocument& d) { d.FontData[0][0].Pixels[0] = 1; });
  form->Action("EditClearAction")->trigger();
  EXPECT_EQ(form->Action("EditUndoAction")->text(),
            translated("&Undo %1").arg(translated("Clear", "undo step")));
  script.Answer(QMessageBox::Cancel);
  form->Action("FileNewAction")->trigger();
  QGuiApplication::clipboard()->clear();
  form->Action("EditPasteFromBitmapAction")->trigger();
  EXPECT_EQ(script.Messages(),
            (std::vector<QString>{translated("Font has been modified. Save it?"),
                                  ErrorBoxText(translated("The clipboard holds no picture."))}));
  EXPECT_EQ(form->Dialog("OpenDialog")->NameFilters.value(0), translated("Font (*.kft)"));
  EXPECT_EQ(form->Dialog("OpenDialog")->MakeDialog(form.get())->windowTitle(),
            ts.Translate(QStringLiteral("kestrin::Dialogs"), QStringLiteral("Open")));

  // Help > Language says which language this is and which there are.
  form->findChild<QAction*>("Language1")->trigger();
  const QString about = script.Messages().back();
  EXPECT_TRUE(about.startsWith(translated(kLanguageBox).section(QStringLiteral("%1"), 0, 0)))
      << about.toStdString();
  EXPECT_TRUE(about.contains(LanguageName(code)));
  for (const QString& other : WindowLanguages())
    EXPECT_TRUE(about.contains(other + QStringLiteral(" (") + LanguageName(other) + u')'))
        << other.toStdString();

  // The Text Preview and Import Glyphs, with a text each composes itself.
  form->Action("ViewTextPreviewAction")->trigger();
  auto* preview = form->findChild<TextPreviewWindow*>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->windowTitle(), ts.Translate(kPreview, QStringLiteral("Text Preview")));
  EXPECT_EQ(preview->findChild<QLabel*>(QStringLiteral("PreviewSummary"))->text(),
            ts.Translate(kPreview, QStringLiteral("Every line fits the box.")));
  bool asked = false;
  QTimer::singleShot(0, form.get(), [&] {
    if (auto* glyphs = form->findChild<ImportGlyphsDialog*>()) {
      asked = true;
      const QString context = QStringLiteral("kestrin::ImportGlyphsDialog");
      EXPECT_EQ(glyphs->windowTitle(), ts.Translate(context, QStringLiteral("Import Glyphs")));
      EXPECT_EQ(glyphs->Problem->text(),
                ts.Translate(context, QStringLiteral("Choose a font file.")));
      glyphs->reject();
    }
  });
  form->Action("EditImportGlyphsAction")->trigger();
  EXPECT_TRUE(asked);

  // The toolkit's own buttons, in its own translation of them.
  QTranslator toolkit;
  ASSERT_TRUE(toolkit.load(QStringLiteral("qtbase_") + code,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      << "Qt's translations (qt6-translations-l10n) are not installed";
  QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
  for (const auto& [button, text] :
       {std::pair{QMessageBox::Yes, "&Yes"}, {QMessageBox::No, "&No"}}) {
    const QString expected = toolkit.translate("QPlatformTheme", text);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_NE(expected, QString::fromLatin1(text));
    EXPECT_EQ(box.button(button)->text(), expected);
  }
}

// The words a widget shows (labels, buttons, group titles, hints and
// placeholders), in the order the widgets were made.
QStringList ShownWords(const QWidget* root) {
  QStringList words;
  const auto add = [&words](const QString& text) {
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) words << text;
  };
  add(root->windowTitle());
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) add(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) add(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(w)) add(group->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) add(edit->placeholderText());
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w)) add(edit->placeholderText());
    add(w->toolTip());
  }
  return words;
}

// Each text the Text Preview and Import Glyphs show in English is, in the
// language, its translation in the file; a text composed of others (with a
// number or a name put in) at least differs from the English. Only names
// that no language translates stay as they are.
TEST_P(WindowInLanguage, TheTextPreviewAndImportGlyphsShowNoTextLeftInEnglish) {
  const QString code = QString::fromLatin1(GetParam());
  const TsFile ts = Translation(code);
  // The toolkit's "OK" is "OK" in these languages too.
  const QStringList names = {QStringLiteral("Windows-1252"), QStringLiteral("OK"),
                             QStringLiteral("[PLAYER] 56\n{wait} 0\n\\p box")};
  const auto words = [this] {
    Open();
    form->Action("ViewTextPreviewAction")->trigger();
    std::array<QStringList, 2> shown;
    shown[0] = ShownWords(form->findChild<TextPreviewWindow*>());
    QTimer::singleShot(0, form.get(), [&] {
      if (auto* glyphs = form->findChild<ImportGlyphsDialog*>()) {
        shown[1] = ShownWords(glyphs);
        glyphs->reject();
      }
    });
    form->Action("EditImportGlyphsAction")->trigger();
    form.reset();
    return shown;
  };
  const std::array<QStringList, 2> english = words();
  StartWith({"--lang", code.toStdString()});
  const std::array<QStringList, 2> shown = words();
  const QString contexts[] = {kPreview, QStringLiteral("kestrin::ImportGlyphsDialog")};
  for (std::size_t window = 0; window < 2; ++window) {
    ASSERT_FALSE(english[window].isEmpty());
    ASSERT_EQ(shown[window].size(), english[window].size());
    for (qsizetype i = 0; i < english[window].size(); ++i) {
      const QString& source = english[window][i];
      SCOPED_TRACE(source.toStdString());
      if (names.contains(source)) continue;
      const QString translation = ts.Translate(contexts[window], source);
      if (!translation.isEmpty())
        EXPECT_EQ(shown[window][i], translation);
      else
        EXPECT_NE(shown[window][i], source) << "a text that is not translated";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowInLanguage, ::testing::Values("fr", "pt_BR"));

TEST_F(LanguageTest, NamesEachLanguageInItselfAsItsTranslationDoes) {
  EXPECT_EQ(LanguageName("en"), "English");
  for (const QString& code : WindowLanguages()) {
    if (code == "en") continue;
    const QString name =
        Translation(code).Translate(QStringLiteral("kestrin::Language"), QStringLiteral("English"));
    EXPECT_FALSE(name.isEmpty()) << code.toStdString();
    EXPECT_EQ(LanguageName(code), name) << code.toStdString();
  }
  EXPECT_EQ(LanguageName("pt_BR"), QString::fromUtf8("Português (Brasil)"));
}

// A count in the Text Preview's summary, in English and in two languages of
// three plural forms, in the form each language's file gives for it.
TEST_F(LanguageTest, TheTextPreviewPutsACountInTheFormOfItsLanguage) {
  const QStringList codes = {"en", "pl", "ru"};
  // n, and the plural form each of them takes for it.
  const std::vector<std::pair<int, std::array<int, 3>>> counts = {
      {1, {0, 0, 0}},  {2, {1, 1, 1}},  {4, {1, 1, 1}},  {5, {1, 2, 2}},
      {12, {1, 2, 2}}, {21, {1, 2, 0}}, {22, {1, 1, 1}}, {25, {1, 2, 2}},
  };
  for (qsizetype c = 0; c < codes.size(); ++c) {
    SCOPED_TRACE(codes[c].toStdString());
    const QStringList forms =
        Translation(codes[c]).Forms(kPreview, QStringLiteral("%n line(s) wider than the box."));
    ASSERT_EQ(forms.size(), codes[c] == "en" ? 2 : 3);
    ASSERT_EQ(InstallLanguage(codes[c]).code, codes[c]);
    Open();
    Prepare(DrawA);
    form->Action("ViewTextPreviewAction")->trigger();
    auto* preview = form->findChild<TextPreviewWindow*>();
    ASSERT_NE(preview, nullptr);
    preview->findChild<QSpinBox*>(QStringLiteral("PreviewBoxWidth"))->setValue(1);
    for (const auto& [n, index] : counts) {
      preview->findChild<QPlainTextEdit*>(QStringLiteral("PreviewText"))
          ->setPlainText(QStringList(n, QStringLiteral("A")).join(u'\n'));
      EXPECT_EQ(preview->findChild<QLabel*>(QStringLiteral("PreviewSummary"))->text(),
                QString(forms[index[static_cast<std::size_t>(c)]])
                    .replace(QStringLiteral("%n"), QString::number(n)))
          << n;
    }
    // And what Check Script found, in the heading.
    const QStringList found =
        Translation(codes[c]).Forms(kPreview, QStringLiteral("%n line(s) wider than %1 px"));
    ASSERT_EQ(found.size(), forms.size());
    auto* checker = preview->findChild<ScriptChecker*>(QStringLiteral("ScriptChecker"));
    for (const auto& [n, index] : counts) {
      std::string text;
      for (int i = 0; i < n; ++i) text += "AA\n";
      script.ChooseFile(QString::fromStdString(WriteText(dir, "count.txt", text)));
      preview->findChild<QPushButton*>(QStringLiteral("CheckScriptButton"))->click();
      ASSERT_TRUE(QTest::qWaitFor([checker] { return !checker->Checking(); }, 10000));
      const QString heading =
          preview->findChild<QLabel*>(QStringLiteral("PreviewScriptHeading"))->text();
      EXPECT_TRUE(heading.endsWith(QString(found[index[static_cast<std::size_t>(c)]])
                                       .replace(QStringLiteral("%n"), QString::number(n))
                                       .arg(1)))
          << n << ": " << heading.toStdString();
    }
    form.reset();
  }
}

// Check Script's findings, the headings of their columns and the summary of
// them, in the window's language around the script's own text and names.
TEST_P(WindowInLanguage, CheckScriptSaysWhatItFoundInTheLanguage) {
  const QString code = QString::fromLatin1(GetParam());
  const TsFile ts = Translation(code);
  StartWith({"--lang", code.toStdString()});
  Open();
  Prepare(DrawA);
  form->Action("ViewTextPreviewAction")->trigger();
  auto* preview = form->findChild<TextPreviewWindow*>();
  form->Script().SetBoxWidth(20);
  form->Script().SetLinesPerBox(1);
  form->Script().SetCodesText(QStringLiteral("\\p box"));
  // 32 px; a character with no code; 'B', which the font has not drawn; a
  // box of two lines; a byte that is not UTF-8.
  script.ChooseFile(QString::fromStdString(
      WriteText(dir, "script.txt", "AAAA\\p\nA\xE4\xB8\xAD\\p\nB\\p\nA\nA\\p\n\xE9\n")));
  preview->findChild<QPushButton*>(QStringLiteral("CheckScriptButton"))->click();
  auto* checker = preview->findChild<ScriptChecker*>(QStringLiteral("ScriptChecker"));
  ASSERT_TRUE(QTest::qWaitFor([checker] { return !checker->Checking(); }, 10000));

  const auto translated = [&ts](const QString& context, const char* source) {
    const QString text = ts.Translate(context, QString::fromUtf8(source));
    EXPECT_FALSE(text.isEmpty()) << source;
    return text;
  };
  // A count of 1 or 2 in its form in the file (both languages' plural comes at 2).
  const auto counted = [&ts](const QString& context, const char* source, int n) {
    const QString plural = ts.Forms(context, QString::fromUtf8(source)).value(n - 1);
    EXPECT_FALSE(plural.isEmpty()) << source;
    return QString(plural).replace(QStringLiteral("%n"), QString::number(n));
  };
  const QAbstractItemModel* model =
      preview->findChild<QTableView*>(QStringLiteral("PreviewFindings"))->model();
  QStringList headings, rows;
  for (int c = 0; c < model->columnCount(); ++c)
    headings << model->headerData(c, Qt::Horizontal).toString();
  for (int r = 0; r < model->rowCount(); ++r)
    rows << model->index(r, 0).data().toString() + " | " + model->index(r, 1).data().toString();
  EXPECT_EQ(headings,
            QStringList({translated(kFindings, "Line"), translated(kFindings, "Width or problem"),
                         translated(kFindings, "Text")}));
  EXPECT_EQ(rows.join(u'\n').toStdString(),
            QStringList({" | " + translated(kPreview, "The file is not all UTF-8."),
                         "1 | " + translated(kFindings, "%1 px").arg(32),
                         "2 | " + translated(kFindings, "no code for %1").arg("\u4E2D (U+4E2D)"),
                         "3 | " + translated(kFindings, "no glyph for %1")
                                      .arg(translated(kFindings, "%1 (code %2)").arg("B", "42")),
                         "4 | " + counted(kFindings, "box of %n line(s), %1 fit", 2).arg(1),
                         "6 | " + translated(kFindings, "no code for %1").arg("\uFFFD (U+FFFD)")})
                .join(u'\n')
                .toStdString());
  const QString heading =
      preview->findChild<QLabel*>(QStringLiteral("PreviewScriptHeading"))->text();
  EXPECT_TRUE(
      heading.endsWith(counted(kPreview, "%n line(s) wider than %1 px", 1).arg(20) + ", " +
                       counted(kPreview, "%n line(s) with characters that have no code", 2) + ", " +
                       counted(kPreview, "%n line(s) with characters the font has not drawn", 1) +
                       ", " + counted(kPreview, "%n box(es) too long", 1)))
      << heading.toStdString();
}

// --- Every text whole at its fixed size, in every language -------------------

// The texts of root's controls that do not fit the place they have.
std::vector<std::string> CutTexts(QWidget* root) {
  std::vector<std::string> cut;
  auto report = [&](QWidget* w, const QString& text) {
    cut.push_back(root->objectName().toStdString() + "/" + w->objectName().toStdString() + " \"" +
                  text.toStdString() + "\" " + std::to_string(w->width()) + "x" +
                  std::to_string(w->height()));
  };
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(root)) continue;
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
      if (label->wordWrap()) {
        // Wrapped, a text needs the height its width gives it, and each of
        // its words the width.
        const QFontMetrics metrics(label->font());
        bool fits = label->heightForWidth(label->width()) <= label->height();
        for (const QString& word : label->text().split(u' ', Qt::SkipEmptyParts))
          fits = fits && metrics.horizontalAdvance(word) <= label->contentsRect().width();
        if (!fits) report(label, label->text());
      } else if (label->sizeHint().width() > label->width() ||
                 label->sizeHint().height() > label->height()) {
        report(label, label->text());
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      auto* tool = qobject_cast<QToolButton*>(button);
      if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
        continue;
      if (button->sizeHint().width() > button->width()) report(button, button->text());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
      if (group->minimumSizeHint().width() > group->width()) report(group, group->title());
    } else if (auto* table = qobject_cast<QTableView*>(w)) {
      // The headings, and the cells of every column but the last, which
      // holds the script's own text, as long as the script has it.
      const QAbstractItemModel* model = table->model();
      const QHeaderView* header = table->horizontalHeader();
      for (int c = 0; c < model->columnCount(); ++c)
        if (header->sectionSizeHint(c) > header->sectionSize(c))
          report(table, model->headerData(c, Qt::Horizontal).toString());
      const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
      for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c + 1 < model->columnCount(); ++c) {
          int room = 0;
          for (int k = 0; k < table->columnSpan(r, c); ++k) room += header->sectionSize(c + k);
          const QString text = model->index(r, c).data().toString();
          if (table->fontMetrics().horizontalAdvance(text) + margins > room) report(table, text);
        }
    }
  }
  return cut;
}

// The Text Preview with every text it shows at once: a table with a line it
// skipped, codes that do not read, a line too wide and hundreds past the
// lines of their box, a char the font has not drawn, a character with no
// code, and a script checked.
void ShowEverything(TextPreviewWindow& preview, kestrin::testing::DialogScript& script,
                    const TempDir& dir) {
  const std::string table =
      WriteText(dir, "game.tbl", "41=A\n20= \nC9=\xC3\x89\n/FF=<end>\n$F0=<color>\n");
  script.ChooseFile(QString::fromStdString(table));
  preview.findChild<QPushButton*>(QStringLiteral("PreviewTableButton"))->click();
  preview.findChild<QPlainTextEdit*>(QStringLiteral("PreviewCodes"))
      ->setPlainText(QStringLiteral("[NAME] 20\n[NAME] 30"));
  preview.findChild<QSpinBox*>(QStringLiteral("PreviewBoxWidth"))->setValue(20);
  preview.findChild<QSpinBox*>(QStringLiteral("PreviewLinesPerBox"))->setValue(2);
  preview.findChild<QComboBox*>(QStringLiteral("PreviewZoom"))->setCurrentIndex(1);
  // A line so wide that its label would be out of sight right of the drawing.
  preview.findChild<QPlainTextEdit*>(QStringLiteral("PreviewText"))
      ->setPlainText(QStringLiteral("AAAA AAAA AAAA\n") + QStringLiteral("A").repeated(60) + u'\n' +
                     QStringLiteral("A\n").repeated(600) + QStringLiteral("A<end>\n\u00C9\u4E2D"));
  // Every kind of finding, and a byte that is not UTF-8.
  script.ChooseFile(QString::fromStdString(
      WriteText(dir, "script.txt", "AAAA AAAA<end>\nA\xC3\x89\xE4\xB8\xAD\xE9\nA\nA\nA<end>\n")));
  preview.findChild<QPushButton*>(QStringLiteral("CheckScriptButton"))->click();
  auto* checker = preview.findChild<ScriptChecker*>(QStringLiteral("ScriptChecker"));
  ASSERT_TRUE(QTest::qWaitFor([checker] { return !checker->Checking(); }, 10000));
  EXPECT_TRUE(script.AllAnswered());
  for (const char* name : {"PreviewTableSkipped", "PreviewCodesProblem", "PreviewSummary",
                           "PreviewUnknown", "PreviewScriptHeading"}) {
    auto* label = preview.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_TRUE(label->isVisible() && !label->text().isEmpty()) << name;
  }
  // The note, a line too wide, characters with no code, a char with no
  // glyph, a box too long.
  EXPECT_EQ(preview.findChild<QTableView*>(QStringLiteral("PreviewFindings"))->model()->rowCount(),
            6);
}

// Where the labels of lines too wide show, each whole, in sight in the drawing.
void ExpectLabelsInSight(const TextPreviewWindow& preview) {
  const auto* canvas = preview.findChild<TextPreviewCanvas*>();
  QWidget* viewport = preview.findChild<QScrollArea*>(QStringLiteral("PreviewScroll"))->viewport();
  const QRect column = canvas->LabelColumn().translated(canvas->pos());
  ASSERT_FALSE(column.isEmpty());
  EXPECT_TRUE(viewport->rect().contains(QRect(column.left(), 0, column.width(), 1)))
      << column.left() << "+" << column.width() << " in " << viewport->width();
  // The first line's label drawn there, red on white.
  const QImage shown = viewport->grab().toImage();
  const int rows = canvas->Picture().height() / static_cast<int>(canvas->ShownLines());
  bool red = false;
  for (int y = 0; y < std::min(rows, shown.height()); ++y)
    for (int x = std::max(column.left(), 0); x < std::min(column.right() + 1, shown.width()); ++x) {
      const QRgb p = shown.pixel(x, y);
      red = red || (qRed(p) > 150 && qGreen(p) < 100);
    }
  EXPECT_TRUE(red) << "no label in sight";
}

TEST_F(LanguageTest, EveryTextFitsItsPlaceInEveryLanguage) {
  const std::string bmp = dir.file("char.bmp");
  CharDib(CharRecord{}, kDefaultPalette).SaveToFile(bmp);
  for (const QString& code : WindowLanguages()) {
    SCOPED_TRACE(code.toStdString());
    ASSERT_EQ(InstallLanguage(code).code, code);
    // The Text Preview opens at its first size, not where the last language left it.
    QSettings().remove(QStringLiteral("TextPreview"));
    Open();
    Prepare([](FontDocument& d) {
      d.FontData[0][0].Width = 188;
      DrawA(d);
    });
    form->SelectChar(0);
    QMenuBar* menus = form->menuBar();
    // The window keeps its fixed size, and its menu bar shows every menu.
    EXPECT_EQ(form->centralWidget()->size(), QSize(kClientWidth, kClientHeight));
    EXPECT_EQ(form->width(), kClientWidth);
    for (QAction* menu : menus->actions()) {
      const QRect place = menus->actionGeometry(menu);
      EXPECT_TRUE(!place.isEmpty() && menus->rect().contains(place)) << menu->text().toStdString();
    }
    // The status bar holds its panels.
    QStatusBar* status = Find<QStatusBar>(QStringLiteral("StatusBar"));
    for (int i = 0; i < 5; ++i)
      EXPECT_LE(StatusPanel(i)->geometry().right(), status->contentsRect().right()) << i;
    EXPECT_EQ(CutTexts(form.get()), std::vector<std::string>());

    // The Text Preview, the picture dialogs' preview and Import Glyphs.
    form->Action("ViewTextPreviewAction")->trigger();
    auto* preview = form->findChild<TextPreviewWindow*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(preview));
    EXPECT_EQ(preview->size(), TextPreviewWindow::kDefaultSize);
    EXPECT_EQ(CutTexts(preview), std::vector<std::string>());
    // Every text at once, Check Script's findings below the drawing too.
    ShowEverything(*preview, script, dir);
    QApplication::processEvents();
    EXPECT_EQ(preview->size(), TextPreviewWindow::kDefaultSize);
    EXPECT_EQ(CutTexts(preview), std::vector<std::string>());
    ExpectLabelsInSight(*preview);
    // The labels right of the drawn lines ("line 601 of 2") end before the picture does.
    const QImage& drawing = preview->findChild<TextPreviewCanvas*>()->Picture();
    for (int y = 0; y < drawing.height(); ++y) {
      const QRgb edge = drawing.pixel(drawing.width() - 1, y);
      ASSERT_FALSE(qRed(edge) > 150 && qGreen(edge) < 100) << "a label cut in row " << y;
    }
    // The Game View, as it first opens and with a key press it cannot read.
    QSettings().remove(QStringLiteral("GameView"));
    form->Action("ViewGameViewAction")->trigger();
    auto* game = form->findChild<GameView*>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(game));
    EXPECT_EQ(CutTexts(game), std::vector<std::string>());
    game->findChild<QLineEdit*>(QStringLiteral("GamePresses"))->setText(QStringLiteral("Q@1"));
    QApplication::processEvents();
    EXPECT_FALSE(game->Problem().isEmpty());
    EXPECT_EQ(CutTexts(game), std::vector<std::string>());
    PicturePreview picture;
    picture.Show(QString::fromStdString(bmp));
    picture.show();
    EXPECT_EQ(CutTexts(&picture), std::vector<std::string>());
    // With letters that fit at a size it chose, and the baseline's longest note.
    bool shown = false;
    QTimer::singleShot(0, form.get(), [&] {
      if (auto* glyphs = form->findChild<ImportGlyphsDialog*>()) {
        shown = true;
        glyphs->FaceEdit->setText(QString::fromLatin1(kDejaVuSans));
        glyphs->CharactersEdit->setText(QStringLiteral("\u00C0\u00C9\u00CE"));
        glyphs->FitCheck->setChecked(true);
        glyphs->TableCheck->setChecked(false);
        EXPECT_TRUE(glyphs->Ready()) << glyphs->Problem->text().toStdString();
        QApplication::processEvents();
        // At the size the window gives it, whole on the screen.
        EXPECT_TRUE(glyphs->screen()->availableGeometry().contains(glyphs->frameGeometry()))
            << glyphs->width() << "x" << glyphs->height();
        EXPECT_EQ(CutTexts(glyphs), std::vector<std::string>());
        glyphs->reject();
      }
    });
    form->Action("EditImportGlyphsAction")->trigger();
    EXPECT_TRUE(shown);
    form.reset();
  }
}

}  // namespace
}  // namespace kestrin::test
