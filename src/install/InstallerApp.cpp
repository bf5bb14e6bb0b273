/*
 * Sets up the installer as local objects and hands control to the event loop, whose result becomes
 * the exit code.
 */
#include "install/InstallerApp.h"

#include "install/Machine.h"
#include "install/WelcomeWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

namespace installer {

using namespace platform::ui;

int runInstaller(int& argc, char** argv) {
  Application app("Install", argc, argv);
  if (!acquireSingleInstance("Install")) {
    (void)systemMessageBox(nullptr, "Install Program is already running.", "INFO", MB_OK | MB_ICONINFORMATION);
    // A second start is no error: it exits with 0.
    return 0;
  }
  Machine machine = Machine::fromEnvironment();
  // Declared after the machine it is given, so it is destroyed first.
  WelcomeWindow welcome(machine);
  welcome.create();
  app.setMainWindow(&welcome);
  return app.run();
}

}  // namespace installer
