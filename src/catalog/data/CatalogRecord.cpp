/*
 * Holds a record's fields as one packed run of bytes, each field a 16-bit little-endian length
 * followed by its text, so reaching a field means stepping over those before it. The run is either
 * borrowed from a file image or an owned heap array, and fieldsInImage_ decides whether it gets
 * freed. Code that fills or changes a record builds a complete new run first and passes it to
 * replaceFields, which drops the old one and updates size, count and capacity together.
 */
#include "catalog/data/CatalogRecord.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "catalog/data/FileImage.h"
#include "catalog/data/LetterCollection.h"
#include "catalog/data/StoredRecord.h"

namespace catalog {
namespace {

// A large catalogue costs about its file's size only while records stay this small.
static_assert(sizeof(CatalogRecord) <= 32);

// Whether the count, capacity and growth step stored right before `fields` are these.
bool storedHeadIs(const std::uint8_t* fields, int count, int capacity, int growthStep) {
  const std::uint16_t want[3] = {static_cast<std::uint16_t>(count), static_cast<std::uint16_t>(capacity),
                                 static_cast<std::uint16_t>(growthStep)};
  // Three 16-bit values take six bytes, so the count is read at fields - 6, the capacity at - 4
  // and the growth step at - 2.
  const std::uint8_t* stored = fields - 6;
  for (int k = 0; k < 3; ++k)
    if (detail::storedU16At(stored + 2 * k) != want[k]) return false;
  return true;
}

}  // namespace

CatalogRecord::CatalogRecord(int capacity) noexcept : capacity_(static_cast<std::int16_t>(capacity)) {
  assert(capacity >= 0 && capacity <= LetterCollection::kMaxCount && "field capacity out of range");
}

CatalogRecord::CatalogRecord(Adopt, detail::FileImage* image, const std::uint8_t* fields, std::uint32_t size,
                             int count, int capacity, int growthStep) noexcept
    : image_(image),
      fields_(fields),
      size_(size),
      count_(static_cast<std::int16_t>(count)),
      capacity_(static_cast<std::int16_t>(capacity)),
      growthStep_(static_cast<std::int16_t>(growthStep)),
      fieldsInImage_(true),
      // Read while the load has these bytes at hand, so a save need not touch them again.
      headInImage_(storedHeadIs(fields, count, capacity, growthStep)) {}

std::unique_ptr<CatalogRecord> CatalogRecord::overImage(detail::FileImage& image, detail::RecordSlots& slots,
                                                        const std::uint8_t* fields, std::uint32_t size, int count,
                                                        int capacity, int growthStep) {
  assert(fields - image.bytes().data() >= static_cast<std::ptrdiff_t>(detail::kStoredRecordHeadBytes) &&
         "record fields without their stored head");
  return std::unique_ptr<CatalogRecord>(
      new (slots) CatalogRecord(Adopt{}, &image, fields, size, count, capacity, growthStep));
}

CatalogRecord::~CatalogRecord() { releaseFields(); }

void* CatalogRecord::operator new(std::size_t size) { return ::operator new(size); }

void* CatalogRecord::operator new(std::size_t size, detail::RecordSlots& slots) {
  assert(size <= sizeof(CatalogRecord) && "record slot too small");
  (void)size;
  return slots.take();
}

// The home image is read before the destructor runs, because the object must not be read
// afterwards. image_ stays set when setField moves the texts to the heap, so a changed record
// still returns to its slot instead of reaching ::operator delete.
void CatalogRecord::operator delete(CatalogRecord* record, std::destroying_delete_t) noexcept {
  detail::FileImage* home = record->image_;
  record->~CatalogRecord();
  if (home) home->giveBackRecordSlot(record);
  else ::operator delete(record);
}

// Leaves size_ and count_ as they were, so a caller that keeps the record alive must set them
// next, as replaceFields does; otherwise they would describe a null fields_.
void CatalogRecord::releaseFields() {
  if (!fieldsInImage_) delete[] fields_;
  fieldsInImage_ = false;
  fields_ = nullptr;
}

std::unique_ptr<CatalogRecord> CatalogRecord::copy() const {
  // The capacity equals the count, so replaceFields has nothing to grow. The twin starts with
  // growth step 1, whatever this record's step is.
  auto twin = std::make_unique<CatalogRecord>(count_);
  if (size_ > 0) {
    auto bytes = std::make_unique<std::uint8_t[]>(size_);
    std::memcpy(bytes.get(), fields_, size_);
    twin->replaceFields(std::move(bytes), size_, count_);
  }
  return twin;
}

std::unique_ptr<CatalogRecord> CatalogRecord::withFields(std::span<const std::string_view> fields) {
  assert(fields.size() <= static_cast<std::size_t>(LetterCollection::kMaxCount) && "too many fields");
  auto record = std::make_unique<CatalogRecord>(static_cast<int>(fields.size()));
  std::uint32_t size = 0;
  // For "ab" and "" this adds up to 4 + 2 = 6 bytes. The cut must match the one in the copying
  // loop, or the writes would not fit the buffer.
  for (const std::string_view text : fields) size += 2 + static_cast<std::uint32_t>(std::min(text.size(), kMaxFieldLength));
  auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  std::uint8_t* p = bytes.get();
  for (std::string_view text : fields) {
    text = text.substr(0, kMaxFieldLength);
    p[0] = static_cast<std::uint8_t>(text.size() & 0xFF);
    p[1] = static_cast<std::uint8_t>(text.size() >> 8);
    if (!text.empty()) std::memcpy(p + 2, text.data(), text.size());
    p += 2 + text.size();
  }
  record->replaceFields(std::move(bytes), size, static_cast<int>(fields.size()));
  return record;
}

// The view points into the record's current bytes, so one taken from an owned buffer dangles after
// the next setField.
std::string_view CatalogRecord::field(int index) const {
  if (index < 0 || index >= count_) return {};
  const std::uint8_t* p = fields_;
  for (int i = 0; i < index; ++i) p += 2 + detail::storedU16At(p);
  return {reinterpret_cast<const char*>(p + 2), detail::storedU16At(p)};
}

CatalogRecord::StoredInImage CatalogRecord::storedInImage() const {
  if (!fieldsInImage_ || !headInImage_) return {};
  return {image_, {fields_ - detail::kStoredRecordHeadBytes, detail::kStoredRecordHeadBytes + size_}};
}

void CatalogRecord::setField(int index, std::string_view text) {
  assert(index >= 0 && index < LetterCollection::kMaxCount && "field index out of range");
  if (text.size() > kMaxFieldLength) text = text.substr(0, kMaxFieldLength);

  // The stored form before the field, and after it.
  std::uint32_t before = size_;
  std::uint32_t after = size_;
  if (index < count_) {
    const std::uint8_t* p = fields_;
    for (int i = 0; i < index; ++i) p += 2 + detail::storedU16At(p);
    before = static_cast<std::uint32_t>(p - fields_);
    after = before + 2 + detail::storedU16At(p);
  }
  const int padding = index > count_ ? index - count_ : 0;  // empty fields appended first
  // With "ab" and "c" stored in 7 bytes, setting field 0 to "xyz" gives before 0, after 4 and size
  // 0 + 0 + 2 + 3 + 3 = 8. Setting field 3 to "x" instead gives padding 1 and size 7 + 2 + 2 + 1 +
  // 0 = 12.
  const std::uint32_t size = before + 2u * padding + 2 + static_cast<std::uint32_t>(text.size()) + (size_ - after);

  auto bytes = std::make_unique<std::uint8_t[]>(size);
  std::uint8_t* out = bytes.get();
  if (before) std::memcpy(out, fields_, before);
  out += before;
  // An empty field is just a zero length, so two zeroed bytes make each one well-formed.
  std::memset(out, 0, 2u * padding);
  out += 2u * padding;
  *out++ = static_cast<std::uint8_t>(text.size());
  *out++ = static_cast<std::uint8_t>(text.size() >> 8);
  if (!text.empty()) std::memcpy(out, text.data(), text.size());
  out += text.size();
  if (size_ > after) std::memcpy(out, fields_ + after, size_ - after);
  // The old bytes go only now, after the copying, so `text` may itself be a view of this record's
  // fields.
  replaceFields(std::move(bytes), size, index < count_ ? count_ : index + 1);
}

void CatalogRecord::replaceFields(std::unique_ptr<std::uint8_t[]> fields, std::uint32_t size, int count) {
  releaseFields();
  fields_ = fields.release();
  size_ = size;
  count_ = static_cast<std::int16_t>(count);
  // The list grows by its growth step, like the stored collection it came from.
  const int step = growthStep_ > 0 ? growthStep_ : 1;
  int capacity = capacity_ > 0 ? capacity_ : 0;
  while (capacity < count) capacity += step;
  // With capacity 14, step 5 and 15 fields the loop stops at 19. A step can overshoot kMaxCount,
  // hence the cut.
  capacity_ = static_cast<std::int16_t>(capacity > LetterCollection::kMaxCount ? LetterCollection::kMaxCount : capacity);
}

}  // namespace catalog
