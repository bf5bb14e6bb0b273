/*
 * Carves record slots one after the other from blocks that are freed together when the owner goes.
 * Outside sanitizer builds giving back a slot does nothing, so memory use follows the number of
 * slots taken, not the number of records alive.
 */
#include "catalog/data/RecordSlots.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "catalog/data/CatalogRecord.h"

namespace catalog::detail {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSlotsOnHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSlotsOnHeap = true;
#else
constexpr bool kSlotsOnHeap = false;
#endif
#else
constexpr bool kSlotsOnHeap = false;
#endif

constexpr std::size_t kSlotSize = (sizeof(CatalogRecord) + alignof(CatalogRecord) - 1) / alignof(CatalogRecord) *
                                  alignof(CatalogRecord);
// Blocks start small, for the many small catalogues, and double up to 2 MiB.
constexpr std::size_t kFirstBlockSize = std::size_t{64} << 10;
constexpr std::size_t kLargestBlockSize = std::size_t{2} << 20;

}  // namespace

// Frees the memory without running record destructors, so the records in the blocks must be gone
// by then.
RecordSlots::~RecordSlots() {
  for (void* block : blocks_) std::free(block);
}

void* RecordSlots::take() {
  if constexpr (kSlotsOnHeap) return ::operator new(kSlotSize);
  // end_ is the block's true end, so a tail too small for a slot is skipped.
  if (static_cast<std::size_t>(end_ - next_) < kSlotSize) addBlock();
  void* slot = next_;
  next_ += kSlotSize;
  return slot;
}

void RecordSlots::giveBack(void* slot) noexcept {
  if constexpr (kSlotsOnHeap) ::operator delete(slot);
}

void RecordSlots::addBlock() {
  // 64 KiB, 128 KiB and so on; the sixth block is the first of 2 MiB.
  blockSize_ = blockSize_ == 0 ? kFirstBlockSize : std::min(2 * blockSize_, kLargestBlockSize);
  // Done before the allocation, so that push_back cannot throw and lose the new block.
  blocks_.reserve(blocks_.size() + 1);
  void* block = std::aligned_alloc(blockSize_, blockSize_);
  if (!block) throw std::bad_alloc();
  blocks_.push_back(block);
  next_ = static_cast<char*>(block);
  end_ = next_ + blockSize_;
}

}  // namespace catalog::detail
