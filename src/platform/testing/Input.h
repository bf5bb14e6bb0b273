// Real input for window tests: mouse clicks and keys delivered as Qt events through the
// whole event path (accelerators, dialog keyboard handling, the focused control), then
// the posted messages they cause are handled before the call returns.
#pragma once

#include <string_view>

#include "platform/ui/Geometry.h"
#include "platform/ui/Keys.h"

namespace platform::ui {
class Window;
}

namespace platform::testing {

using platform::ui::Point;
using platform::ui::Window;

// Clicks, double-clicks or right-clicks the centre of control `id` of `dialog` (or of a
// window's child window with that id).
void click(Window& dialog, int id);
void doubleClick(Window& dialog, int id);
void rightClick(Window& dialog, int id);
// Clicks or right-clicks the middle of item `index` of list box `id` of `dialog`
// (scrolled into view).
void clickItem(Window& dialog, int id, int index);
void rightClickItem(Window& dialog, int id, int index);
// The same at a point of a window's client area.
void clickAt(Window& window, Point at);
void doubleClickAt(Window& window, Point at);
void rightClickAt(Window& window, Point at);
// The single steps of a left-button click, at a point of the window's client area
// (the point may lie outside the window, as when the mouse leaves it while pressed).
void pressLeft(Window& window, Point at);
void moveMouse(Window& window, Point to);
void releaseLeft(Window& window, Point at);

// Presses and releases a key on the widget with the focus (modifiers: KeyModifier flags).
void pressKey(platform::ui::VirtualKey key, unsigned modifiers = platform::ui::NoModifier);
// Types Windows-1252 text, one key per character, into the widget with the focus.
void typeKeys(std::string_view text);
// Handles everything queued on the event loop (posted messages, repaints).
void processEvents();
// Shows the top-level window of `window` and makes it the active window.
void activate(Window& window);
// The id of the focused control, 0 when no control has the focus.
int focusedId();
// What a screen reader hears as the name of control `id` of `dialog` (UTF-8).
std::string accessibleName(Window& dialog, int id);

}  // namespace platform::testing
