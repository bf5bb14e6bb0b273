// The application object: the Qt application, the main window whose destruction ends
// the event loop, the per-user single-instance lock and the polite end, in which
// SIGTERM, SIGINT, SIGHUP and the session manager's logout request unwind everything
// modal (ProgramEnd.h) and then become one callback run from the event loop, so the
// program can close its main window as Alt+F4 does.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/ui/Accelerators.h"

namespace platform::ui {

class Window;

class Application {
 public:
  // `name` is the application name ("Tomevox"). argc and argv must outlive the object.
  Application(std::string_view name, int& argc, char** argv);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The one application object, or null.
  static Application* instance();

  void setMainWindow(Window* window);
  Window* mainWindow() const;
  // Runs the event loop until the main window's widget is destroyed or quit() is called;
  // returns the exit code (0 unless quit gave another).
  int run();
  // Ends run() from the event loop (as WM_QUIT).
  void quit(int exitCode = 0);

  // The close path of a polite end (SIGTERM, SIGINT, SIGHUP, logout; ProgramEnd.h), run
  // from the event loop once everything modal has been unwound. Without a callback the
  // main window gets WM_SYSCOMMAND SC_CLOSE posted.
  void setPoliteEndHandler(std::function<void()> handler);

  // The accelerator tables of the application's windows.
  AcceleratorTables& accelerators();
  const AcceleratorTables& accelerators() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Takes the per-user lock for `appName` (held until the process ends); false when
// another running process of this user holds it.
[[nodiscard]] bool acquireSingleInstance(std::string_view appName);

}  // namespace platform::ui
