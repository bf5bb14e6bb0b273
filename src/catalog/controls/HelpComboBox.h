// A combo box that explains itself on a right click, on its button or on its edit part
// alike; while its help dialog is open a second right click opens no second one.
#pragma once

#include "catalog/controls/HelpLink.h"
#include "platform/ui/ComboBox.h"

namespace catalog {

class HelpComboBox : public platform::ui::ComboBox {
 public:
  HelpComboBox(platform::ui::Dialog& parent, int id, int capacity) : ComboBox(parent, id, capacity), help_(id) {}

  platform::ui::Result message(platform::ui::Message message, platform::ui::WParam wParam,
                               platform::ui::LParam lParam) override {
    if (message != platform::ui::WM_RBUTTONDOWN) return ComboBox::message(message, wParam, lParam);
    if (help_.helpId() == 0 || helpBusy_ != 0) return 0;
    ++helpBusy_;
    help_.show(*parent());
    --helpBusy_;
    return 0;
  }

  HelpLink& help() { return help_; }

 private:
  HelpLink help_;
  int helpBusy_ = 0;
};

}  // namespace catalog
