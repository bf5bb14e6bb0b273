// Who needs to hear that a window lost its widget or died: the application (its main
// window ends the event loop) and the accelerator tables (their target).
#pragma once

namespace platform::ui {
class Window;
}

namespace platform::ui::detail {

void windowWidgetGone(Window& window);
void windowDeleted(Window& window);

// Implemented by Application.cpp and Accelerators.cpp.
void applicationWindowGone(Window& window, bool deleted);
void acceleratorTargetDeleted(Window& window);

}  // namespace platform::ui::detail
