// The four lists a list dialog works on: its own copies, of which one is shown in a list
// box at a time. The box's lines go back into the shown list when the user picks another
// one or confirms, equal lines collapsing, so nothing reaches the program before OK.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/lists/ListKind.h"
#include "catalog/lists/PickLists.h"
#include "catalog/lists/SortedTextList.h"

namespace catalog {

class WorkingLists {
 public:
  // Copies of one part of every pick list (its items or its filter selection); Authors
  // is shown.
  WorkingLists(const PickLists& lists, SortedTextList PickList::*part);

  ListKind shownKind() const { return shownKind_; }
  const SortedTextList& items(ListKind kind) const { return lists_[slotOf(kind)]; }
  // All four, by slot.
  const std::array<SortedTextList, kListKindCount>& all() const { return lists_; }

  // The box held `lines` for the shown list: they become its items again, in the list's
  // capacity and growth step; returns what did not fit.
  SortedTextList::BatchOutcome readBack(const std::vector<std::string>& lines);

  // `kind` is shown from now on; returns its texts for the box.
  const std::vector<std::string>& show(ListKind kind);

 private:
  std::array<SortedTextList, kListKindCount> lists_;
  ListKind shownKind_ = ListKind::Authors;
};

}  // namespace catalog
