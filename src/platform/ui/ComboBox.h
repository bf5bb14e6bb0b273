// A combo box bound by id: an editable drop-down (its edit part behaves like an Edit,
// with capacity) or, with style::DropDownList, a choice from the list only. List texts
// are Windows-1252. A right click on the edit part reaches the combo box's handler as
// WM_RBUTTONDOWN. Changes notify the parent with CBN_SELCHANGE and CBN_EDITCHANGE.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

namespace platform::ui {

class ComboBox : public Control {
 public:
  // `capacity`: the most characters the user can type into the edit part, 0 = no limit.
  ComboBox(Dialog& parent, int id, int capacity = 0);
  ~ComboBox() override;

  // Adds a text (in sorted position for style::Sorted, else at the end); returns its index.
  int addString(std::string_view text);
  // Inserts at `index` (-1: the end); returns the index.
  int insertString(int index, std::string_view text);
  // Replaces every item with `texts` in one step (put in sorted order for style::Sorted,
  // equal texts in their given order); nothing is selected and the edit part keeps its text.
  void setStrings(std::vector<std::string> texts);
  void deleteString(int index);
  void clearList();
  int count() const;
  std::string string(int index) const;
  std::vector<std::string> strings() const;
  // The first item after `after` (-1: from the start) that starts with `prefix`, ignoring
  // ASCII case, or -1.
  int findString(std::string_view prefix, int after = -1) const;
  // The first item equal to `text` ignoring ASCII case, or -1.
  int findStringExact(std::string_view text, int after = -1) const;

  // The selected item, -1 for none.
  int selectedIndex() const;
  void setSelectedIndex(int index);
  // The edit part's text (the selected item for a drop-down list).
  std::string text() const;
  void setText(std::string_view text);
  // Selects characters `start` to `end` (exclusive) of the edit part; nothing for a
  // drop-down list.
  void setEditSelection(int start, int end);
  // The edit part's selection; empty at 0 for a drop-down list.
  TextSelection editSelection() const;
  void setCapacity(int capacity);

 protected:
  void widgetAttached() override;

 private:
  int capacity_ = 0;
};

}  // namespace platform::ui
