// The installer's message boxes on screen: the system-style box, which sounds the beep
// of its icon first, for the boxes the Qt-free core describes.
#pragma once

#include "install/Alert.h"
#include "platform/ui/Window.h"

namespace installer {

// Shows `alert` with OK (and Cancel when `buttons` is MB_OKCANCEL), owned by `dialog`
// when the alert asks for the install dialog; returns the button pressed.
int showSystemBox(const Alert& alert, platform::ui::Window* dialog, unsigned buttons);

// The sound of a message box icon, without a box.
void playIconSound(NoticeIcon icon);

}  // namespace installer
