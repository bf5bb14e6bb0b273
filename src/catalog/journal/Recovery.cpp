/*
 * Finds the journal left beside a data file, hands out the part of it that can be used, and
 * afterwards sets the file aside or removes it. findJournal compares the journal's key with one
 * made from the data file at that moment, so it has to run before anything saves that file. The
 * changes are returned still encoded, each one already known to decode. For replaying them, the
 * record functions turn stored fields into a new record or into a place in a letter.
 */
#include "catalog/journal/Recovery.h"

#include <optional>

#include "catalog/journal/CatalogChange.h"
#include "catalog/journal/SessionJournal.h"
#include "platform/base/JournalFile.h"
#include "platform/base/SafeSave.h"

namespace catalog {
namespace {

// The texts of a record's stored fields, or nothing when they are not well formed.
std::optional<std::vector<std::string_view>> fieldsOf(std::string_view stored) {
  // The views point into `stored`, so its bytes must outlive the result.
  std::vector<std::string_view> fields;
  while (!stored.empty()) {
    if (stored.size() < 2) return std::nullopt;
    // The length is two bytes, low byte first: 44 and 1 mean 44 + 256 = 300. The casts keep bytes
    // above 127 from turning negative where char is signed.
    const std::size_t length = static_cast<unsigned char>(stored[0]) | static_cast<unsigned char>(stored[1]) << 8;
    if (stored.size() - 2 < length) return std::nullopt;
    fields.push_back(stored.substr(2, length));
    stored.remove_prefix(2 + length);
  }
  return fields;
}

}  // namespace

FoundJournal findJournal(const std::string& dataFile, platform::FileSystem& fs) {
  FoundJournal found;
  const platform::JournalContents journal = platform::readJournal(journalFileOf(dataFile), fs);
  if (journal.error == platform::JournalReadError::Missing) return found;
  // A differing key is treated like damage, because the changes were counted from another state of
  // the data file.
  if (journal.error != platform::JournalReadError::None || journal.key != journalKeyOf(dataFile)) {
    found.kind = FoundJournal::Kind::Unusable;
    return found;
  }
  found.kind = FoundJournal::Kind::Changes;
  found.unreadable = journal.unreadable;
  for (std::size_t i = 0; i < journal.frames.size(); ++i) {
    // A whole frame that is no change of ours ends what can be used, like a damaged one.
    if (!decodeChange(journal.frames[i])) {
      // Counts the bad frame and all after it, even those that would decode, since later changes
      // build on earlier ones. With 5 frames and frame 2 bad, two are kept and 3 are added here.
      found.unreadable += static_cast<int>(journal.frames.size() - i);
      break;
    }
    found.changes.push_back(journal.frames[i]);
  }
  return found;
}

std::unique_ptr<CatalogRecord> recordFromStored(std::string_view stored) {
  const std::optional<std::vector<std::string_view>> fields = fieldsOf(stored);
  // Empty input parses as no fields at all, so that is tested before front() is used. The first
  // field is the title.
  if (!fields || fields->empty() || fields->front().empty()) return nullptr;
  return CatalogRecord::withFields(*fields);
}

int indexOfStored(const LetterCollection& letter, std::string_view stored) {
  for (int i = 0; i < letter.count(); ++i)
    if (letter.at(i).storedFields() == stored) return i;
  return -1;
}

std::string setJournalAside(const std::string& dataFile, platform::FileSystem& fs) {
  const std::string journal = journalFileOf(dataFile);
  const std::string aside = platform::keepAside(journal, fs);
  // Removed only when keepAside returned a name; otherwise the journal stays where it was.
  if (!aside.empty()) fs.remove(journal);
  return aside;
}

void removeJournal(const std::string& dataFile, platform::FileSystem& fs) {
  const std::string journal = journalFileOf(dataFile);
  fs.remove(journal);
  // A removal is a change to the directory. Without this sync a power cut could bring the journal
  // back.
  fs.syncDirectory(platform::directoryOf(journal));
}

std::string recoveryQuestion(int kept, int unreadable) {
  std::string text = "The last session on this catalogue ended without saving. " + std::to_string(kept) +
                     (kept == 1 ? " change was kept." : " changes were kept.");
  if (unreadable > 0)
    text += " " + std::to_string(unreadable) + (unreadable == 1 ? " change" : " changes") +
            " at its end could not be read.";
  return text + "\rApply them now?";
}

}  // namespace catalog
