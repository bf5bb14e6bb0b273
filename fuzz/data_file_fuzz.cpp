// Feeds arbitrary bytes to the data-file reader. Whatever it accepts must be written back
// by the writer into a file that reads back to the very same bytes again, and every
// field of every record must be reachable without reading outside the loaded image. Read
// in parts at the same time, the bytes must give the same verdict and the same file.
#include <cstdlib>

#include "catalog/data/CatalogFile.h"
#include "catalog/data/DataFile.h"

namespace {

std::vector<std::uint8_t> encode(const catalog::DecodedDataFile& decoded, catalog::Sorting sorting) {
  platform::MemorySink sink;
  if (!catalog::encodeDataFile(sink, decoded.letters, sorting, decoded.keyFirst, decoded.keyLast)) std::abort();
  return sink.bytes();
}

void roundTrip(const std::uint8_t* data, std::size_t size, catalog::Sorting sorting) {
  catalog::RecordSerials serials;
  const catalog::DecodedDataFile decoded = catalog::decodeDataFile(platform::FileBytes(data, data + size), sorting, serials);
  if (decoded.error != catalog::LoadError::None) return;
  std::size_t textBytes = 0;
  for (const catalog::LetterCollection& letter : decoded.letters)
    for (int i = 0; i < letter.count(); ++i)
      for (int f = 0; f <= letter.at(i).fieldCount(); ++f)  // one past the last: must read as empty
        textBytes += letter.at(i).field(f).size();
  if (textBytes > size) std::abort();

  const std::vector<std::uint8_t> written = encode(decoded, sorting);
  const catalog::DecodedDataFile again = catalog::decodeDataFile(platform::FileBytes(written.begin(), written.end()), sorting, serials);
  if (again.error != catalog::LoadError::None || encode(again, sorting) != written) std::abort();
}

void sameInParts(const std::uint8_t* data, std::size_t size, catalog::Sorting sorting) {
  catalog::RecordSerials serials;
  const catalog::DecodedDataFile alone = catalog::detail::decodeDataFileInParts(platform::FileBytes(data, data + size), sorting, serials, 1);
  const catalog::DecodedDataFile inParts =
      catalog::detail::decodeDataFileInParts(platform::FileBytes(data, data + size), sorting, serials, 3);
  if (alone.error != inParts.error) std::abort();
  if (alone.error == catalog::LoadError::None && encode(alone, sorting) != encode(inParts, sorting)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  roundTrip(data, size, catalog::Sorting::Sorted);
  roundTrip(data, size, catalog::Sorting::Unsorted);
  sameInParts(data, size, catalog::Sorting::Sorted);
  return 0;
}
