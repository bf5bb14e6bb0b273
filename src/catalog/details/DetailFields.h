// The controls of the details window: its edit fields (cells in their own colours), its
// four drop-down fields fed by the pick lists, and its command buttons, all of which open
// the window menu on Alt+Space.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalog/controls/ContentsCell.h"
#include "catalog/controls/HelpButton.h"
#include "catalog/controls/HelpComboBox.h"
#include "catalog/details/WindowMenu.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"

namespace catalog {

using CommandButton = WithWindowMenuKey<HelpButton>;

// An edit field (a cell keeps a search match's selection through the focus it gains).
using FieldCell = WithWindowMenuKey<ContentsCell>;

// A drop-down field: any text typed, or an item of its list picked. Its edit part asks
// for its colours the way a cell does (WM_USER+5).
class PickBoxBase : public HelpComboBox {
 public:
  PickBoxBase(platform::ui::Dialog& parent, int id, int capacity, ColorPair colors)
      : HelpComboBox(parent, id, capacity), colors_(colors) {}

  platform::ui::Result userMessage(const platform::ui::UserMessage& message) override {
    if (message.number() == kGetCellColors) return platform::ui::pointerResult(colors_);
    return HelpComboBox::userMessage(message);
  }

 private:
  ColorPair colors_;
};

using PickBox = WithWindowMenuKey<PickBoxBase>;

// One field control of either kind, as the window moves texts in and out of it.
class FieldControl {
 public:
  explicit FieldControl(FieldCell& edit) : window_(edit), edit_(&edit) {}
  explicit FieldControl(platform::ui::ComboBox& box) : window_(box), box_(&box) {}

  std::string text() const { return edit_ != nullptr ? edit_->text() : box_->text(); }
  void setText(std::string_view text) {
    if (edit_ != nullptr) edit_->setText(text);
    else box_->setText(text);
  }
  void setFocus() { window_.setFocus(); }
  // Focuses the field and selects `length` characters from `start`.
  void selectRange(int start, int length) {
    if (edit_ != nullptr) {
      edit_->focusAndSelect(start, start + length);
    } else {
      setFocus();
      box_->setEditSelection(start, start + length);
    }
  }

 private:
  platform::ui::Window& window_;
  FieldCell* edit_ = nullptr;
  platform::ui::ComboBox* box_ = nullptr;
};

}  // namespace catalog
