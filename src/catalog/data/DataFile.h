// The data file's byte layout: decoding a whole file image into 26 letter collections and
// encoding them back. Decoding checks every count and length against the bytes that are
// left before anything is allocated from it; records keep their texts inside the image.
// The catalogue turns a LoadError into the messages the user sees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalog/data/LetterCollection.h"
#include "catalog/data/RecordSerials.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/FileView.h"

namespace catalog {

enum class Sorting;

constexpr std::uint16_t kDataFileMagic = 0xFE20;
constexpr std::uint16_t kOlderDataFileMagic = 0xFEEF;
// The creator name this program writes and accepts: none.
inline constexpr std::string_view kCreatorName = "";

enum class LoadError {
  None,
  CreatorUnreadable,  // magic present, the rest of the header missing
  ForeignCreator,     // written by another program; `creator` names it
  Damaged,            // a count, length or type id that the bytes cannot hold
};

struct DecodedDataFile {
  LoadError error = LoadError::None;
  std::string creator;  // the stored creator name, for ForeignCreator
  bool hasKeyRange = false;  // false for headerless files: the key range stays as it is
  int keyFirst = 0;
  int keyLast = 0;
  Letters letters;  // filled only when error is None
};

// Reads a whole data file, numbering its records with `serials` in file order; the records
// keep `bytes` alive while any of them lives.
[[nodiscard]] DecodedDataFile decodeDataFile(platform::FileView bytes, Sorting sorting, RecordSerials& serials);

namespace detail {
// decodeDataFile with the records decoded ahead in `parts` parts at the same time (1: by
// one walk alone); the outcome is the same for any number of parts.
[[nodiscard]] DecodedDataFile decodeDataFileInParts(platform::FileView bytes, Sorting sorting, RecordSerials& serials,
                                                    std::size_t parts);
}  // namespace detail

// Writes header and the 26 letters in stored form; false when the sink failed.
[[nodiscard]] bool encodeDataFile(platform::ByteSink& sink, const Letters& letters, Sorting sorting, int keyFirst,
                                  int keyLast);

}  // namespace catalog
