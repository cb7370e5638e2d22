// The GUI tests share one QApplication, made before the first test runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "app/editor/EditorApplication.h"
#include "ui/language/Language.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    // Settings the windows remember, and the recovery copies they keep, go
    // to a test folder, never the user's, and to one of this process's own:
    // the tests run side by side, and one test's remembered spacing or
    // recovery copy must not reach another's window.
    settings_ = std::make_unique<QTemporaryDir>();
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, settings_->path());
    qputenv("XDG_DATA_HOME", (settings_->path() + QStringLiteral("/data")).toUtf8());
    app_ = new QApplication(argc, argv);
    kestrin::SetUpApplication(*app_);
    // English as the editor shows it, with its singular and plural of a
    // count ("1 line", "2 lines"), whatever the system's language; dates and
    // numbers stay the system's, as for an editor started without --lang.
    const QLocale system;
    kestrin::InstallLanguage(QStringLiteral("en"));
    QLocale::setDefault(system);
#ifdef Q_OS_WIN
    // Windows keeps them by the maker's name (in the registry and the local
    // application data folder), which no variable moves: one of this
    // process's own.
    QApplication::setOrganizationName(
        QStringLiteral("Kestrin test %1").arg(app_->applicationPid()));
#endif
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
#ifdef Q_OS_WIN
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
    QSettings().clear();
#endif
    delete app_;
    app_ = nullptr;
    settings_.reset();
  }

 private:
  QApplication* app_ = nullptr;
  std::unique_ptr<QTemporaryDir> settings_;
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
