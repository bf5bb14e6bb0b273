// A command button of the contents and details windows: it paints its own face (a
// picture and the caption, see ButtonFace.h) and knows the help dialog that explains it.
#pragma once

#include "platform/ui/Button.h"

namespace catalog {

class HelpButton : public platform::ui::Button {
 public:
  // The help dialog is the control's own id unless set otherwise.
  HelpButton(platform::ui::Dialog& parent, int id);
  ~HelpButton() override;

  platform::ui::Result message(platform::ui::Message message, platform::ui::WParam wParam,
                               platform::ui::LParam lParam) override;

  int helpId() const { return helpId_; }
  void setHelpId(int helpId) { helpId_ = helpId; }

 private:
  int helpId_;
};

}  // namespace catalog
