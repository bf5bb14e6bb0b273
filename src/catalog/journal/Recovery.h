// Taking up a session that did not end: the journal its copy left beside the data file is
// read at the next start (under the data-file lock, so no live copy is writing it); the
// session applies its changes through the same operations the windows use.
#pragma once

#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "catalog/data/CatalogFile.h"
#include "platform/base/FileSystem.h"

namespace catalog {

struct FoundJournal {
  enum class Kind {
    None,       // no journal
    Unusable,   // of another data file (or of this one before a later save), or damaged at its start
    Changes,    // changes of this data file as it is
  };
  Kind kind = Kind::None;
  std::vector<std::string> changes;  // the stored changes that read whole, in order
  int unreadable = 0;                // changes at its end that could not be read
};

// Reads the journal beside data file `dataFile`.
[[nodiscard]] FoundJournal findJournal(const std::string& dataFile,
                                       platform::FileSystem& fs = platform::FileSystem::host());

// A new record holding a change's stored record (CatalogRecord::storedFields()); null when
// the bytes are no such record, or one without a title.
[[nodiscard]] std::unique_ptr<CatalogRecord> recordFromStored(std::string_view stored);
// The index in `letter` of a record with exactly these stored fields, or -1.
int indexOfStored(const LetterCollection& letter, std::string_view stored);

// Moves an unusable journal aside under a name no session uses
// (".DATA.dat.journal.unread-20261225-221500"); that name, or empty when it stays.
std::string setJournalAside(const std::string& dataFile, platform::FileSystem& fs = platform::FileSystem::host());

// Removes the journal beside data file `dataFile`: what it held is kept elsewhere.
void removeJournal(const std::string& dataFile, platform::FileSystem& fs = platform::FileSystem::host());

// The question asked before the first page when a journal holds changes.
std::string recoveryQuestion(int kept, int unreadable);

}  // namespace catalog
