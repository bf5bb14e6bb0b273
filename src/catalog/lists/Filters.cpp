#include "catalog/lists/Filters.h"


namespace catalog {
namespace {

detail::TextSet setOf(const SortedTextList& texts) {
  detail::TextSet set(texts.texts().size());
  for (const std::string& text : texts.texts()) (void)set.insert(text);
  return set;
}

}  // namespace

FilterSet::FilterSet(const PickLists& lists)
    : selected_{setOf(lists.list(ListKind::Authors).selected), setOf(lists.list(ListKind::Categories).selected),
                setOf(lists.list(ListKind::Publishers).selected), setOf(lists.list(ListKind::Location).selected)} {}

bool FilterSet::passes(const CatalogRecord& record) const {
  for (const ListKind kind : kListKinds) {
    const std::string_view text = record.field(fieldOfList(kind));
    if (!selected_[slotOf(kind)].contains(text.empty() ? kUnknownValue : text)) return false;
  }
  return true;
}

}  // namespace catalog
