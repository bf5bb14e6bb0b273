// A command button of the contents and details windows: it paints its own face (a
// picture and the caption, see ButtonFace.h).
#pragma once

#include "platform/ui/Button.h"

namespace catalog {

class HelpButton : public platform::ui::Button {
 public:
  HelpButton(platform::ui::Dialog& parent, int id);
  ~HelpButton() override;

  platform::ui::Result message(platform::ui::Message message, platform::ui::WParam wParam,
                               platform::ui::LParam lParam) override;
};

}  // namespace catalog
