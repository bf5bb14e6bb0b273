#include "catalog/lists/FiltersDialogState.h"

#include <algorithm>

#include "catalog/lists/PickLists.h"

namespace catalog {

FiltersDialogState::FiltersDialogState(const PickLists& lists) : lists_(lists) {
  for (const ListKind kind : kListKinds) workingItems_[slotOf(kind)] = lists.list(kind).selected;
}

const std::vector<std::string>& FiltersDialogState::allItems() const { return lists_.list(shownKind_).items.texts(); }

const std::vector<std::string>& FiltersDialogState::choose(ListKind kind, const std::vector<std::string>& selectedLines) {
  readBack(selectedLines);
  shownKind_ = kind;
  return workingItems(shownKind_).texts();
}

bool FiltersDialogState::canAdd(const std::vector<std::string>& selectedLines, std::string_view text) {
  return !text.empty() && std::find(selectedLines.begin(), selectedLines.end(), text) == selectedLines.end();
}

std::vector<std::string> FiltersDialogState::selectAll(const std::vector<std::string>& allLines) {
  std::vector<std::string> lines;
  lines.reserve(allLines.size());
  std::copy_if(allLines.begin(), allLines.end(), std::back_inserter(lines), [](const std::string& l) { return !l.empty(); });
  return lines;
}

const FilterSelections& FiltersDialogState::finish(const std::vector<std::string>& selectedLines) {
  readBack(selectedLines);
  return workingItems_;
}

void FiltersDialogState::readBack(const std::vector<std::string>& selectedLines) {
  SortedTextList& selected = workingItems_[slotOf(shownKind_)];
  // Built aside first: `selectedLines` may be the very texts being replaced.
  SortedTextList collapsed(selected.capacity(), selected.growthStep());
  const std::vector<std::string_view> views(selectedLines.begin(), selectedLines.end());
  (void)collapsed.insertAll(views);  // the lines come from a list, so they all fit
  selected = std::move(collapsed);
}

}  // namespace catalog
