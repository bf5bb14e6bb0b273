/*
 * Creates the application object that a test process shares, and installs with it a fallback
 * interceptor that reports modal requests as test failures. The fallback also answers them at
 * once, so the test runs on instead of waiting for a user. A UiDriver replaces the fallback while
 * it exists and puts it back when it goes.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/testing/Answers.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Message.h"
#include "platform/ui/ProgramEnd.h"

namespace platform::testing {

// Uses the answer of a polite end, so both interceptors treat an unexpected box alike.
int harmlessMessageBoxAnswer(unsigned flags) { return platform::ui::politeEndAnswer(flags); }

namespace {

// Stands in while no UiDriver exists: anything modal fails the test at once.
class NoScript : public platform::ui::ModalInterceptor {
 public:
  void dialogStarted(Dialog& dialog) override {
    ADD_FAILURE() << "modal dialog \"" << dialog.name() << "\" shown without a UiDriver";
    // ADD_FAILURE does not stop the test, so the dialog has to be ended here or its loop would
    // keep waiting.
    dialog.endDialog(platform::ui::IDCANCEL);
  }
  int messageBox(const platform::ui::MessageBoxRequest& request) override {
    ADD_FAILURE() << "message box \"" << request.caption << "\": \"" << request.text << "\" shown without a UiDriver";
    return harmlessMessageBoxAnswer(request.flags);
  }
  std::optional<std::string> fileDialog(const platform::ui::FileDialogRequest& request) override {
    ADD_FAILURE() << "file dialog \"" << request.caption << "\" (" << request.pattern << ") shown without a UiDriver";
    return std::nullopt;
  }
  void showHelp(Window*, std::string_view fileName) override {
    ADD_FAILURE() << "help " << fileName << " opened without a UiDriver";
  }
  std::optional<platform::ui::LogFont> chooseFont(Window*, const platform::ui::LogFont&) override {
    ADD_FAILURE() << "font dialog shown without a UiDriver";
    return std::nullopt;
  }
  // Unlike the other overrides this reports no failure: printing simply continues.
  bool abortPrinting(int, std::string_view) override { return false; }
};

}  // namespace

platform::ui::Application& testApplication() {
  static int argc = 1;
  static char name[] = "tomevox-test";
  static char* argv[] = {name, nullptr};
  static platform::ui::Application* application = [] {
    // Must come before the application is built, since Qt chooses its platform plugin then. The 0
    // keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto* app = new platform::ui::Application("Tomevox", argc, argv);
    // Static because the interceptor stays installed after this lambda returns.
    static NoScript noScript;
    platform::ui::setModalInterceptor(&noScript);
    return app;
  }();
  return *application;
}

}  // namespace platform::testing
