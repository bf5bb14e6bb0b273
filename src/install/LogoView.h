// The picture at the top of the welcome window: the bitmap "BITMAP_1", 278 x 117 pixels in
// a layout of the system font, in a child window covering the same part of the window
// (139 x 58 dialog units), so it keeps clear of the texts whatever the base units.
#pragma once

#include "platform/ui/Window.h"

namespace installer {

class LogoView : public platform::ui::Window {
 public:
  explicit LogoView(platform::ui::Window& parent);

  // Makes the child window at the top left of its parent.
  void create();

  void paintEvent(const platform::ui::PaintEvent& event) override;

  static constexpr const char* kBitmap = "BITMAP_1";
  static constexpr platform::ui::Rect kBitmapPixels{0, 0, 278, 117};
  static constexpr platform::ui::Rect kDialogUnits{0, 0, 139, 58};
};

}  // namespace installer
