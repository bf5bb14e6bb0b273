// Progress of work that runs inside a command: a small box with a bar and Cancel that
// appears only when the work takes longer than half a second. While it is up it blocks
// the other windows and keeps the screen alive. The work is a modal level of the polite
// end (ProgramEnd.h): an end of the program is its Cancel, and the close path runs only
// once the work has returned and the box is gone.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Progress.h"

namespace platform::ui {

class Window;

class ProgressBox final : public platform::Progress {
 public:
  ProgressBox(Window* owner, std::string_view caption, std::string_view text,
              std::chrono::milliseconds showAfter = std::chrono::milliseconds(500));
  ~ProgressBox() override;
  ProgressBox(const ProgressBox&) = delete;
  ProgressBox& operator=(const ProgressBox&) = delete;

  // False once the user pressed Cancel or closed the box, or the program is ending.
  bool advance(std::uint64_t done, std::uint64_t total) override;
  bool shown() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::ui
