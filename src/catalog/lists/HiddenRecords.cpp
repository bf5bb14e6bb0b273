#include "catalog/lists/HiddenRecords.h"

#include <algorithm>
#include <iterator>

#include "catalog/data/Ordering.h"

namespace catalog {
namespace {

bool before(const std::unique_ptr<CatalogRecord>& a, const std::unique_ptr<CatalogRecord>& b) {
  return compareRecords(*a, *b) < 0;
}

char letterAt(std::size_t slot) { return static_cast<char>('A' + slot); }

}  // namespace

int HiddenRecords::count() const {
  std::size_t total = 0;
  for (const Records& letter : records_) total += letter.size();
  return static_cast<int>(total);
}

void HiddenRecords::hideFiltered(CatalogFile& catalog, const Filter& passes) {
  // The records hidden before go back first, so that they are tested again.
  restoreHidden(catalog);
  active_ = true;
  for (std::size_t slot = 0; slot < records_.size(); ++slot) {
    LetterCollection& letter = catalog.letter(letterAt(slot));
    Records all = letter.takeAll();
    Records shown;
    shown.reserve(all.size());
    for (auto& record : all) (passes(*record) ? shown : records_[slot]).push_back(std::move(record));
    letter.setHeldOutside(static_cast<int>(records_[slot].size()));
    letter.putAll(std::move(shown));
  }
}

void HiddenRecords::restoreHidden(CatalogFile& catalog) {
  for (std::size_t slot = 0; slot < records_.size(); ++slot) {
    Records& hidden = records_[slot];
    if (hidden.empty()) continue;
    LetterCollection& letter = catalog.letter(letterAt(slot));
    // The order may have changed while they were hidden (a report sorted by author).
    if (!std::is_sorted(hidden.begin(), hidden.end(), before)) std::stable_sort(hidden.begin(), hidden.end(), before);
    Records shown = letter.takeAll();
    Records merged;
    merged.reserve(shown.size() + hidden.size());
    // Equal records keep the shown ones first, as filing one after another would.
    std::merge(std::make_move_iterator(shown.begin()), std::make_move_iterator(shown.end()),
               std::make_move_iterator(hidden.begin()), std::make_move_iterator(hidden.end()),
               std::back_inserter(merged), before);
    hidden.clear();
    letter.setHeldOutside(0);
    letter.putAll(std::move(merged));
  }
  active_ = false;
}

bool HiddenRecords::anyHas(RecordField field, std::string_view text) const {
  for (const Records& letter : records_)
    for (const auto& record : letter)
      if (record->field(field) == text) return true;
  return false;
}

}  // namespace catalog
