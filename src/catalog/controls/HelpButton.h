// A command button of the contents and details windows: it paints its own face (a
// picture and the caption, see ButtonFace.h), explains itself on a right click, and looks
// and acts as the default button while it has the focus, so Enter presses it.
#pragma once

#include "catalog/controls/HelpLink.h"
#include "catalog/controls/FaceButton.h"

namespace catalog {

class HelpButton : public FaceButton {
 public:
  // The help dialog is the control's own id unless set otherwise.
  HelpButton(platform::ui::Dialog& parent, int id);
  ~HelpButton() override;

  platform::ui::Result message(platform::ui::Message message, platform::ui::WParam wParam,
                               platform::ui::LParam lParam) override;

  HelpLink& help() { return help_; }
  bool hasDefaultLook() const { return defaultLook_; }

 private:
  platform::ui::Result dialogCode(platform::ui::Result defaultCode);

  HelpLink help_;
  bool defaultLook_ = false;
};

}  // namespace catalog
