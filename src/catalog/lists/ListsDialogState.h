// What the Lists dialog decides, apart from its controls: its own copies of the four
// lists' items (only OK hands them on), which list the list box shows, and the checks
// behind Add and Delete. The dialog passes the list box's lines in
// and shows what comes back, so every rule here is tested without windows.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/data/CatalogFile.h"
#include "catalog/lists/HiddenRecords.h"
#include "catalog/lists/ListKind.h"
#include "catalog/lists/PickLists.h"
#include "catalog/lists/SortedTextList.h"
#include "catalog/lists/WorkingLists.h"

namespace catalog {

enum class NewItemVerdict {
  Ignore,   // nothing was typed
  Add,      // a line for the list box; equal lines collapse when the box is read back
  ListFull, // the list already holds as many different texts as a list can
};

enum class DeletionVerdict {
  Ignore,               // no line is selected
  InUse,                // a filed record uses the text: refused
  StandsForEmptyField,  // "Unknown" stays in every list: refused
  Ask,                  // ask the user whether to delete it anyway
};

class ListsDialogState {
 public:
  // Copies of the lists' items; Authors is shown and chosen.
  explicit ListsDialogState(const PickLists& lists);

  ListKind shownKind() const { return items_.shownKind(); }
  ListKind chosenKind() const { return chosenKind_; }
  const SortedTextList& workingItems(ListKind kind) const { return items_.items(kind); }

  // A radio button was clicked while the list box held `lines`: they become the shown
  // list's working items, and the texts of `kind`'s working items, returned, are shown.
  const std::vector<std::string>& choose(ListKind kind, const std::vector<std::string>& lines);

  // Add with `text` typed while the list box holds `lines`.
  NewItemVerdict checkNewItem(const std::vector<std::string>& lines, std::string_view text) const;

  // Delete with `text` the selected line (empty when none is); records hidden by a filter
  // count as using it too.
  DeletionVerdict checkDeletion(const CatalogFile& catalog, const HiddenRecords& hidden, std::string_view text) const;

  // OK while the list box holds `lines`: the working items of all four lists, which
  // become the lists' items (the filter selections stay as they are).
  const ListItems& finish(const std::vector<std::string>& lines);

 private:
  void readBack(const std::vector<std::string>& lines);

  WorkingLists items_;
  ListKind chosenKind_ = ListKind::Authors;
};

}  // namespace catalog
