// A list box bound by id: sorted (style::Sorted) or in insertion order, single or
// multiple selection (style::MultipleSelection). Texts are Windows-1252. The parent gets
// LBN_SELCHANGE when the user changes the selection and LBN_DBLCLK on a double click.
// An owner-drawn list box (style::OwnerDrawFixed, OwnerDraw.h) holds item data instead of
// texts, and its parent draws the items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Control.h"

namespace platform::ui {

class ListBox : public Control {
 public:
  ListBox(Dialog& parent, int id);
  ~ListBox() override;

  int addString(std::string_view text);
  int insertString(int index, std::string_view text);
  // Replaces every item with `texts` in one step (put in sorted order for style::Sorted,
  // equal texts in their given order); nothing is selected.
  void setStrings(std::vector<std::string> texts);
  void deleteString(int index);
  void clearList();
  int count() const;
  std::string string(int index) const;
  std::vector<std::string> strings() const;
  int findString(std::string_view prefix, int after = -1) const;
  int findStringExact(std::string_view text, int after = -1) const;

  // Owner-drawn lists: adds an item with `data` at the end; returns its index. The parent
  // paints the item, so `name` is only what a screen reader says of it.
  int addItemData(std::uintptr_t data, std::string_view name = {});
  // The item's data, 0 for an index out of range.
  std::uintptr_t itemData(int index) const;

  // Single selection: the selected item or -1. Multiple selection: the caret item.
  int selectedIndex() const;
  void setSelectedIndex(int index);
  // Multiple selection.
  bool isSelected(int index) const;
  void select(int index);
  void unselect(int index);
  std::vector<int> selectedIndices() const;
  int topIndex() const;
  void setTopIndex(int index);
};

}  // namespace platform::ui
