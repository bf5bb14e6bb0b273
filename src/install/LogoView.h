// The picture at the top of the welcome window: the bitmap "BITMAP_1" copied unchanged to
// a child window of 278 x 117 pixels.
#pragma once

#include "platform/ui/Window.h"

namespace installer {

class LogoView : public platform::ui::Window {
 public:
  explicit LogoView(platform::ui::Window& parent);

  // Makes the child window at the top left of its parent.
  void create();

  platform::ui::Result message(platform::ui::Message message, platform::ui::WParam wParam,
                               platform::ui::LParam lParam) override;

  static constexpr const char* kBitmap = "BITMAP_1";
};

}  // namespace installer
