// An edit control that explains itself on a right click (HelpLink.h).
#pragma once

#include "catalog/controls/HelpLink.h"
#include "platform/ui/Edit.h"

namespace catalog {

class HelpEdit : public platform::ui::Edit {
 public:
  // The help dialog is `helpId`, the control's own id unless given.
  HelpEdit(platform::ui::Dialog& parent, int id, int capacity, int helpId = -1)
      : Edit(parent, id, capacity), help_(helpId < 0 ? id : helpId) {}

  void mouseDownEvent(const platform::ui::MouseEvent& event) override {
    if (event.button != platform::ui::MouseButton::Right) return Edit::mouseDownEvent(event);
    help_.show(*parent());
  }

  HelpLink& help() { return help_; }

 private:
  HelpLink help_;
};

}  // namespace catalog
