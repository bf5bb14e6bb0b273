// The details window's window menu: the desktop owns the title bar's menu, so the window
// shows its own box at its top left, opened by a click or by Alt+Space, with the two
// commands "Copy Record" and "Paste Record" (grayed while nothing has been copied).
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"

namespace catalog {

// The WM_SYSCOMMAND that Alt+Space sends: open the window menu.
inline constexpr unsigned kOpenWindowMenu = 0xF100;

enum class PasteItem { Grayed, Enabled };

// Shows the menu "WINDOW_MENU" below `anchor` (screen pixels) and returns the chosen
// command (188 "Copy Record", 189 "Paste Record"), or 0 when it was closed without one.
int runWindowMenu(platform::ui::Window& owner, platform::ui::Point anchor, PasteItem paste);

// A control of the details window that opens the window menu on Alt+Space while it has the
// focus, as the system menu opens on Windows.
template <class ControlClass>
class WithWindowMenuKey : public ControlClass {
 public:
  using ControlClass::ControlClass;

  void keyDownEvent(const platform::ui::KeyEvent& event) override {
    if (event.alt && event.key == platform::ui::VK_SPACE) this->dialog().post(platform::ui::WM_SYSCOMMAND, kOpenWindowMenu);
    else ControlClass::keyDownEvent(event);
  }
};

}  // namespace catalog
