/*
 * Keeps one letter's records in a vector of owning pointers and, beside it, the capacity figure of
 * the stored collection. That figure is only a number: grow raises it as records are filed, while
 * the vector manages its own memory. insertSorted finds a place and leaves the filing to insertAt,
 * which refuses when the letter is full. appendLoaded leaves the capacity alone, and takeAll
 * followed by putAll moves the whole content out and back.
 */
#include "catalog/data/LetterCollection.h"

#include <iterator>

#include <algorithm>
#include <cassert>
#include <utility>


namespace catalog {

LetterCollection::LetterCollection(int capacity, int growthStep, int limit)
    : capacity_(capacity), growthStep_(growthStep), limit_(limit) {}

CatalogRecord& LetterCollection::at(int index) {
  assert(index >= 0 && index < count() && "record index out of range");
  return *records_[static_cast<std::size_t>(index)];
}

const CatalogRecord& LetterCollection::at(int index) const {
  assert(index >= 0 && index < count() && "record index out of range");
  return *records_[static_cast<std::size_t>(index)];
}

void LetterCollection::grow() {
  if (count() < capacity_) return;
  // A step of zero or less counts as 1, so that a full collection still gets a larger capacity.
  const int step = growthStep_ > 0 ? growthStep_ : 1;
  // Starts from the larger of the two because appendLoaded can leave the count above the capacity.
  // Capacity 10, count 10 and step 5 give 15, unless the limit is lower.
  capacity_ = std::min(limit_, std::max(capacity_, count()) + step);
}

std::unique_ptr<CatalogRecord> LetterCollection::insertSorted(std::unique_ptr<CatalogRecord> record,
                                                              const OrderingSettings& order) {
  assert(record && "filing a null record");
  // The binary search works only if the held records are already in order under this same `order`.
  const auto at = std::lower_bound(records_.begin(), records_.end(), record, [&](const auto& held, const auto& added) {
    return compareRecords(*held, *added, order) < 0;
  });
  return insertAt(static_cast<int>(at - records_.begin()), std::move(record));
}

void LetterCollection::mergeSorted(std::vector<std::unique_ptr<CatalogRecord>> records,
                                   const OrderingSettings& order) {
  assert(static_cast<int>(records.size()) <= room() && "merged collection over its limit");
  const auto held = static_cast<std::ptrdiff_t>(records_.size());
  records_.reserve(records_.size() + records.size());
  for (auto& record : records) {
    // Called before each push, as in insertAt, so the capacity climbs by the same steps: 10 held
    // at capacity 10, step 5 and 7 added give 15, then 20.
    grow();
    records_.push_back(std::move(record));
  }
  // The merge is stable: a held record stays ahead of an added one that compares equal.
  std::inplace_merge(records_.begin(), records_.begin() + held, records_.end(),
                     [&](const auto& a, const auto& b) { return compareRecords(*a, *b, order) < 0; });
}

std::unique_ptr<CatalogRecord> LetterCollection::insertAt(int index, std::unique_ptr<CatalogRecord> record) {
  assert(record && "filing a null record");
  // Tested before anything moves, so the caller gets the same record back. With a limit of 16380,
  // 16000 records here and 380 held outside are already full.
  if (full()) return record;
  grow();
  index = std::clamp(index, 0, count());
  records_.insert(records_.begin() + index, std::move(record));
  ++changes_;
  return nullptr;
}

std::unique_ptr<CatalogRecord> LetterCollection::take(int index) {
  assert(index >= 0 && index < count() && "record index out of range");
  // This leaves a null pointer in the vector until the erase below closes the gap.
  auto record = std::move(records_[static_cast<std::size_t>(index)]);
  records_.erase(records_.begin() + index);
  ++changes_;
  return record;
}

// Compares addresses, not contents, since duplicates are allowed.
int LetterCollection::indexOf(const CatalogRecord* record) const {
  for (std::size_t i = 0; i < records_.size(); ++i)
    if (records_[i].get() == record) return static_cast<int>(i);
  return -1;
}

void LetterCollection::clear() {
  records_.clear();
  ++changes_;
}

void LetterCollection::resort(int growthStep, const OrderingSettings& order) {
  std::stable_sort(records_.begin(), records_.end(),
                   [&](const auto& a, const auto& b) { return compareRecords(*a, *b, order) < 0; });
  capacity_ = count();
  ++changes_;
  growthStep_ = growthStep;
}

std::vector<std::unique_ptr<CatalogRecord>> LetterCollection::takeAll() {
  ++changes_;
  // Leaves records_ empty, which putAll requires.
  return std::exchange(records_, {});
}

void LetterCollection::putAll(std::vector<std::unique_ptr<CatalogRecord>> records) {
  assert(records_.empty() && "putting records into a collection that holds some");
  assert(static_cast<int>(records.size()) <= limit_ && "collection over its limit");
  records_ = std::move(records);
  ++changes_;
  while (capacity_ < count()) grow();
}

void LetterCollection::appendLoaded(std::unique_ptr<CatalogRecord> record) {
  assert(count() < limit_ && "loaded collection over its limit");
  records_.push_back(std::move(record));
  ++changes_;
}

void LetterCollection::appendLoaded(std::span<std::unique_ptr<CatalogRecord>> records) {
  assert(count() + static_cast<int>(records.size()) <= limit_ && "loaded collection over its limit");
  records_.insert(records_.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
  ++changes_;
}

}  // namespace catalog
