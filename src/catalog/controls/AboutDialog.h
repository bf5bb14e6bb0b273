// The About dialog "ABOUT_DLG": the program's picture, its name and version, and OK.
#pragma once

#include "platform/ui/Dialog.h"

namespace catalog {

const platform::ui::DialogTemplate& aboutDialog();

// Runs the About dialog modally over `parent`.
void showAbout(platform::ui::Window& parent);

}  // namespace catalog
