// The records filed under one letter: kept in the catalogue's order (or, for an unsorted
// catalogue, in insertion order), duplicates allowed, owning its records. A letter holds
// at most 16380 records, the most the data file can store; the capacity and growth step
// are those of the stored collection and are written back as they are.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "catalog/data/CatalogRecord.h"
#include "catalog/data/Ordering.h"

namespace catalog {

class LetterCollection {
 public:
  static constexpr int kMaxCount = 16380;

  // An empty collection with the given capacity and growth step. `limit` caps the number
  // of records; only a collection that is never saved (the hidden records) may pass more.
  explicit LetterCollection(int capacity = 1, int growthStep = 1, int limit = kMaxCount);
  LetterCollection(LetterCollection&&) noexcept = default;
  LetterCollection& operator=(LetterCollection&&) noexcept = default;

  int count() const { return static_cast<int>(records_.size()); }
  bool empty() const { return records_.empty(); }
  // Full also counts the records of this letter a filter holds outside it, so that they
  // can always come back.
  bool full() const { return room() <= 0; }
  // How many more records may be filed here, counting those a filter holds outside.
  int room() const { return limit_ - count() - heldOutside_; }
  int heldOutside() const { return heldOutside_; }
  // Grows with every change of which records the collection holds or of their order.
  std::uint64_t changes() const { return changes_; }
  void setHeldOutside(int n) { heldOutside_ = n; }
  int capacity() const { return capacity_; }
  int growthStep() const { return growthStep_; }

  // The record at `index` (0 <= index < count()).
  CatalogRecord& at(int index);
  const CatalogRecord& at(int index) const;

  // Files `record` after every record that does not compare greater under `order`; gives
  // it back untouched when the collection is full, else returns null.
  [[nodiscard]] std::unique_ptr<CatalogRecord> insertSorted(std::unique_ptr<CatalogRecord> record,
                                                            const OrderingSettings& order);
  // Files many records at once, each after every held record that does not compare
  // greater, as insertSorted one by one would but in one pass; `records` are already in
  // that order and the caller has checked that they fit.
  void mergeSorted(std::vector<std::unique_ptr<CatalogRecord>> records, const OrderingSettings& order);
  // Inserts at `index` (clamped to 0..count()); gives the record back when full.
  [[nodiscard]] std::unique_ptr<CatalogRecord> insertAt(int index, std::unique_ptr<CatalogRecord> record);
  // Takes the record at `index` out; the records after it move up by one.
  std::unique_ptr<CatalogRecord> take(int index);
  // Index of that very record object, or -1.
  int indexOf(const CatalogRecord* record) const;
  // Destroys every record; capacity and growth step stay.
  void clear();

  // Re-orders the records by `order`, keeping equal ones in their present order; the
  // capacity becomes the count and the growth step `growthStep`.
  void resort(int growthStep, const OrderingSettings& order);
  // Adds a record read from a file at the end, in file order; the caller has checked room.
  void appendLoaded(std::unique_ptr<CatalogRecord> record);
  // Adds records read from a file at the end, in file order, moving them out of `records`.
  void appendLoaded(std::span<std::unique_ptr<CatalogRecord>> records);
  // Takes every record out, in order; capacity and growth step stay.
  std::vector<std::unique_ptr<CatalogRecord>> takeAll();
  // Puts `records`, already in the collection's order, in place of what it holds (which
  // is empty); the capacity grows in growth steps as far as they need.
  void putAll(std::vector<std::unique_ptr<CatalogRecord>> records);
  // Reserves room for `n` more records without changing the stored capacity.
  void reserve(int n) { records_.reserve(records_.size() + static_cast<std::size_t>(n)); }

 private:
  void grow();
  std::vector<std::unique_ptr<CatalogRecord>> records_;
  int capacity_;
  int growthStep_;
  int limit_;
  int heldOutside_ = 0;
  std::uint64_t changes_ = 0;
};

constexpr int kLetterCount = 26;

// One collection per letter, 'A' first.
using Letters = std::array<LetterCollection, kLetterCount>;

}  // namespace catalog
