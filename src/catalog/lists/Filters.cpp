#include "catalog/lists/Filters.h"

#include "catalog/lists/PickLists.h"

namespace catalog {
namespace {

detail::TextSet setOf(const SortedTextList& texts) {
  detail::TextSet set(texts.texts().size());
  for (const std::string& text : texts.texts()) (void)set.insert(text);
  return set;
}

}  // namespace

FilterSet::FilterSet()
    : selected_{setOf(pickList(ListKind::Authors).selected), setOf(pickList(ListKind::Categories).selected),
                setOf(pickList(ListKind::Publishers).selected), setOf(pickList(ListKind::Location).selected)} {}

bool FilterSet::passes(const CatalogRecord& record) const {
  for (const ListKind kind : kListKinds) {
    const std::string_view text = record.field(fieldOfList(kind));
    if (!selected_[slotOf(kind)].contains(text.empty() ? kUnknownValue : text)) return false;
  }
  return true;
}

}  // namespace catalog
