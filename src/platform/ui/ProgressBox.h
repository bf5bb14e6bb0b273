// Progress of work that runs inside a command: a small box with a bar and Cancel that
// appears only when the work takes longer than half a second. While it is up it blocks
// the other windows and keeps the screen alive; a polite end of the program waits until
// the work returns (the box never runs the close path under the work's feet).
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

  // False once the user pressed Cancel or closed the box.
  bool advance(std::uint64_t done, std::uint64_t total) override;
  bool shown() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::ui
