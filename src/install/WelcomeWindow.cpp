#include "install/WelcomeWindow.h"

#include <unistd.h>

#include <array>

#include "install/InstallDialog.h"
#include "install/InstallKindDialog.h"
#include "install/InstallerColors.h"
#include "install/MenuLink.h"
#include "install/SystemBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageBox.h"

namespace installer {

using namespace platform::ui;

namespace {

constexpr std::array kControls{
    ControlTemplate{WelcomeWindow::kGreeting, ControlKind::Static, "Hi! Welcome to Installer for Windows !", 147, 10,
                    96, 17, style::Centered | style::Border, 0},
    ControlTemplate{-1, ControlKind::Static,
                    "The program will be installed  to a selected directory on your hard disk. Click on the OK button "
                    "if you want to continue or on the CANCEL button to abort the Installer.",
                    7, 64, 238, 27, style::Border, 0},
    ControlTemplate{IDOK, ControlKind::PushButton, "&OK", 130, 123, 51, 14, style::DefaultButton | style::TabStop, 0},
    ControlTemplate{IDCANCEL, ControlKind::PushButton, "&Cancel", 194, 123, 51, 13, style::TabStop, 0},
};

constexpr DialogTemplate kWelcome{
    .name = "MAIN1_DLG",
    .caption = "Installation Program",
    .x = 60, .y = 43, .w = 250, .h = 145,
    .font = "MS Sans Serif", .pointSize = 8,
    .controls = kControls,
    .child = false,
    .style = dialogStyle::Visible | dialogStyle::Caption | dialogStyle::SystemMenu | dialogStyle::ModalFrame};

Alert installedAlert(const FileList& list) {
  return {"The application installed on your hard disk! Open Program Manager and double-click on the program icon "
          "in the " + std::string(announcedGroup(list)) + " Group.",
          "INFORMATION", NoticeIcon::Exclamation, AlertOwner::None};
}

// When a menu item could not be made the user has been told to add it by hand, so the
// message points to no menu group.
Alert installedWithoutMenuAlert() {
  return {"The application installed on your hard disk!", "INFORMATION", NoticeIcon::Exclamation, AlertOwner::None};
}

Alert failedAlert() {
  return {"Installation failed! Aborting the Installation program.", "INFO", NoticeIcon::Stop, AlertOwner::None};
}

// The kind questions; nothing when the user left the installer there.
std::optional<InstallMode> askInstallMode(Window* owner, const FileList& list) {
  if (!list.upgradeOffered) return InstallMode::firstTime;
  InstallKindDialog kind(owner);
  if (kind.execute() != IDOK) return std::nullopt;
  if (!kind.upgradeChosen()) return InstallMode::firstTime;
  UpgradeKindDialog upgrade(owner);
  if (upgrade.execute() != IDOK) return std::nullopt;
  return upgrade.mode();
}

}  // namespace

WelcomeWindow::WelcomeWindow(Machine& machine) : Dialog(nullptr, kWelcome), machine_(machine), logo_(*this) {}

WelcomeWindow::~WelcomeWindow() = default;

void WelcomeWindow::setUp() {
  logo_.create();
  // The distribution's files are named relative to it.
  (void)::chdir(machine_.sourceDirectory.c_str());
}

void WelcomeWindow::command(int id) {
  switch (id) {
    case IDOK:
      runInstallation();
      break;
    case IDCANCEL:
      quit();
      break;
  }
}

bool WelcomeWindow::colorEvent(ColorEvent& event) {
  return answerColorRequest(event.request, EditColors::Default) || Dialog::colorEvent(event);
}

void WelcomeWindow::closeEvent(const CloseEvent&) { quit(); }

void WelcomeWindow::runInstallation() {
  FileList list;
  if (const auto error = readFileList(machine_.sourceDirectory, list, machine_.files); error != FileListError::None) {
    (void)showSystemBox(fileListAlert(error, list), this, MB_OK);
    quit();
    return;
  }
  if (const auto mode = askInstallMode(this, list)) {
    MenuLink link(machine_);
    InstallDialog dialog(this, list, *mode, machine_, link);
    if (dialog.execute() != IDOK)
      (void)showSystemBox(failedAlert(), this, MB_OK);
    else if (dialog.menuItemsMade())
      (void)showSystemBox(installedAlert(list), this, MB_OK);
    else
      (void)showSystemBox(installedWithoutMenuAlert(), this, MB_OK);
  }
  quit();
}

void WelcomeWindow::quit() {
  if (Application* app = Application::instance()) app->quit();
}

}  // namespace installer
