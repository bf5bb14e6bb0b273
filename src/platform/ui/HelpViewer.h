// The help window: shows an HTML help document at its contents page. The file is looked
// for beside the program, in the resource directory and in the working directory.
#pragma once

#include <string_view>

namespace platform::ui {

class Window;

// Opens `fileName` ("tomevox.hlp") in the help window owned by `owner`; when the file
// cannot be found, says so in a message box.
void showHelp(Window* owner, std::string_view fileName);

}  // namespace platform::ui
