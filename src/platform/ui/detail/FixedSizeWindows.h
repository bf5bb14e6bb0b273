// Windows of one fixed size (minimum = maximum) stay that size whatever the window system
// asks. Some compositors maximise such a window all the same (Qt's own Wayland title bar
// always offers a maximise button), and a Wayland client that then keeps its size breaks
// the protocol and is disconnected: the program would end with the session's edits. So
// while a maximise is under way the window takes the size it is given, and returns to its
// own size and state at once.
#pragma once

namespace platform::ui::detail {

// Installs the application-wide watch once.
void installFixedSizeWindows();

}  // namespace platform::ui::detail
