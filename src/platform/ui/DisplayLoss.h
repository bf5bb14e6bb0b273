// When the connection to the display breaks (the X server is gone, the Wayland compositor
// sent a protocol error or went away), Qt ends the process from deep inside its event
// processing and never returns to the program: a warning, then exit() or _exit(), or a
// fatal message. That message is the program's last chance to store what it holds: while
// a DisplayLossGuard lives, the first such message runs its `save` once, synchronously,
// before the process goes. From then on the program counts as ending (ProgramEnd.h), so nothing
// `save` does shows a window: its notices go to standard error.
#pragma once

#include <functional>
#include <string_view>

namespace platform::ui {

class DisplayLossGuard {
 public:
  explicit DisplayLossGuard(std::function<void()> save);
  ~DisplayLossGuard();
  DisplayLossGuard(const DisplayLossGuard&) = delete;
  DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;
};

// True for a message of Qt's with which the display connection ends (`fatal`: Qt's fatal
// messages, after which the process aborts).
bool endsDisplayConnection(std::string_view message, bool fatal);

}  // namespace platform::ui
