#include "catalog/lists/Filters.h"

#include "catalog/lists/PickLists.h"

namespace catalog {

bool passesFilters(const CatalogRecord& record) {
  for (const ListKind kind : kListKinds) {
    const PickList& list = pickList(kind);
    const std::string_view text = record.field(list.fieldOfList());
    if (!list.selected.contains(text.empty() ? kUnknownValue : text)) return false;
  }
  return true;
}

}  // namespace catalog
