/*
 * Copies one part of each pick list and swaps lines in and out of the shown copy.
 */
#include "catalog/lists/WorkingLists.h"

#include <string_view>

namespace catalog {

WorkingLists::WorkingLists(const PickLists& lists, SortedTextList PickList::*part) {
  for (const ListKind kind : kListKinds) lists_[slotOf(kind)] = lists.list(kind).*part;
}

SortedTextList::BatchOutcome WorkingLists::readBack(const std::vector<std::string>& lines) {
  SortedTextList& shown = lists_[slotOf(shownKind_)];
  // Built aside first: `lines` may be the very texts being replaced.
  SortedTextList collapsed(shown.capacity(), shown.growthStep());
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  const SortedTextList::BatchOutcome outcome = collapsed.insertAll(views);
  shown = std::move(collapsed);
  return outcome;
}

const std::vector<std::string>& WorkingLists::show(ListKind kind) {
  // Lines edited in the box are not fetched here: readBack() must run first, while `shownKind_`
  // still names the list they belong to.
  shownKind_ = kind;
  return items(kind).texts();
}

}  // namespace catalog
