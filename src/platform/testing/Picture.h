// A picture of a window as it is on the screen, for documentation and for looking at
// what a test built.
#pragma once

#include <string>

namespace platform::ui {
class Window;
}

namespace platform::testing {

// Writes the window, with everything inside it, as a PNG file; false when it could not.
[[nodiscard]] bool savePicture(const platform::ui::Window& window, const std::string& path);

}  // namespace platform::testing
