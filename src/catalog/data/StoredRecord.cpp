/*
 * Checks a stored record's bytes before a record is built on them: storedRecordAt walks the head
 * and the fields and hands out pointers into those same bytes, and recordOver passes them on to
 * CatalogRecord::overImage. The pointers last only as long as the bytes do.
 */
#include "catalog/data/StoredRecord.h"

#include <algorithm>

#include "catalog/data/CatalogTypes.h"
#include "catalog/data/LetterCollection.h"

namespace catalog::detail {
namespace {

// The cast brings back the sign: the bytes FF FF read as -1, not 65535.
int i16At(const std::uint8_t* p) { return static_cast<std::int16_t>(storedU16At(p)); }

// The end of `count` counted strings starting at `p`, or null when they run past `end`.
// The hot loop of a load: one pass over every field of the file.
const std::uint8_t* skipCountedStrings(const std::uint8_t* p, const std::uint8_t* end, int count) {
  for (int i = 0; i < count; ++i) {
    if (end - p < 2) return nullptr;
    const std::size_t length = storedU16At(p);
    p += 2;
    // Compared with what is left, because forming p + length first could point past the buffer.
    if (static_cast<std::size_t>(end - p) < length) return nullptr;
    p += length;
  }
  return p;
}

}  // namespace

std::optional<StoredRecord> storedRecordAt(const std::uint8_t* at, const std::uint8_t* end, int mostFields) {
  if (end - at < static_cast<std::ptrdiff_t>(kStoredRecordHeadBytes)) return std::nullopt;
  if (storedU16At(at) != kCatalogRecordTypeId) return std::nullopt;
  const int count = i16At(at + 2);
  // A stored count of 0x8000 or more reads as negative and stops here, before the walk.
  if (count < 0 || count > mostFields) return std::nullopt;
  const std::uint8_t* fields = at + kStoredRecordHeadBytes;
  const std::uint8_t* fieldsEnd = skipCountedStrings(fields, end, count);
  if (!fieldsEnd) return std::nullopt;
  return StoredRecord{fields, fieldsEnd, count, i16At(at + 4), i16At(at + 6)};
}

int loadedCapacity(int stored, int count) {
  // A negative stored capacity gives way to the count: -1 with 5 fields makes 5 before the cap.
  return std::min(std::max(stored, count), LetterCollection::kMaxCount);
}

std::unique_ptr<CatalogRecord> recordOver(FileImage& image, RecordSlots& slots, const StoredRecord& stored) {
  return CatalogRecord::overImage(image, slots, stored.fields, static_cast<std::uint32_t>(stored.end - stored.fields),
                                  stored.count, loadedCapacity(stored.capacity, stored.count), stored.growthStep);
}

}  // namespace catalog::detail
