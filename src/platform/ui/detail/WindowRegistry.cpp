/*
 * Passes a window's end on: a lost widget concerns only the application, deletion also the
 * accelerators.
 */
#include "platform/ui/detail/WindowRegistry.h"

namespace platform::ui::detail {

void windowWidgetGone(Window& window) { applicationWindowGone(window, false); }

void windowDeleted(Window& window) {
  applicationWindowGone(window, true);
  acceleratorTargetDeleted(window);
}

}  // namespace platform::ui::detail
