// The open-file and save-file dialogs. Both start in the working directory and never move
// it; the chosen name comes back bare when the file is in the working directory, else as a
// path, in the file system's own bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::ui {

class Window;

enum class FileDialogKind { Open, Save };

// What a file dialog is asked to show; the test driver answers it in place of the user.
struct FileDialogRequest {
  Window* owner = nullptr;
  FileDialogKind kind = FileDialogKind::Open;
  std::string caption;
  std::string pattern;  // "*.dat"
};

// Asks for a file matching `pattern`. The user may pick an existing file or type a new
// name. Nothing when the user cancels or the program ends politely meanwhile.
std::optional<std::string> openFileDialog(Window* owner, std::string_view pattern,
                                          std::string_view caption = "Open");

// Asks for a file to write, matching `pattern`. A name typed without an extension gets
// the pattern's ("*.pdf" makes "report" "report.pdf"; "*.*" adds none). An existing file
// is chosen without the toolkit's own overwrite question: the caller asks its own.
// Nothing when the user cancels or the program ends politely meanwhile.
std::optional<std::string> saveFileDialog(Window* owner, std::string_view caption, std::string_view pattern);

// `name` with `extension` (".txt") added when its last component has none.
std::string withExtension(std::string name, std::string_view extension);

}  // namespace platform::ui
