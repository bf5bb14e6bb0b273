#include "install/SystemBox.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/NoticeBox.h"

namespace installer {

int showSystemBox(const Alert& alert, platform::ui::Window* dialog, unsigned buttons) {
  platform::ui::Window* owner = alert.owner == AlertOwner::InstallDialog ? dialog : nullptr;
  const unsigned icon = platform::ui::messageBoxFlags(alert.icon) & platform::ui::MB_ICONMASK;
  return platform::ui::systemMessageBox(owner, alert.text, alert.caption, icon | buttons);
}

void playIconSound(NoticeIcon) {
  // Every icon sounds the same system beep on this desktop.
  platform::ui::beep();
}

}  // namespace installer
