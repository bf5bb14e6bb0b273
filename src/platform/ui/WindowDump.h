// A window dump for checks that drive the real program from outside (an X server and
// xdotool), which cannot read what a window shows: when the environment names a file,
// SIGUSR1 makes the program write into it the text of every shown window: its caption,
// its size, each control's id and text, and the texts the window painted itself the last
// time. SIGUSR2 asks the active window to be maximised, as its title bar's button would.
// Without the setting nothing is installed and both signals keep their default.
#pragma once

#include <string_view>

namespace platform::ui {

// Installs the dump when the environment variable `variable` names the dump file.
void installWindowDump(const char* variable);

namespace detail {
// True while a dump is installed: painted texts are then kept per window.
bool windowDumpInstalled();
}  // namespace detail

}  // namespace platform::ui
