/*
 * Defines the two question dialogs that settle the install mode, each as a constant template plus
 * a command handler. A handler stores the choice that belongs to the pressed button and then ends
 * the dialog with IDOK, or ends it with IDCANCEL and stores nothing. The caller therefore has to
 * look at the dialog's result before it reads upgradeChosen or mode.
 */
#include "install/InstallKindDialog.h"

#include <array>

namespace installer {

using namespace platform::ui;

namespace {

constexpr unsigned kButton = style::TabStop;

// The long text is one string made of adjacent literals, so each piece must keep the blank at its
// end or two words run together. Only the first-time button carries DefaultButton.
constexpr std::array kFirstMessageControls{
    ControlTemplate{-1, ControlKind::Static,
                    "If you install the program first time on your computer press \"First Time Installation\" "
                    "button. If you want to upgrade the program then press \"Upgrade Installation\" button.",
                    13, 12, 183, 35, 0, 0},
    ControlTemplate{InstallKindDialog::kFirstTime, ControlKind::PushButton, "First Time Installation", 56, 65, 90,
                    12, kButton | style::DefaultButton, 0},
    ControlTemplate{InstallKindDialog::kUpgrade, ControlKind::PushButton, "Upgrade Installation", 56, 80, 90, 12,
                    kButton, 0},
    ControlTemplate{IDCANCEL, ControlKind::PushButton, "&Exit Installation", 56, 95, 90, 12, kButton, 0},
};

constexpr DialogTemplate kFirstMessage{.name = "FIRST_MESSAGE",
                                       .caption = "Installer - Message 1",
                                       .x = 12, .y = 23, .w = 210, .h = 113,
                                       .font = "MS Sans Serif", .pointSize = 8,
                                       .controls = kFirstMessageControls,
                                       .child = false,
                                       .style = dialogStyle::Caption | dialogStyle::SystemMenu};

// None of these buttons carries DefaultButton, unlike in the first question. They stand 15 units
// apart (85, 100, 115) and are 12 high, which leaves gaps of 3; the last one ends at 127, inside
// the height of 131.
constexpr std::array kSecondMessageControls{
    ControlTemplate{-1, ControlKind::Static,
                    "Upgrade function is not valid for all versions of the program. Check the version number of your "
                    "program in  About dialog box before you continue installation.",
                    6, 4, 197, 25, 0, 0},
    ControlTemplate{-1, ControlKind::Static,
                    "If the  program on your computer has the version number 4.0 or higher press Continue Upgrade "
                    "Installation button.",
                    6, 31, 197, 18, 0, 0},
    ControlTemplate{UpgradeKindDialog::kInPlace, ControlKind::PushButton, "Continue Upgrade Installation", 54, 85,
                    102, 12, kButton, 0},
    ControlTemplate{UpgradeKindDialog::kNewDirectory, ControlKind::PushButton, "Install to the New Directory", 54,
                    100, 102, 12, kButton, 0},
    ControlTemplate{IDCANCEL, ControlKind::PushButton, "&Exit Installation", 54, 115, 102, 12, kButton, 0},
};

constexpr DialogTemplate kSecondMessage{.name = "SECOND_MESSAGE",
                                        .caption = "Installer - Message 2",
                                        .x = 27, .y = 14, .w = 210, .h = 131,
                                        .font = "MS Sans Serif", .pointSize = 8,
                                        .controls = kSecondMessageControls,
                                        .child = false,
                                        .style = dialogStyle::Caption | dialogStyle::SystemMenu};

}  // namespace

InstallKindDialog::InstallKindDialog(Window* parent) : Dialog(parent, kFirstMessage) {}

void InstallKindDialog::command(int id) {
  switch (id) {
    // Both buttons end the dialog with IDOK, so the stored flag is the only thing that tells them
    // apart: 101 stores false, 102 stores true. It is stored before endDialog so that it is ready
    // when the caller gets the result.
    case kFirstTime:
    case kUpgrade:
      upgradeChosen_ = id == kUpgrade;
      endDialog(IDOK);
      break;
    case IDCANCEL:
      endDialog(IDCANCEL);
      break;
  }
}

UpgradeKindDialog::UpgradeKindDialog(Window* parent) : Dialog(parent, kSecondMessage) {}

// Yields one of the two upgrade modes; firstTime never comes from this dialog. After IDCANCEL
// mode() still returns its initial upgradeInPlace, which then says nothing about the user's wish.
// Ids other than these three are ignored.
void UpgradeKindDialog::command(int id) {
  switch (id) {
    case kInPlace:
    case kNewDirectory:
      mode_ = id == kInPlace ? InstallMode::upgradeInPlace : InstallMode::upgradeToNewDirectory;
      endDialog(IDOK);
      break;
    case IDCANCEL:
      endDialog(IDCANCEL);
      break;
  }
}

}  // namespace installer
