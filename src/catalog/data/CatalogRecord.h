// One catalogue entry: a list of 8-bit texts indexed by RecordField and a serial number
// that orders records with equal titles by creation. Records read from a data file live in
// the file's loaded image (shared, reference-counted), in slots it holds, and keep their
// texts inside its bytes until a field is changed (they then copy them into a compact buffer
// of their own), so a large catalogue costs little more memory than its file. Records are
// used on one thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string_view>

#include "catalog/data/RecordField.h"

namespace catalog {

namespace detail {
class FileImage;
class RecordSlots;
}

class CatalogRecord {
 public:
  // The longest text a field can hold: its stored length is 16 bits.
  static constexpr std::size_t kMaxFieldLength = 0xFFFF;

  // A record with no fields and room for `capacity` of them (it grows one field at a time).
  explicit CatalogRecord(int capacity = kFieldCount) noexcept;
  ~CatalogRecord();
  CatalogRecord(const CatalogRecord&) = delete;
  CatalogRecord& operator=(const CatalogRecord&) = delete;

  // A record read from a file goes back to its image's slots, any other to the heap.
  static void* operator new(std::size_t size);
  static void operator delete(CatalogRecord* record, std::destroying_delete_t) noexcept;

  // A new record holding `fields` in order (each cut at kMaxFieldLength), built at once
  // rather than field by field.
  [[nodiscard]] static std::unique_ptr<CatalogRecord> withFields(std::span<const std::string_view> fields);

  // A new record holding a copy of every field of this one, in order, not yet numbered.
  [[nodiscard]] std::unique_ptr<CatalogRecord> copy() const;

  // How many fields the record holds (14 for records made here; files may give fewer).
  int fieldCount() const { return count_; }
  // The text of field `index`; empty for an empty field and for one the record does not hold.
  std::string_view field(int index) const;
  std::string_view field(RecordField f) const { return field(fieldIndex(f)); }
  std::string_view title() const { return field(0); }
  // Calls fn(index, text) for every field the record holds, in order, in one pass (field()
  // finds each field from the first one).
  template <class Fn>
  void forEachField(Fn&& fn) const {
    const std::uint8_t* p = fields_;
    for (int i = 0; i < count_; ++i) {
      const std::size_t length = static_cast<std::size_t>(p[0] | (p[1] << 8));
      fn(i, std::string_view(reinterpret_cast<const char*>(p + 2), length));
      p += 2 + length;
    }
  }

  // Replaces field `index`, first appending empty fields when the record holds fewer;
  // a text longer than kMaxFieldLength is cut there.
  void setField(int index, std::string_view text);
  void setField(RecordField f, std::string_view text) { setField(fieldIndex(f), text); }
  // Adds a field after the last one.
  void appendField(std::string_view text) { setField(count_, text); }

  // Creation number, unique within its catalogue (RecordSerials); 0 until the record first
  // joins one. Never stored.
  std::int32_t serial() const { return serial_; }

  // The field list's stored capacity and growth step (written back to the data file).
  int capacity() const { return capacity_; }
  int growthStep() const { return growthStep_; }

  // The fields in their stored form: for each, a 16-bit little-endian length and the bytes.
  std::string_view storedFields() const { return {reinterpret_cast<const char*>(fields_), size_}; }

  // The record's whole stored form (type id, count, capacity, growth step, fields) inside the
  // file image it was read from, while those bytes are exactly the record: its fields not
  // changed and its capacity as stored (a loaded one is clamped). Empty `bytes` otherwise,
  // and for records made here.
  struct StoredInImage {
    const detail::FileImage* image = nullptr;
    std::span<const std::uint8_t> bytes;
  };
  StoredInImage storedInImage() const;

  // A record over `size` bytes of stored fields inside `image`, already checked to hold
  // exactly `count` well-formed fields and to follow the record's 8-byte stored head, in a
  // slot from `slots` (one of the image's). The caller takes the record's reference to the
  // image (FileImage::retain) before the record can go: decoding threads do it for all their
  // records at once when they are done.
  static std::unique_ptr<CatalogRecord> overImage(detail::FileImage& image, detail::RecordSlots& slots,
                                                  const std::uint8_t* fields, std::uint32_t size, int count,
                                                  int capacity, int growthStep);

 private:
  friend class RecordSerials;
  struct Adopt {};
  CatalogRecord(Adopt, detail::FileImage* image, const std::uint8_t* fields, std::uint32_t size, int count,
                int capacity, int growthStep) noexcept;
  static void* operator new(std::size_t size, detail::RecordSlots& slots);
  void replaceFields(std::unique_ptr<std::uint8_t[]> fields, std::uint32_t size, int count);
  void releaseFields();

  detail::FileImage* image_ = nullptr;  // the image holding the record; null on the heap
  const std::uint8_t* fields_ = nullptr;
  std::uint32_t size_ = 0;
  std::int32_t serial_ = 0;
  std::int16_t count_ = 0;
  std::int16_t capacity_ = 0;
  std::int16_t growthStep_ = 1;
  bool fieldsInImage_ = false;  // `fields_` points into image_'s bytes rather than being owned
  bool headInImage_ = false;    // the image's head before `fields_` gives count_, capacity_, growthStep_
};

}  // namespace catalog
