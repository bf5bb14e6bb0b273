// Feeds arbitrary bytes to the pick-list file reader: whatever the file holds, the list it
// gives is sorted without duplicates, within its limit, and reads back unchanged from what
// the writer makes of it.
#include <cstdlib>

#include "catalog/lists/ListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const catalog::DecodedListFile decoded = catalog::decodeListFile({data, size});
  const catalog::SortedTextList& list = decoded.list;
  if (list.count() > catalog::SortedTextList::kMaxTexts) std::abort();
  if (list.capacity() < list.count() || list.capacity() > catalog::SortedTextList::kMaxTexts) std::abort();
  for (int i = 1; i < list.count(); ++i)
    if (!(list[i - 1] < list[i])) std::abort();

  platform::MemorySink sink;
  {
    platform::ByteWriter writer(sink);
    catalog::encodeListFile(list, writer);
    if (!writer.flush()) std::abort();
  }
  const catalog::DecodedListFile again = catalog::decodeListFile(sink.bytes());
  if (again.error != catalog::ListFileError::None || !(again.list == list) ||
      again.list.capacity() != list.capacity() || again.list.growthStep() != list.growthStep())
    std::abort();
  return 0;
}
