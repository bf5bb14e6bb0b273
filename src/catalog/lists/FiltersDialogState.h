// What the Filters dialog decides, apart from its controls: its own copies of the four
// filter selections (only OK hands them on), which list the two boxes show,
// and the rules of Add and Select All. The dialog passes the boxes' lines in and shows
// what comes back, so every rule here is tested without windows.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/lists/ListKind.h"
#include "catalog/lists/PickLists.h"
#include "catalog/lists/SortedTextList.h"
#include "catalog/lists/WorkingLists.h"

namespace catalog {

class FiltersDialogState {
 public:
  // Copies of the lists' selections; Authors is shown.
  explicit FiltersDialogState(const PickLists& lists);

  ListKind shownKind() const { return selections_.shownKind(); }
  const SortedTextList& workingItems(ListKind kind) const { return selections_.items(kind); }
  // The texts of the shown list's items, for "All Items".
  const std::vector<std::string>& allItems() const;

  // A radio button was clicked while "Selected Items" held `selectedLines`: they become
  // the shown list's working selection (equal lines collapse), `kind` is shown, and its
  // working selection, returned, goes into "Selected Items".
  const std::vector<std::string>& choose(ListKind kind, const std::vector<std::string>& selectedLines);

  // Add with `text` the selected line of "All Items": true when it goes into "Selected
  // Items", which holds no line equal to it byte for byte (the filter test's equality).
  static bool canAdd(const std::vector<std::string>& selectedLines, std::string_view text);

  // The lines Select All puts into "Selected Items": every non-empty line of "All Items".
  static std::vector<std::string> selectAll(const std::vector<std::string>& allLines);

  // OK while "Selected Items" holds `selectedLines`: the working selections of all four
  // lists, which become the filter.
  const FilterSelections& finish(const std::vector<std::string>& selectedLines);

 private:
  const PickLists& lists_;
  WorkingLists selections_;
};

}  // namespace catalog
