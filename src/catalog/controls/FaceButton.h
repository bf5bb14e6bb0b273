// A push button that paints the program's own face (ButtonFace.h) in place of the
// platform's: its picture, its caption and, while it is the default button, a black frame.
// The command buttons of the two main windows and the OK, Cancel, Add and Delete buttons
// of the program's dialogs all look alike this way.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"

namespace catalog {

class FaceButton : public platform::ui::Button {
 public:
  FaceButton(platform::ui::Dialog& parent, int id);

  void paintEvent(const platform::ui::PaintEvent& event) override;

  // A latched button shows its face pressed, as a toggle that is on.
  void setLatched(bool latched);
  bool isLatched() const { return latched_; }

 private:
  bool latched_ = false;
};

// Face buttons for each of `ids` of `dialog`.
std::vector<std::unique_ptr<FaceButton>> faceButtons(platform::ui::Dialog& dialog, std::initializer_list<int> ids);

}  // namespace catalog
