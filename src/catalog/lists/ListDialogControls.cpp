/*
 * Ties radio button ids to list kinds by their offset and keeps a line selected in list boxes that
 * are not empty.
 */
#include "catalog/lists/ListDialogControls.h"

#include <algorithm>

namespace catalog {

ListKindButtons::ListKindButtons(platform::ui::Dialog& dialog, int firstId) : firstId_(firstId) {
  for (const ListKind kind : kListKinds)
    buttons_[slotOf(kind)] = std::make_unique<platform::ui::RadioButton>(dialog, firstId + slotOf(kind));
}

void ListKindButtons::checkAuthors() { buttons_[slotOf(ListKind::Authors)]->check(); }

std::optional<ListKind> ListKindButtons::kindOf(int id) const {
  if (id < firstId_ || id >= firstId_ + kListKindCount) return std::nullopt;
  // Kinds start at 1, hence the + 1: with a first id of 102, id 104 gives 3, Publishers.
  return static_cast<ListKind>(id - firstId_ + 1);
}

void showLines(platform::ui::ListBox& box, const std::vector<std::string>& lines) {
  box.setStrings(lines);
  if (box.count() > 0) box.setSelectedIndex(0);
}

void deleteLineAndReselect(platform::ui::ListBox& box, int line) {
  box.deleteString(line);
  if (box.count() > 0) box.setSelectedIndex(std::min(line, box.count() - 1));
}

}  // namespace catalog
