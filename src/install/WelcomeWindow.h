// The installer's main window ("MAIN1_DLG"), a dialog with the logo picture. OK runs the
// installation: the file list, the kind questions, the install dialog and the final
// message; Cancel or closing the window ends the installer.
#pragma once

#include <memory>

#include "install/FileList.h"
#include "install/LogoView.h"
#include "install/Machine.h"
#include "platform/ui/Dialog.h"

namespace installer {

class WelcomeWindow : public platform::ui::Dialog {
 public:
  explicit WelcomeWindow(Machine& machine);
  ~WelcomeWindow() override;

  void setUp() override;
  void command(int id) override;
  bool colorEvent(platform::ui::ColorEvent& event) override;
  void closeEvent(const platform::ui::CloseEvent& event) override;

  // Reads the file list, asks the questions, runs the install dialog and tells the outcome.
  void runInstallation();

  static constexpr int kGreeting = 402;

 private:
  // Ends the installer.
  void quit();

  Machine& machine_;
  LogoView logo_;
};

}  // namespace installer
