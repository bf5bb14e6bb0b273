// Storage for the records read from one data file: equal slots carved from large blocks, so
// that loading a few hundred thousand records costs a handful of allocations instead of
// one each. The blocks belong to their owner and go
// with it; a slot given back is not handed out again, as a file is read only once. Each
// RecordSlots serves one thread at a time. Builds with the address sanitizer take every slot from the heap instead, so
// that it still sees each record.
#pragma once

#include <cstddef>
#include <vector>

namespace catalog::detail {

class RecordSlots {
 public:
  RecordSlots() = default;
  ~RecordSlots();
  RecordSlots(const RecordSlots&) = delete;
  RecordSlots& operator=(const RecordSlots&) = delete;

  // A slot for one CatalogRecord.
  void* take();
  // Gives back a slot from take() of any RecordSlots.
  static void giveBack(void* slot) noexcept;

 private:
  void addBlock();

  std::vector<void*> blocks_;
  std::size_t blockSize_ = 0;  // of the last block
  char* next_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace catalog::detail
