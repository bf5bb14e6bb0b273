// An edit control that shows one field of a record in its own colours and tells its
// window when it loses the focus, when its text becomes very short and when it is
// double-clicked, and explains itself on a right click. The contents window's 36 cells are
// read-only; the details window's fields are editable cells of the same kind.
#pragma once

#include <optional>

#include "catalog/controls/HelpEdit.h"
#include "catalog/controls/PrivateMessages.h"

namespace catalog {

class ContentsCell : public HelpEdit {
 public:
  // A cell holding at most 78 typed characters unless `capacity` says otherwise; `helpId`
  // is the help dialog that explains it, the cell's own id unless given.
  ContentsCell(platform::ui::Dialog& parent, int id, int capacity = 78, int helpId = -1);
  ~ContentsCell() override;

  void focusInEvent(const platform::ui::FocusEvent& event) override;
  void focusOutEvent(const platform::ui::FocusEvent& event) override;
  void charEvent(const platform::ui::CharEvent& event) override;
  void doubleClickEvent(const platform::ui::MouseEvent& event) override;
  platform::ui::Result userMessage(const platform::ui::UserMessage& message) override;

  // Focuses the cell and selects characters `start` to `end` (exclusive). The selection
  // survives the focus the cell gains when its window becomes active again later, as it
  // does after a dialog closes.
  void focusAndSelect(int start, int end);

  const ColorPair& colors() const { return colors_; }

 private:
  void applyPendingSelection();

  ColorPair colors_{{0, 0, 0}, {255, 255, 255}};
  std::optional<platform::ui::TextSelection> pendingSelection_;
};

}  // namespace catalog
