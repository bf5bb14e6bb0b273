// Feeds arbitrary bytes to the session journal's readers: the file's frames and each
// frame's change. Whatever the journal holds, the frames read are whole (their count and
// the unreadable rest never exceed what the bytes can hold), and every change that reads
// back reads the same from what the writer makes of it.
#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/journal/CatalogChange.h"
#include "platform/base/JournalFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const platform::JournalContents journal = platform::decodeJournal({data, size});
  if (journal.error == platform::JournalReadError::None && journal.unreadable < 0) std::abort();
  std::size_t framed = 0;
  for (const std::string& frame : journal.frames) framed += 8 + frame.size();
  if (framed > size) std::abort();
  // Each frame read, and the whole input as one frame would be, through the change reader.
  std::vector<std::string> changes = journal.frames;
  changes.emplace_back(reinterpret_cast<const char*>(data), size);
  for (const std::string& bytes : changes) {
    const std::optional<catalog::CatalogChange> change = catalog::decodeChange(bytes);
    if (change && catalog::decodeChange(catalog::encodeChange(*change)) != change) std::abort();
  }
  return 0;
}
