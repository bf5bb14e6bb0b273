// The installer as a program, "Install": one copy at a time, the welcome window as its
// main window, and the event loop until the installation is over.
#pragma once

namespace installer {

// Runs the installer from the distribution the running executable lies in; the exit code.
int runInstaller(int& argc, char** argv);

}  // namespace installer
