// The application object of tomevox: refuses to run a second copy, loads the colour
// scheme, makes the main frame with the contents window and the accelerator table, and
// runs the event loop until the frame is destroyed.
#pragma once

#include <memory>

#include "catalog/app/MainFrame.h"
#include "platform/ui/Application.h"

namespace catalog {

class CatalogApp {
 public:
  static constexpr const char* kName = "Tomevox";

  CatalogApp(int& argc, char** argv, AfterStart afterStart);
  ~CatalogApp();

  // Runs the program; the exit code (0, also for a second copy).
  int run();

 private:
  void initFirstInstance();
  void startInstance();
  void createMainWindow();

  platform::ui::Application application_;
  AfterStart afterStart_;
  bool firstInstance_ = false;
  std::unique_ptr<MainFrame> frame_;
};

}  // namespace catalog
