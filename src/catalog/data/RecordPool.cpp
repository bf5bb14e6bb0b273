/*
 * Hands out record-sized slots from one pool for the whole program, or straight from the heap
 * under the address sanitizer. The pool reuses the slot given back last, then carves the current
 * block, and allocates a new block only when that one is used up.
 */
#include "catalog/data/RecordPool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TOMEVOX_RECORDS_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOMEVOX_RECORDS_ON_HEAP 1
#endif
#endif

#ifdef TOMEVOX_RECORDS_ON_HEAP

namespace catalog::detail {

void* takeRecordSlot(std::size_t size) { return ::operator new(size); }

void giveBackRecordSlot(void* slot) noexcept { ::operator delete(slot); }

}  // namespace catalog::detail

#else

#include <sys/mman.h>

#include <cassert>
#include <cstdlib>
#include <vector>

#include "catalog/data/CatalogRecord.h"

namespace catalog::detail {
namespace {

constexpr std::size_t kSlotSize = (sizeof(CatalogRecord) + alignof(CatalogRecord) - 1) / alignof(CatalogRecord) *
                                  alignof(CatalogRecord);
constexpr std::size_t kBlockSize = std::size_t{2} << 20;  // one huge page

// The link lies inside the free slot itself, so the record there must be destroyed before its slot
// is given back.
struct FreeSlot {
  FreeSlot* next;
};
static_assert(kSlotSize >= sizeof(FreeSlot) && alignof(CatalogRecord) >= alignof(FreeSlot));

class RecordPool {
 public:
  void* take() {
    if (freed_) {
      FreeSlot* slot = freed_;
      freed_ = slot->next;
      return slot;
    }
    // Both pointers start out null, so the first call adds a block too.
    if (next_ == end_) addBlock();
    void* slot = next_;
    next_ += kSlotSize;
    return slot;
  }
  void giveBack(void* slot) { freed_ = new (slot) FreeSlot{freed_}; }

 private:
  void addBlock() {
    // Aligned to its own size, so that a single huge page can back the block.
    void* block = std::aligned_alloc(kBlockSize, kBlockSize);
    if (!block) throw std::bad_alloc();
    ::madvise(block, kBlockSize, MADV_HUGEPAGE);  // a hint; plain pages otherwise
    blocks_.push_back(block);
    next_ = static_cast<char*>(block);
    // Rounded down to whole slots, so that next_ meets end_ exactly. Slots of 200 bytes would give
    // 10485 to a block and leave 152 bytes unused.
    end_ = next_ + kBlockSize / kSlotSize * kSlotSize;
  }
  std::vector<void*> blocks_;
  FreeSlot* freed_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
};

RecordPool& pool() {
  static RecordPool* records = new RecordPool;  // outlives every static that holds records
  return *records;
}

}  // namespace

void* takeRecordSlot(std::size_t size) {
  assert(size <= kSlotSize && "record slot too small");
  (void)size;
  return pool().take();
}

void giveBackRecordSlot(void* slot) noexcept {
  if (slot) pool().giveBack(slot);
}

}  // namespace catalog::detail

#endif
