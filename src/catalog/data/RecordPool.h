// Storage for CatalogRecord objects: equal slots carved from large blocks, so that loading
// a few hundred thousand records costs a handful of allocations (on huge pages where the
// system offers them) instead of one allocation and many page faults. Freed slots are
// reused; the blocks stay until the program ends. One thread only. Builds with the
// address sanitizer take every record from the heap instead, so it still sees each one.
#pragma once

#include <cstddef>

namespace catalog::detail {

// A slot for one object of `size` bytes (at most the record's size).
void* takeRecordSlot(std::size_t size);
// Gives back a slot from takeRecordSlot.
void giveBackRecordSlot(void* slot) noexcept;

}  // namespace catalog::detail
