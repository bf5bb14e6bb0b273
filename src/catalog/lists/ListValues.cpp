#include "catalog/lists/ListValues.h"

#include <algorithm>
#include <array>
#include <vector>

#include "catalog/lists/TextSet.h"
#include "platform/base/ParallelParts.h"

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

// The records of a catalogue in catalogue order, numbered from 0 across the letters, so
// that the walk can be split into parts.
class RecordsInOrder {
 public:
  explicit RecordsInOrder(const CatalogFile& catalog) {
    for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
      letters_.push_back(&catalog.letter(letter));
      total_ += static_cast<std::size_t>(letters_.back()->count());
    }
  }
  std::size_t size() const { return total_; }
  // Calls visit(record) for the records numbered [begin, end), in order.
  template <typename Visit>
  void forEach(std::size_t begin, std::size_t end, Visit visit) const {
    std::size_t first = 0;  // the number of the current letter's first record
    for (const LetterCollection* records : letters_) {
      const auto count = static_cast<std::size_t>(records->count());
      for (std::size_t i = std::max(begin, first); i < std::min(end, first + count); ++i)
        visit(records->at(static_cast<int>(i - first)));
      first += count;
    }
  }

 private:
  std::vector<const LetterCollection*> letters_;
  std::size_t total_ = 0;
};

// What one part of the records offers each list: the values the list does not hold, each
// once, in the order the part first uses them.
struct OfferedValues {
  OfferedValues() : seen{detail::TextSet(0), detail::TextSet(0), detail::TextSet(0), detail::TextSet(0)} {}
  std::array<detail::TextSet, kListKindCount> seen;
  std::array<std::vector<std::string_view>, kListKindCount> inOrder;
};

// Below this many records a part is not worth a thread of its own.
constexpr std::size_t kRecordsPerPart = 16384;

}  // namespace

MergeOutcome mergeListValues(const CatalogFile& catalog, PickLists& lists) {
  // The lists as they are: only read while the parts run, so every part shares them.
  std::vector<detail::TextSet> held;
  held.reserve(kListKindCount);
  std::array<int, kFieldCount> slotOfField;
  slotOfField.fill(-1);
  for (const ListKind kind : kListKinds) {
    held.emplace_back(lists.list(kind).items.texts());
    slotOfField[static_cast<std::size_t>(fieldIndex(fieldOfList(kind)))] = slotOf(kind);
  }

  // The walk over every record is split into parts that run at the same time; each record
  // is read once, from its first field to its last.
  const RecordsInOrder records(catalog);
  const std::size_t parts = platform::partsFor(records.size(), kRecordsPerPart);
  std::vector<OfferedValues> offered(parts);
  platform::runParts(parts, [&](std::size_t part) {
    OfferedValues& mine = offered[part];
    records.forEach(records.size() * part / parts, records.size() * (part + 1) / parts, [&](const CatalogRecord& record) {
      record.forEachField([&](int index, std::string_view text) {
        if (index >= kFieldCount || text.empty()) return;
        const int slot = slotOfField[static_cast<std::size_t>(index)];
        if (slot < 0 || held[static_cast<std::size_t>(slot)].contains(text)) return;
        if (mine.seen[static_cast<std::size_t>(slot)].insert(text)) mine.inOrder[static_cast<std::size_t>(slot)].push_back(text);
      });
    });
  });

  MergeOutcome outcome;
  for (const ListKind kind : kListKinds) {
    const auto slot = static_cast<std::size_t>(slotOf(kind));
    // The parts in catalogue order: a value two parts offer first comes from the earlier.
    detail::TextSet joining(0);
    std::vector<std::string_view> fresh;
    for (const OfferedValues& part : offered)
      for (const std::string_view value : part.inOrder[slot])
        if (joining.insert(value)) fresh.push_back(value);
    // Inserting thousands of values one by one into a sorted list would move its texts
    // thousands of times: they join in one batch, the first-offered ones while there is room.
    PickList& list = lists.list(kind);
    const SortedTextList::BatchOutcome joined = list.items.insertAll(fresh);
    // The values are all new to `items`, so the ones that joined are the first ones.
    list.selected.insertAll(std::span(fresh).first(joined.added));
    outcome.refused[slot] = joined.refused;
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
