/*
 * Keeps templates sorted by name without regard to case, and converts the list to and from its
 * binary file form. The form is three 16-bit numbers (count, capacity, growth step), then per
 * template a type tag, a name with its length and a body of fixed size, then one closing byte.
 * Decoding builds the list through insert(), so entries stored in another order come out sorted
 * and repeated names are caught.
 */
#include "catalog/templates/TemplateList.h"

#include <algorithm>
#include <cassert>

#include "platform/base/AsciiCase.h"
#include "platform/base/ByteReader.h"

namespace catalog {
namespace {

int compareNames(std::string_view a, std::string_view b) {
  return platform::compareText(a, b, platform::CaseMode::Insensitive);
}

}  // namespace

const StoredTemplate& TemplateList::operator[](int index) const {
  assert(index >= 0 && index < count() && "template index out of range");
  return templates_[static_cast<std::size_t>(index)];
}

std::vector<std::string> TemplateList::names() const {
  std::vector<std::string> result;
  result.reserve(templates_.size());
  for (const StoredTemplate& t : templates_) result.push_back(t.name);
  return result;
}

int TemplateList::indexOf(std::string_view name) const {
  // The binary search needs the order insert() keeps, made with the same comparison. It stops at
  // the first name not less than the one sought, which is a match or shows there is none.
  const auto at = std::lower_bound(templates_.begin(), templates_.end(), name,
                                   [](const StoredTemplate& t, std::string_view n) { return compareNames(t.name, n) < 0; });
  if (at == templates_.end() || compareNames(at->name, name) != 0) return -1;
  return static_cast<int>(at - templates_.begin());
}

bool TemplateList::insert(StoredTemplate entry) {
  if (count() >= kMaxCount || indexOf(entry.name) >= 0) return false;
  const auto at = std::upper_bound(templates_.begin(), templates_.end(), entry.name,
                                   [](std::string_view n, const StoredTemplate& t) { return compareNames(n, t.name) < 0; });
  templates_.insert(at, std::move(entry));
  // The stored capacity grows in growth steps, as the stored collection's would.
  const int step = std::max(growthStep_, 1);
  while (capacity_ < count() && capacity_ <= kMaxCount - step) capacity_ += step;
  // With capacity 10 and step 5 an eleventh entry makes it 15. Where a further step would pass
  // kMaxCount the loop stops, and the capacity rises to the bare count.
  capacity_ = std::max(capacity_, count());
  return true;
}

void TemplateList::removeAt(int index) {
  assert(index >= 0 && index < count() && "template index out of range");
  templates_.erase(templates_.begin() + index);
}

DecodedTemplateFile decodeTemplateFile(std::span<const std::uint8_t> bytes, const TemplateFormat& format) {
  platform::ByteReader reader(bytes);
  const int count = reader.i16();
  const int capacity = reader.i16();
  const int growthStep = reader.i16();
  if (!reader.ok()) return {TemplateList(), TemplateFileError::Truncated};
  if (count < 0) return {TemplateList(), TemplateFileError::CountOutOfRange};

  DecodedTemplateFile decoded{TemplateList(std::clamp(capacity, 1, TemplateList::kMaxCount), std::max(growthStep, 1)),
                              TemplateFileError::None};
  for (int i = 0; i < count; ++i) {
    // Past the end of the bytes the tag means nothing, so a failed read goes on to the Truncated
    // test below.
    if (reader.u16() != format.typeTag && reader.ok()) {
      decoded.error = TemplateFileError::BadTypeTag;
      return decoded;
    }
    const std::string_view name = reader.countedString();
    const std::string_view body = reader.bytes(format.bodySize);
    if (!reader.ok()) {
      decoded.error = TemplateFileError::Truncated;
      return decoded;
    }
    if (name.size() > static_cast<std::size_t>(kTemplateNameCapacity)) {
      decoded.error = TemplateFileError::NameTooLong;
      return decoded;
    }
    // insert() refuses a repeated name and a full list. The entry is dropped, reading goes on and
    // the first error stands.
    if (!decoded.list.insert({std::string(name), std::vector<std::uint8_t>(body.begin(), body.end())}) &&
        decoded.error == TemplateFileError::None)
      decoded.error = TemplateFileError::DuplicateName;
  }
  (void)reader.u8();  // the duplicates byte: names never repeat
  // Missing bytes outweigh a repeated name, while bytes left over are reported just when nothing
  // else was wrong.
  if (!reader.ok()) decoded.error = TemplateFileError::Truncated;
  else if (reader.remaining() > 0 && decoded.error == TemplateFileError::None)
    decoded.error = TemplateFileError::CountMismatch;
  return decoded;
}

void encodeTemplateFile(const TemplateList& list, const TemplateFormat& format, platform::ByteWriter& writer) {
  writer.i16(static_cast<std::int16_t>(list.count()));
  writer.i16(static_cast<std::int16_t>(std::max(list.capacity(), list.count())));
  writer.i16(static_cast<std::int16_t>(list.growthStep()));
  for (const StoredTemplate& t : list.templates()) {
    // The body size is not stored, so a body of another size would shift whatever follows it when
    // read back.
    assert(t.body.size() == format.bodySize && "a template body of the wrong size");
    assert(t.name.size() <= 0xFFFF && "a template name longer than its stored length allows");
    writer.u16(format.typeTag);
    writer.countedString(t.name);
    writer.bytes(std::string_view(reinterpret_cast<const char*>(t.body.data()), t.body.size()));
  }
  writer.u8(0);
}

}  // namespace catalog
