// One record in a data file's bytes: its type id, field count, capacity and growth step
// (16 bits each, little-endian), then its fields as counted strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "catalog/data/CatalogRecord.h"

namespace catalog::detail {

class FileImage;
class RecordSlots;

// The bytes of a record's head before its fields.
constexpr std::size_t kStoredRecordHeadBytes = 8;

// The 16-bit little-endian number at `p`: the form of every count, length and type id.
inline std::uint16_t storedU16At(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct StoredRecord {
  const std::uint8_t* fields;  // the first field's length
  const std::uint8_t* end;     // just past the last field
  int count;
  int capacity;
  int growthStep;
};

// The record whose type id is at `at`, when the bytes up to `end` hold a whole one with
// 0 to `mostFields` fields; nothing otherwise.
std::optional<StoredRecord> storedRecordAt(const std::uint8_t* at, const std::uint8_t* end, int mostFields);

// The capacity a loaded collection (a letter, or a record's field list) gets: the stored
// one or the count, whichever is larger, but never more than a collection can hold.
int loadedCapacity(int stored, int count);

// The record `stored` in `image`, in a slot from `slots`; the caller takes its reference
// to the image (CatalogRecord::overImage).
std::unique_ptr<CatalogRecord> recordOver(FileImage& image, RecordSlots& slots, const StoredRecord& stored);

}  // namespace catalog::detail
