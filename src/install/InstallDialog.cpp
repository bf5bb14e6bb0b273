/*
 * Builds the install dialog from a constant template and connects it to the Installation that
 * makes the decisions. Window events go in one direction: setUp, the Continue button and the timer
 * each call the Installation and pass this dialog as its InstallView. The Installation answers
 * through the view methods, which set the controls, start the timer, show boxes and end the
 * dialog. The timer exists only from startCopyTimer until the dialog ends or its window is
 * destroyed.
 */
#include "install/InstallDialog.h"

#include <array>
#include <chrono>

#include "install/InstallerColors.h"
#include "install/SystemBox.h"
#include "platform/ui/MessageBox.h"

namespace installer {

using namespace platform::ui;

namespace {

// Controls with the id -1 are fixed texts that no code here addresses. The marks follow the frame
// of the bar, which spans 8 to 121 (8 + 113): "100%" ends at 91 + 30 = 121, and "50%" is centred
// on 64.5, as the bar is. Moving or resizing the bar means moving the marks as well.
constexpr std::array kControls{
    ControlTemplate{InstallDialog::kMessage, ControlKind::Static, "", 4, 5, 202, 46, style::Border, 0},
    ControlTemplate{-1, ControlKind::Static, "TARGET DIRECTORY:", 6, 55, 91, 8, 0, 0},
    ControlTemplate{InstallDialog::kDirectory, ControlKind::Edit, "", 4, 64, 153, 12, style::Border | style::TabStop,
                    InstallDialog::kDirectoryCapacity},
    ControlTemplate{IDOK, ControlKind::PushButton, "Continue", 146, 85, 60, 14,
                    style::DefaultButton | style::TabStop, 0},
    ControlTemplate{IDCANCEL, ControlKind::PushButton, "Exit Installation", 146, 104, 60, 14, style::TabStop, 0},
    ControlTemplate{-1, ControlKind::Static, "Installation Progress", 4, 85, 121, 33, style::Border, 0},
    // The marks under the bar, each in its own static so that none depends on how wide the
    // font draws the blanks between them: 0% at its left end, 50% centred, 100% at its right end.
    ControlTemplate{-1, ControlKind::Static, "0%", 9, 96, 30, 8, 0, 0},
    ControlTemplate{-1, ControlKind::Static, "50%", 49, 96, 31, 8, style::Centered, 0},
    ControlTemplate{-1, ControlKind::Static, "100%", 91, 96, 30, 8, style::RightAligned, 0},
    ControlTemplate{InstallDialog::kProgress, ControlKind::Frame, nullptr, 8, 106, 113, 8,
                    style::WhiteFrame | style::Border, 0},
};

constexpr DialogTemplate kInstallDialog{.name = "INSTALL_DLG",
                                        .caption = "Installer for Windows",
                                        .x = 27, .y = 16, .w = 209, .h = 123,
                                        .font = "MS Sans Serif", .pointSize = 8,
                                        .controls = kControls,
                                        .child = false,
                                        .style = dialogStyle::Caption | dialogStyle::ModalFrame};

}  // namespace

// The edit control gets the same capacity constant as its template entry, so the two limits agree.
InstallDialog::InstallDialog(Window* parent, FileList& list, InstallMode mode, Machine& machine,
                             ProgramManagerLink& link)
    : Dialog(parent, kInstallDialog),
      messageText_(*this, kMessage),
      directory_(*this, kDirectory, kDirectoryCapacity),
      progress_(*this, kProgress),
      installation_(list, mode, machine, link) {}

InstallDialog::~InstallDialog() = default;

const DialogTemplate& InstallDialog::layout() { return kInstallDialog; }

void InstallDialog::setUp() { installation_.setUp(*this); }

void InstallDialog::command(int id) {
  switch (id) {
    case IDOK:
      installation_.continuePressed(*this);
      break;
    case IDCANCEL:
      // The base class must be named, because the endDialog(DialogEnd) of this class hides the
      // version that takes an id. This exit bypasses Installation::finish, also in the middle of
      // copying; files staged by then are discarded when installation_ is destroyed.
      Dialog::endDialog(IDCANCEL);
      break;
  }
}

void InstallDialog::timerEvent(const TimerEvent& event) {
  if (event.timerId == kCopyTimer) installation_.copyStep(*this);
}

bool InstallDialog::colorEvent(ColorEvent& event) {
  return answerColorRequest(event.request, EditColors::WhiteTextBackground) || Dialog::colorEvent(event);
}

void InstallDialog::destroyEvent(const DestroyEvent& event) {
  // The timer refers to this window, so it goes before the base class handles the destruction.
  timer_.reset();
  Dialog::destroyEvent(event);
}

std::string InstallDialog::directoryText() { return directory_.text(); }
void InstallDialog::setDirectoryText(std::string_view text) { directory_.setText(text); }
void InstallDialog::setMessageText(std::string_view text) { messageText_.setText(text); }
// Without the qualifier this would call itself without end.
void InstallDialog::setCaption(std::string_view text) { Window::setCaption(text); }
void InstallDialog::setProgress(int percent) { progress_.setProgress(percent); }
void InstallDialog::playSound(NoticeIcon icon) { playIconSound(icon); }

void InstallDialog::startCopyTimer() {
  timer_ = std::make_unique<Timer>(*this, kCopyTimer, std::chrono::milliseconds(1000));
}

void InstallDialog::endDialog(DialogEnd end) {
  // Stopped first, so that no further copy step is started for a dialog that is ending.
  timer_.reset();
  Dialog::endDialog(end == DialogEnd::Ok ? IDOK : IDCANCEL);
}

void InstallDialog::show(const Alert& alert) { (void)showSystemBox(alert, this, MB_OK); }

// Any answer other than OK counts as a refusal.
bool InstallDialog::confirm(const Alert& alert) { return showSystemBox(alert, this, MB_OKCANCEL) == IDOK; }

}  // namespace installer
