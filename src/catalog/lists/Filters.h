// The filter test: a record passes when, for each of the four lists in the order authors,
// categories, publishers, locations, its field's text, or "Unknown" when the field is
// empty, is among the list's selected values, compared byte for byte. The choices thus
// combine with "or" inside one list and with "and" across the lists.
#pragma once

#include <array>

#include "catalog/data/CatalogRecord.h"
#include "catalog/lists/ListKind.h"
#include "catalog/lists/PickLists.h"
#include "catalog/lists/TextSet.h"

namespace catalog {

class FilterSet {
 public:
  // The lists' selections as they are now, in sets fast to look up (a whole catalogue is
  // tested at once).
  explicit FilterSet(const PickLists& lists);

  bool passes(const CatalogRecord& record) const;
  bool operator()(const CatalogRecord& record) const { return passes(record); }

 private:
  std::array<detail::TextSet, kListKindCount> selected_;
};

}  // namespace catalog
