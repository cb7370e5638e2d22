// The window in its users' languages: the language chosen as `--lang` or the
// system asks, the window's texts and the toolkit's own in it (checked
// against the translation files themselves), and every text whole at the
// window's fixed size in every language.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <map>

#include "FormFixture.h"
#include "bitmap/CharPicture.h"
#include "tests/translations/TsFile.h"
#include "ui/dialogs/PicturePreview.h"
#include "ui/glyphs/ImportGlyphsDialog.h"
#include "ui/language/Language.h"
#include "ui/preview/TextPreviewWindow.h"

namespace kestrin::test {
namespace {

const QString kForm = QStringLiteral("kestrin::TMainForm");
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

class LanguageTest : public FormTest {
 protected:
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
  for (const auto& [name, tip] : ToolTips()) {
    if (const QString source = englishTips.at(name); !ts.Translate(kForm, source).isEmpty()) {
      EXPECT_EQ(tip, ts.Translate(kForm, source)) << name.toStdString();
    }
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
    }
  }
  return cut;
}

TEST_F(LanguageTest, EveryTextFitsItsPlaceInEveryLanguage) {
  const std::string bmp = dir.file("char.bmp");
  CharDib(CharRecord{}, kDefaultPalette).SaveToFile(bmp);
  for (const QString& code : WindowLanguages()) {
    SCOPED_TRACE(code.toStdString());
    ASSERT_EQ(InstallLanguage(code).code, code);
    Open();
    Prepare([](FontDocument& d) { d.FontData[0][0].Width = 188; });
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
    EXPECT_EQ(CutTexts(preview), std::vector<std::string>());
    PicturePreview picture;
    picture.Show(QString::fromStdString(bmp));
    picture.show();
    EXPECT_EQ(CutTexts(&picture), std::vector<std::string>());
    bool shown = false;
    QTimer::singleShot(0, form.get(), [&] {
      if (auto* glyphs = form->findChild<ImportGlyphsDialog*>()) {
        shown = true;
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
