// A top-level window with a caption and system menu whose client area holds one child
// (the contents dialog) exactly. The frame can be minimised but neither resized nor
// maximised: its client size is set by the program and then fixed.
#pragma once

#include <string_view>

#include "platform/ui/Window.h"

namespace platform::ui {

class FrameWindow : public Window {
 public:
  explicit FrameWindow(std::string_view caption);
  ~FrameWindow() override;

  // Makes the top-level widget (hidden), then runs setUp().
  void create();
  // Fixes the client area to `size`, leaving the frame's decorations to the desktop.
  void setClientSize(Size size);
};

}  // namespace platform::ui
