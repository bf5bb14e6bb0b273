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

  void mouseDownEvent(const platform::ui::MouseEvent& event) override;
  void mouseUpEvent(const platform::ui::MouseEvent& event) override;
  void focusInEvent(const platform::ui::FocusEvent& event) override;
  void focusOutEvent(const platform::ui::FocusEvent& event) override;
  platform::ui::Result dialogCodeQuery(const platform::ui::DialogCodeQuery& query) override;

  HelpLink& help() { return help_; }
  bool hasDefaultLook() const { return defaultLook_; }

 private:
  HelpLink help_;
  bool defaultLook_ = false;
};

}  // namespace catalog
