/*
 * Converts a pick list to and from its stored bytes. Decoding checks the three leading numbers
 * first, then collects texts until the count is reached or the reader fails, and hands them to
 * SortedTextList along with the first error found.
 */
#include "catalog/lists/ListFile.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "platform/base/ByteReader.h"

namespace catalog {

DecodedListFile decodeListFile(std::span<const std::uint8_t> bytes) {
  platform::ByteReader reader(bytes);
  const int count = reader.i16();
  const int capacity = reader.i16();
  const int growthStep = reader.i16();
  if (!reader.ok()) return {SortedTextList(), ListFileError::Truncated};
  if (count < 0 || count > SortedTextList::kMaxTexts) return {SortedTextList(), ListFileError::CountOutOfRange};

  // Not fatal: the texts are still read, and this error is kept even if truncation or trailing
  // bytes turn up later.
  ListFileError error = capacity < count ? ListFileError::CapacityBelowCount : ListFileError::None;
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::string_view text = reader.countedString();
    if (!reader.ok()) break;
    texts.emplace_back(text);
  }
  (void)reader.u8();  // the duplicates byte: a pick list never allows duplicates
  if (!reader.ok() && error == ListFileError::None) error = ListFileError::Truncated;
  if (reader.ok() && reader.remaining() > 0 && error == ListFileError::None) error = ListFileError::TrailingBytes;

  // The lower bound cannot exceed the upper one, since count was checked against kMaxTexts. A
  // stored capacity of 2 with 5 texts read becomes 5.
  const int keptCapacity = std::clamp(capacity, static_cast<int>(texts.size()), SortedTextList::kMaxTexts);
  return {SortedTextList::fromTexts(std::move(texts), keptCapacity, growthStep), error};
}

void encodeListFile(const SortedTextList& list, platform::ByteWriter& writer) {
  writer.i16(static_cast<std::int16_t>(list.count()));
  writer.i16(static_cast<std::int16_t>(list.capacity()));
  writer.i16(static_cast<std::int16_t>(list.growthStep()));
  for (const std::string& text : list.texts()) {
    assert(text.size() <= 0xFFFF && "a list text longer than its stored length allows");
    writer.countedString(text);
  }
  writer.u8(0);
}

}  // namespace catalog
