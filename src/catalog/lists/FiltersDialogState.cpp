/*
 * Keeps the working selections in a WorkingLists and reads the box's lines back into it before
 * another list is shown or all selections are handed out.
 */
#include "catalog/lists/FiltersDialogState.h"

#include <algorithm>

#include "catalog/lists/PickLists.h"

namespace catalog {

// The member pointer picks each list's selection, not its items, as what is worked on. `lists`
// must outlive this object, because allItems() reads from it.
FiltersDialogState::FiltersDialogState(const PickLists& lists)
    : lists_(lists), selections_(lists, &PickList::selected) {}

const std::vector<std::string>& FiltersDialogState::allItems() const { return lists_.list(shownKind()).items.texts(); }

const std::vector<std::string>& FiltersDialogState::choose(ListKind kind, const std::vector<std::string>& selectedLines) {
  (void)selections_.readBack(selectedLines);  // the lines come from a list, so they all fit
  // Comes after readBack, which stores the lines under the list still shown; show() then changes
  // which one that is.
  return selections_.show(kind);
}

bool FiltersDialogState::canAdd(const std::vector<std::string>& selectedLines, std::string_view text) {
  return !text.empty() && std::find(selectedLines.begin(), selectedLines.end(), text) == selectedLines.end();
}

std::vector<std::string> FiltersDialogState::selectAll(const std::vector<std::string>& allLines) {
  std::vector<std::string> lines;
  lines.reserve(allLines.size());
  // Drops empty lines, as canAdd does, so neither way of selecting brings one in.
  std::copy_if(allLines.begin(), allLines.end(), std::back_inserter(lines), [](const std::string& l) { return !l.empty(); });
  return lines;
}

const FilterSelections& FiltersDialogState::finish(const std::vector<std::string>& selectedLines) {
  (void)selections_.readBack(selectedLines);
  return selections_.all();
}

}  // namespace catalog
