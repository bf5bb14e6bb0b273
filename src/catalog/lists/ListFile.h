// The stored form of one pick list (author.cmb, book.cmb, publish.cmb, location.cmb): a
// sorted collection of counted strings, little-endian: int16 count, int16 capacity, int16
// growth step, the texts in list order, then the duplicates byte (always 0 here).
// The reader takes any bytes: it never reads outside them and never builds more than
// 16380 texts; what a damaged file still gives is described at decodeListFile.
#pragma once

#include <cstdint>
#include <span>

#include "catalog/lists/SortedTextList.h"
#include "platform/base/ByteWriter.h"

namespace catalog {

enum class ListFileError {
  None,
  Truncated,           // the file ends inside a text or before the duplicates byte
  CountOutOfRange,     // a negative count, or more texts than a list can hold
  CapacityBelowCount,  // the stored capacity cannot hold the stored texts
  TrailingBytes,       // bytes after the duplicates byte, such as texts a count of 0 leaves out
};

struct DecodedListFile {
  SortedTextList list;
  ListFileError error = ListFileError::None;
};

// The list `bytes` hold. Texts out of order or repeated are put in order and collapse into
// one; a duplicates byte other than 0 is ignored (a pick list never holds a text twice).
// On damage the list keeps every text read whole before it (none when the count is out
// of range) and `error` says what was wrong; bytes after the duplicates byte are not read
// but make the file one that did not read cleanly.
[[nodiscard]] DecodedListFile decodeListFile(std::span<const std::uint8_t> bytes);

// Writes `list` in its stored form.
void encodeListFile(const SortedTextList& list, platform::ByteWriter& writer);

}  // namespace catalog
