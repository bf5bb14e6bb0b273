// A combo box that explains itself on a right click, on its button or on its edit part
// alike; while its help dialog is open a second right click opens no second one.
#pragma once

#include "catalog/controls/HelpLink.h"
#include "platform/ui/ComboBox.h"

namespace catalog {

class HelpComboBox : public platform::ui::ComboBox {
 public:
  HelpComboBox(platform::ui::Dialog& parent, int id, int capacity) : ComboBox(parent, id, capacity), help_(id) {}

  void mouseDownEvent(const platform::ui::MouseEvent& event) override {
    if (event.button != platform::ui::MouseButton::Right) return ComboBox::mouseDownEvent(event);
    if (help_.helpId() == 0 || helpBusy_ != 0) return;
    ++helpBusy_;
    help_.show(*parent());
    --helpBusy_;
  }

  HelpLink& help() { return help_; }

 private:
  HelpLink help_;
  int helpBusy_ = 0;
};

}  // namespace catalog
