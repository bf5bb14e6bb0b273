// The open-file dialog. The user may pick an existing file or type a new name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

class Window;

// Asks for a file matching `pattern` ("*.dat") starting in the working directory.
// Returns the name (bare when the file is in the working directory, else a path), or
// nothing when the user cancels or the program ends politely meanwhile.
std::optional<std::string> openFileDialog(Window* owner, std::string_view pattern);

}  // namespace platform::ui
