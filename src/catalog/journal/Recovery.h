// Taking up a session that did not end: the journal its copy left beside the data file is
// read at the next start (under the data-file lock, so no live copy is writing it), and
// its changes are applied to the loaded catalogue, pick lists and colours through the
// same operations the windows use.
#pragma once

#include <span>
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

// Applies `changes` in order: records taken out and filed, pick-list texts added and
// removed, the colours. A record its full letter refuses is kept for the rescue folder.
void replayChanges(std::span<const std::string> changes, CatalogFile& catalog);

// Moves an unusable journal aside under a name no session uses
// (".DATA.dat.journal.unread-20261225-221500"); that name, or empty when it stays.
std::string setJournalAside(const std::string& dataFile, platform::FileSystem& fs = platform::FileSystem::host());

// Removes the journal beside data file `dataFile`: what it held is kept elsewhere.
void removeJournal(const std::string& dataFile, platform::FileSystem& fs = platform::FileSystem::host());

// The question asked before the first page when a journal holds changes.
std::string recoveryQuestion(int kept, int unreadable);

}  // namespace catalog
