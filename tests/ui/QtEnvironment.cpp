// The GUI tests share one QApplication, made before the first test runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "ui/Editor.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    // Settings the windows remember go to a test folder, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    app_ = new QApplication(argc, argv);
    kestrin::SetUpApplication(*app_);
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
