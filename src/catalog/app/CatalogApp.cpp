#include "catalog/app/CatalogApp.h"

#include "catalog/app/Hotkeys.h"
#include "platform/base/SafeSave.h"
#include "platform/ui/DisplayLoss.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowDump.h"

namespace catalog {

using namespace platform::ui;

CatalogApp::CatalogApp(int& argc, char** argv, AfterStart afterStart)
    : application_(kName, argc, argv), afterStart_(afterStart) {
  // For checks that drive the program from outside: what its windows show, on SIGUSR1.
  installWindowDump("TOMEVOX_WINDOW_DUMP");
  // One copy per user, and one per data file whoever runs it (another login, another
  // machine on a shared folder).
  firstInstance_ = acquireSingleInstance(kName) && session_.lockDataFile();
  // A save or an export killed on its way may have left its temporary files (as large as
  // the file it wrote) beside the catalogue.
  if (firstInstance_) platform::removeStaleTemporaries(platform::directoryOf(platform::absolutePath(session_.catalog().fileName())));
  startInstance();
}

CatalogApp::~CatalogApp() = default;

void CatalogApp::startInstance() {
  createMainWindow();
  if (!frame_) return;
  application_.accelerators().install(hotkeys(), frame_->contents());
}

void CatalogApp::createMainWindow() {
  if (!firstInstance_) return;
  frame_ = std::make_unique<MainFrame>(session_, afterStart_);
  application_.setMainWindow(frame_.get());
  // A polite end (SIGTERM, SIGHUP, SIGINT, logout) closes the frame as Alt+F4 does.
  application_.setPoliteEndHandler([frame = frame_.get()] { frame->endPolitely(); });
  frame_->create();
  if (frame_->exists()) frame_->show();
}

int CatalogApp::run() {
  if (!firstInstance_) {
    messageBox(nullptr, "Program is already running.", "INFO", MB_OK | MB_ICONINFORMATION);
    return 0;
  }
  if (!frame_->exists()) return 0;
  {
    // A display that goes away ends the process inside Qt: what the close would save is
    // saved on the way out.
    DisplayLossGuard displayLoss([this] {
      if (ContentsWindow* contents = frame_->contents()) contents->saveForLostDisplay();
    });
    application_.run();
  }
  application_.accelerators().install({}, nullptr);
  return 0;
}

}  // namespace catalog
