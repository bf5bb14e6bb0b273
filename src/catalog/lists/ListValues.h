// The pick lists against the records of the open catalogue: the values the records use
// join the lists after every load, and the Lists dialog asks whether a value is still in
// use before it lets one go, counting the records a filter hides too. Neither operation
// changes the current letter.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "catalog/data/CatalogFile.h"
#include "catalog/lists/HiddenRecords.h"
#include "catalog/lists/ListKind.h"
#include "catalog/lists/PickLists.h"

namespace catalog {

struct MergeOutcome {
  // Per list (by slotOf), the distinct new values left out because the list was full.
  std::array<std::size_t, kListKindCount> refused{};
  bool anyRefused() const { return refused[0] + refused[1] + refused[2] + refused[3] > 0; }
};

// Adds every non-empty value of each list's field that the list does not hold to its
// `items` and `selected`, taking the values in catalogue order ('A' to 'Z', record by
// record) while a list has room.
MergeOutcome mergeListValues(const CatalogFile& catalog, PickLists& lists);

// True when a filed or hidden record's field of that kind is exactly `text` (byte for byte,
// case included); an empty text is never in use.
bool isValueUsed(const CatalogFile& catalog, const HiddenRecords& hidden, ListKind kind, std::string_view text);

}  // namespace catalog
