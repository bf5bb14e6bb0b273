/*
 * Moves ownership of records between the catalogue's letters and a parallel array of hidden ones,
 * slot 0 standing for 'A'. Hiding empties a letter, splits its records into two piles and puts the
 * accepted pile back, noting the letter's change count. Restoring compares that count: if it is
 * the same, the noted places rebuild the old sequence; if not, the two piles are merged by the
 * catalogue's ordering. Hiding starts with a restore, so two filters never stack.
 */
#include "catalog/lists/HiddenRecords.h"

#include <algorithm>
#include <iterator>

#include "catalog/data/Ordering.h"

namespace catalog {
namespace {

// The catalogue's order between two held records.
auto before(const OrderingSettings& order) {
  return [&order](const std::unique_ptr<CatalogRecord>& a, const std::unique_ptr<CatalogRecord>& b) {
    return compareRecords(*a, *b, order) < 0;
  };
}

char letterAt(std::size_t slot) { return static_cast<char>('A' + slot); }

}  // namespace

int HiddenRecords::count() const {
  std::size_t total = 0;
  for (const Letter& letter : letters_) total += letter.records.size();
  return static_cast<int>(total);
}

void HiddenRecords::hideFiltered(CatalogFile& catalog, const Filter& passes) {
  // The records hidden before go back first, so that they are tested again.
  restoreHidden(catalog);
  active_ = true;
  for (std::size_t slot = 0; slot < letters_.size(); ++slot) {
    LetterCollection& letter = catalog.letter(letterAt(slot));
    Letter& hidden = letters_[slot];
    Records all = letter.takeAll();
    Records shown;
    shown.reserve(all.size());
    hidden.hiddenAt.assign(all.size(), false);
    for (std::size_t i = 0; i < all.size(); ++i) {
      const bool pass = passes(*all[i]);
      hidden.hiddenAt[i] = !pass;
      (pass ? shown : hidden.records).push_back(std::move(all[i]));
    }
    letter.setHeldOutside(static_cast<int>(hidden.records.size()));
    letter.putAll(std::move(shown));
    // Read after the refill, so that changes counted by takeAll or putAll are not taken for a
    // later edit.
    hidden.changesAfterHiding = letter.changes();
  }
}

void HiddenRecords::restoreHidden(CatalogFile& catalog) {
  for (std::size_t slot = 0; slot < letters_.size(); ++slot)
    restoreLetter(catalog.letter(letterAt(slot)), letters_[slot], catalog.ordering());
  active_ = false;
}

void HiddenRecords::restoreLetter(LetterCollection& letter, Letter& hidden, const OrderingSettings& order) {
  if (hidden.records.empty()) return;
  // Must be compared before takeAll below, in case emptying the letter counts as a change.
  const bool unchanged = letter.changes() == hidden.changesAfterHiding;
  Records shown = letter.takeAll();
  Records merged;
  merged.reserve(shown.size() + hidden.records.size());
  if (unchanged) {
    // Every record back in the place it had.
    auto nextShown = shown.begin();
    auto nextHidden = hidden.records.begin();
    // One flag per former place picks the source: with flags no, yes, no, the shown a, c and the
    // hidden b give a, b, c. This relies on an unchanged letter still holding one record for each
    // unset flag.
    for (const bool wasHidden : hidden.hiddenAt) merged.push_back(std::move(wasHidden ? *nextHidden++ : *nextShown++));
  } else {
    // The order may have changed meanwhile too (a report sorted by author).
    const auto inOrder = before(order);
    // The hidden records are still in the order they were taken in, while the merge needs them
    // sorted by the current one.
    if (!std::is_sorted(hidden.records.begin(), hidden.records.end(), inOrder))
      std::stable_sort(hidden.records.begin(), hidden.records.end(), inOrder);
    // Equal records keep the shown ones first, as filing one after another would.
    std::merge(std::make_move_iterator(shown.begin()), std::make_move_iterator(shown.end()),
               std::make_move_iterator(hidden.records.begin()), std::make_move_iterator(hidden.records.end()),
               std::back_inserter(merged), inOrder);
  }
  hidden.records.clear();
  hidden.hiddenAt.clear();
  letter.setHeldOutside(0);
  letter.putAll(std::move(merged));
}

bool HiddenRecords::anyHas(RecordField field, std::string_view text) const {
  for (const Letter& letter : letters_)
    for (const auto& record : letter.records)
      if (record->field(field) == text) return true;
  return false;
}

}  // namespace catalog
