/*
 * Builds one lookup set per pick list and tests a record's fields against them, stopping at the
 * first list that refuses it.
 */
#include "catalog/lists/Filters.h"


namespace catalog {

// The sets stand in the order of slotOf, by which passes() indexes them. A list with nothing
// selected lets no record through.
FilterSet::FilterSet(const PickLists& lists)
    : selected_{detail::TextSet(lists.list(ListKind::Authors).selected.texts()),
                detail::TextSet(lists.list(ListKind::Categories).selected.texts()),
                detail::TextSet(lists.list(ListKind::Publishers).selected.texts()),
                detail::TextSet(lists.list(ListKind::Location).selected.texts())} {}

bool FilterSet::passes(const CatalogRecord& record) const {
  for (const ListKind kind : kListKinds) {
    const std::string_view text = record.field(fieldOfList(kind));
    if (!selected_[slotOf(kind)].contains(text.empty() ? kUnknownValue : text)) return false;
  }
  return true;
}

}  // namespace catalog
