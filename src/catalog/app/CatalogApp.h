// The application object of tomevox: refuses to run a second copy, holds the session of
// the open catalogue, makes the main frame with the contents window and the accelerator
// table, and runs the event loop until the frame is destroyed.
#pragma once

#include <memory>

#include "catalog/app/MainFrame.h"
#include "catalog/session/CatalogSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/NoticeBox.h"

namespace catalog {

class CatalogApp {
 public:
  static constexpr const char* kName = "Tomevox";

  CatalogApp(int& argc, char** argv, AfterStart afterStart);
  ~CatalogApp();

  // Runs the program; the exit code (0, also for a second copy).
  int run();

 private:
  void startInstance();
  void createMainWindow();

  platform::ui::Application application_;
  AfterStart afterStart_;
  bool firstInstance_ = false;
  platform::ui::MessageBoxNoticeSink notices_;
  CatalogSession session_{notices_};
  std::unique_ptr<MainFrame> frame_;
};

}  // namespace catalog
