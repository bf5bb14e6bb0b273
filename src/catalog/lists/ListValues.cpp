#include "catalog/lists/ListValues.h"

#include <array>
#include <vector>

#include "catalog/lists/TextSet.h"

namespace catalog {
namespace {

constexpr char kFirstLetter = 'A';
constexpr char kLastLetter = 'Z';

// Calls `visit` with every filed record, letter by letter, until it returns false.
template <typename Visit>
void forEachRecord(const CatalogFile& catalog, Visit visit) {
  for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
    const LetterCollection& records = catalog.letter(letter);
    for (int i = 0; i < records.count(); ++i)
      if (!visit(records.at(i))) return;
  }
}

// The values a catalogue adds to one list, gathered before the list changes so that each
// list is merged once: inserting thousands of values one by one into a sorted list would
// move its texts thousands of times.
struct NewValues {
  explicit NewValues(const SortedTextList& items) : known(static_cast<std::size_t>(items.count())) {
    for (const std::string& item : items.texts()) known.insert(item);
  }
  void offer(std::string_view value) {
    if (!value.empty() && known.insert(value)) inOrder.push_back(value);
  }
  detail::TextSet known;                       // views into the list and the records
  std::vector<std::string_view> inOrder;       // first sighting order: who gets room first
};

}  // namespace

MergeOutcome mergeListValues(const CatalogFile& catalog, PickLists& lists) {
  std::vector<NewValues> values;
  values.reserve(kListKindCount);
  for (const ListKind kind : kListKinds) values.emplace_back(lists.list(kind).items);

  // One walk over the records, each read once from its first field to its last: the
  // records are far larger than the four lists' tables, which stay in the cache together.
  std::array<NewValues*, kFieldCount> valuesOfField{};
  for (const ListKind kind : kListKinds) valuesOfField[fieldIndex(fieldOfList(kind))] = &values[slotOf(kind)];
  forEachRecord(catalog, [&](const CatalogRecord& record) {
    record.forEachField([&](int index, std::string_view text) {
      if (index < kFieldCount && valuesOfField[static_cast<std::size_t>(index)] != nullptr)
        valuesOfField[static_cast<std::size_t>(index)]->offer(text);
    });
    return true;
  });

  MergeOutcome outcome;
  for (const ListKind kind : kListKinds) {
    PickList& list = lists.list(kind);
    const std::vector<std::string_view>& fresh = values[slotOf(kind)].inOrder;
    const SortedTextList::BatchOutcome joined = list.items.insertAll(fresh);
    // The values are all new to `items`, so the ones that joined are the first ones.
    list.selected.insertAll(std::span(fresh).first(joined.added));
    outcome.refused[slotOf(kind)] = joined.refused;
  }
  return outcome;
}

bool isValueUsed(const CatalogFile& catalog, const HiddenRecords& hidden, ListKind kind, std::string_view text) {
  if (text.empty()) return false;
  const RecordField field = fieldOfList(kind);
  bool used = false;
  forEachRecord(catalog, [&](const CatalogRecord& record) {
    used = record.field(field) == text;
    return !used;
  });
  return used || hidden.anyHas(field, text);
}

}  // namespace catalog
