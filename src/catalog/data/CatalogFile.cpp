/*
 * Keeps the catalogue's records in 26 letter collections and moves them to and from the data file.
 * A record index counts within a letter, so the walking methods return an index and change
 * currentLetter_ together. load decodes the file and leaves in unreadFile_ and keepOldBackup_ what
 * the next save has to protect. Both load and save set a failure status first and replace it with
 * Usable once the outcome allows it.
 */
#include "catalog/data/CatalogFile.h"

#include <algorithm>
#include <cassert>

#include "catalog/data/DataFile.h"
#include "platform/base/SafeSave.h"
#include "platform/base/NotRegularFileText.h"
#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

constexpr const char* kCorruptedText = "Data file corrupted or in the wrong format!\rFile not loaded.";

using platform::Notice;
using platform::NoticeIcon;
using platform::NoticeOwner;

const Notice kCannotOpen{"Cannot open the data file!\rA new file will be created.", "WARNING",
                         NoticeIcon::Information, NoticeOwner::None};
const Notice kCorruptedWarning{kCorruptedText, "WARNING", NoticeIcon::Information, NoticeOwner::None};
const Notice kCorruptedError{kCorruptedText, "ERROR", NoticeIcon::Exclamation, NoticeOwner::MainWindow};
const Notice kSaveError{"Error Saving data to a file", "ERROR", NoticeIcon::Exclamation, NoticeOwner::MainWindow};

Notice foreignCreatorNotice(const std::string& creator) {
  return {"You are trying to open a data file created by " + creator + ". A new file (with the same name) is created.",
          "ERROR", NoticeIcon::Exclamation, NoticeOwner::MainWindow};
}

// Paths are UTF-8 on the host; the user's messages are Windows-1252 texts.
Notice keptAsideNotice(const std::string& path, const std::string& asideName) {
  return {"The data file " + platform::fromUtf8(path) + " could not be read.\rIts contents have been kept in " +
              platform::fromUtf8(asideName) + ".",
          "INFORMATION", NoticeIcon::Information, NoticeOwner::MainWindow};
}

Notice backupNotMadeNotice(const std::string& backupName) {
  const std::string name = platform::fromUtf8(backupName);
  return {"The catalogue has been saved, but its backup " + name +
              " could not be made: the catalogue as it was before this save is not kept.\rCheck that " + name +
              " is a file that can be replaced.",
          "WARNING", NoticeIcon::Exclamation, NoticeOwner::MainWindow};
}

// 'A' gives 0 and 'Z' gives 25; the caller has to make sure that the letter is in that range.
int letterIndex(char letter) { return letter - 'A'; }
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

CatalogFile::CatalogFile(platform::NoticeSink& notices, Sorting sorting, platform::CaseMode caseMode,
                         platform::FileSystem& fs, const std::string& fileName)
    : notices_(&notices), fs_(&fs), sorting_(sorting), fileName_(platform::absolutePath(fileName)) {
  ordering_.caseMode = caseMode;
}

CatalogFile::~CatalogFile() = default;

void CatalogFile::destroy() {
  for (LetterCollection& l : letters_) l.clear();
}

void CatalogFile::resetLetters() {
  for (LetterCollection& l : letters_) l = LetterCollection();
}

std::unique_ptr<CatalogRecord> CatalogFile::addRecord(std::unique_ptr<CatalogRecord> record, int index) {
  // An invalid record is destroyed on return, and the null result looks the same as success, so a
  // caller that must tell them apart checks isValidRecord() first.
  if (!isValidRecord(record.get())) return nullptr;
  // Numbered before it is inserted, since the ordering used to find its place includes a serial
  // tie-break setting.
  serials_.number(*record);
  LetterCollection& to = letter(letterOf(*record));
  // The pointer is taken before the move empties `record`; the observer hears of the record only
  // once its letter has accepted it.
  const CatalogRecord* filed = record.get();
  std::unique_ptr<CatalogRecord> refused = sorting_ == Sorting::Sorted ? to.insertSorted(std::move(record), ordering_)
                                                                        : to.insertAt(index, std::move(record));
  if (!refused && observer_) observer_->recordFiled(*filed);
  return refused;
}

void CatalogFile::mergeRecords(char letter, std::vector<std::unique_ptr<CatalogRecord>> records) {
  // The observer is told first because the move below hands the records over. Each entry must be
  // non-null.
  if (observer_)
    for (const std::unique_ptr<CatalogRecord>& record : records) observer_->recordFiled(*record);
  this->letter(letter).mergeSorted(std::move(records), ordering_);
}

bool CatalogFile::isValidRecord(const CatalogRecord* record) { return record && !record->title().empty(); }

std::string CatalogFile::defaultFileName() { return "DATA.dat"; }

void CatalogFile::load() {
  status_ = FileStatus::LoadFailed;
  // The old records go before the file is read, so a failed load does not bring them back.
  destroy();
  currentLetter_ = 'A';
  unreadFile_ = false;
  // Noted before reading and withdrawn only after a successful decode, so a load that finds no
  // readable file also protects an existing backup.
  keepOldBackup_ = fs_->exists(platform::backupNameOf(platform::savedFileOf(fileName_, *fs_)));

  auto bytes = fs_->viewAll(fileName_);
  if (!bytes && fs_->isSpecialFile(fileName_)) {
    // Nothing can be read from it, and a save must not put a file in its place unseen.
    notices_->notify({platform::notARegularFileText("", fileName_) + "\rFile not loaded.", "ERROR",
                      NoticeIcon::Exclamation, NoticeOwner::MainWindow});
    unreadFile_ = true;
    return;
  }
  if (!bytes) {
    notices_->notify(kCannotOpen);
    // A name that exists but cannot be read must not be replaced by the next save unseen.
    unreadFile_ = fs_->exists(fileName_);
    // A file that is missing or cannot be opened still gives a usable, empty catalogue. Only if
    // the name exists does the next save have something to keep aside.
    resetLetters();
    status_ = FileStatus::Usable;
    return;
  }

  DecodedDataFile decoded = decodeDataFile(std::move(*bytes), sorting_, serials_);
  switch (decoded.error) {
    case LoadError::None:
      letters_ = std::move(decoded.letters);
      // A file without a key range leaves the range set earlier in force.
      if (decoded.hasKeyRange) setKeyRange(decoded.keyFirst, decoded.keyLast);
      keepOldBackup_ = false;
      status_ = FileStatus::Usable;
      return;
    // Ends Usable with empty letters, so loadFrom() stays on this file; the two cases below keep
    // LoadFailed and make it go back.
    case LoadError::ForeignCreator:
      notices_->notify(foreignCreatorNotice(decoded.creator));
      notices_->notify(kCorruptedWarning);
      unreadFile_ = true;
      resetLetters();
      status_ = FileStatus::Usable;
      return;
    case LoadError::CreatorUnreadable:
      notices_->notify(kCorruptedError);
      notices_->notify(kCorruptedWarning);
      unreadFile_ = true;
      return;
    case LoadError::Damaged:
      notices_->notify(kCorruptedWarning);
      unreadFile_ = true;
      return;
  }
}

// unreadFile_ and keepOldBackup_ stay as the load left them, so the next save still protects the
// old file and its backup.
void CatalogFile::startEmpty() {
  resetLetters();
  currentLetter_ = 'A';
  status_ = FileStatus::Usable;
}

// The fallback reads the previous file from disk again. Changes that were not saved before the
// call are gone even when the new file is refused, and status() is then that of the second load.
void CatalogFile::loadFrom(const std::string& name) {
  const std::string previous = fileName_;
  fileName_ = platform::absolutePath(name);
  load();
  if (status_ != FileStatus::Usable) {
    fileName_ = previous;
    load();
  }
}

std::optional<std::string> CatalogFile::keepUnreadFileAside() {
  std::string aside;
  if (fs_->exists(fileName_)) {
    aside = platform::keepAside(fileName_, *fs_);
    if (aside.empty()) return std::nullopt;
  }
  // Cleared only after the copy succeeded or no file was there, so after a failure the next save
  // tries again.
  unreadFile_ = false;
  return aside;
}

void CatalogFile::save() {
  status_ = FileStatus::SaveFailed;
  // Records a filter holds outside the letters would be missing from the file.
  const bool someHidden =
      std::any_of(letters_.begin(), letters_.end(), [](const LetterCollection& l) { return l.heldOutside() > 0; });
  // Stops a debug build; where asserts are compiled out, the test below refuses the save and
  // leaves the file as it is.
  assert(!someHidden && "saving while a filter hides records");
  if (someHidden) {
    notices_->notify(kSaveError);
    return;
  }
  std::string keptAside;
  // This has to come before replaceFile, which puts the new catalogue in the place of the unread
  // bytes. If they cannot be kept, nothing is written.
  if (unreadFile_) {
    const std::optional<std::string> aside = keepUnreadFileAside();
    if (!aside) {
      notices_->notify(kSaveError);
      return;
    }
    keptAside = *aside;
  }
  const OrderingSettings& order = ordering_;
  // A save does not reset keepOldBackup_, so the old backup stays protected through later saves
  // until a load succeeds or finds no backup.
  const platform::Backup backup = keepOldBackup_ ? platform::Backup::KeepExisting : platform::Backup::Keep;
  const platform::SaveResult saved = platform::replaceFile(
      fileName_, backup,
      [&](platform::ByteSink& sink) { return encodeDataFile(sink, letters_, sorting_, order.keyFirst, order.keyLast); },
      *fs_);
  // Told once the catalogue is written: nothing waits for the user before it is safe.
  if (!keptAside.empty()) notices_->notify(keptAsideNotice(fileName_, keptAside));
  // Only Failed returns early and leaves SaveFailed; a save without its backup warns the user and
  // still ends Usable.
  switch (saved) {
    case platform::SaveResult::Failed:
      notices_->notify(kSaveError);
      return;
    case platform::SaveResult::SavedWithoutBackup:
      notices_->notify(backupNotMadeNotice(platform::backupNameOf(platform::savedFileOf(fileName_, *fs_))));
      break;
    case platform::SaveResult::Saved:
      break;
  }
  status_ = FileStatus::Usable;
}

bool CatalogFile::isSafeToDrop() {
  if (isEmpty()) return true;
  const OrderingSettings& order = ordering_;
  platform::MemorySink wanted;
  if (!encodeDataFile(wanted, letters_, sorting_, order.keyFirst, order.keyLast)) return false;
  const auto stored = fs_->readAll(fileName_);
  // Both ends of both ranges are given, so files of different length compare unequal instead of
  // being read past the end. A file that cannot be read counts as not safe.
  return stored && std::equal(stored->begin(), stored->end(), wanted.bytes().begin(), wanted.bytes().end());
}

// With 3 records in 'B', position 1 gives 2. Position 2 moves on: if 'C' is empty and 'D' is not,
// 'D' becomes current and the result is 0. The caller must use the index with the letter that is
// current afterwards.
int CatalogFile::nextIndex(int i) {
  if (i + 1 < current().count()) return i + 1;
  for (char c = currentLetter_ + 1; c <= 'Z'; ++c) {
    if (!letter(c).empty()) {
      setLetter(c);
      return 0;
    }
  }
  return i;
}

int CatalogFile::previousIndex(int i) {
  if (i - 1 >= 0) return i - 1;
  for (char c = currentLetter_ - 1; c >= 'A'; --c) {
    if (!letter(c).empty()) {
      setLetter(c);
      // setLetter has just made `c` current, so this is the last position of the new letter.
      return letter(c).count() - 1;
    }
  }
  return i;
}

bool CatalogFile::atFirst(int i) const {
  if (i > 0) return false;
  for (char c = 'A'; c < currentLetter_; ++c)
    if (!letter(c).empty()) return false;
  return true;
}

bool CatalogFile::atLast(int i) const {
  // In an empty letter count() - 1 is -1, so position 0 passes this test and the later letters
  // decide.
  if (i < current().count() - 1) return false;
  for (char c = currentLetter_ + 1; c <= 'Z'; ++c)
    if (!letter(c).empty()) return false;
  return true;
}

int CatalogFile::indexOf(const CatalogRecord* record) const {
  // Looks under the letter the title calls for, not the current one, so a record that a file
  // stored under another letter gives -1.
  return record ? letter(letterOf(*record)).indexOf(record) : -1;
}

void CatalogFile::setLetter(char c) {
  if (isLetter(c)) currentLetter_ = c;
}

int CatalogFile::locate(const CatalogRecord* record) {
  if (!record) return -1;
  // The letter changes before the title is checked, so an untitled record gives -1 but still moves
  // the current letter; a null record does not.
  setLetter(letterOf(*record));
  if (record->title().empty()) return -1;
  const LetterCollection& l = current();
  for (int i = 0; i < l.count(); ++i)
    if (compareRecords(l.at(i), *record, ordering_) == 0) return i;
  return -1;
}

void CatalogFile::resort(int first, int last) {
  // The range is stored even for an unsorted catalogue, and save() writes it to the file.
  setKeyRange(first, last);
  if (sorting_ != Sorting::Sorted) return;
  // Records stay under the letter they are in: a record filed elsewhere by a foreign
  // file, or one without a title, is re-ordered with the rest rather than moved or lost.
  constexpr int kResortGrowthStep = 5;
  for (LetterCollection& l : letters_) l.resort(kResortGrowthStep, ordering_);
}

CatalogRecord* CatalogFile::firstRecord() {
  for (char c = 'A'; c <= 'Z'; ++c) {
    // The search moves the current letter as it goes, which is why an empty catalogue ends on 'Z'.
    setLetter(c);
    if (!current().empty()) return &current().at(0);
  }
  return nullptr;
}

void CatalogFile::setKeyRange(int first, int last) {
  ordering_.keyFirst = first;
  ordering_.keyLast = last;
}

LetterCollection& CatalogFile::letter(char c) {
  assert(isLetter(c) && "letter outside A..Z");
  return letters_[static_cast<std::size_t>(letterIndex(c))];
}

const LetterCollection& CatalogFile::letter(char c) const {
  assert(isLetter(c) && "letter outside A..Z");
  return letters_[static_cast<std::size_t>(letterIndex(c))];
}

std::unique_ptr<CatalogRecord> CatalogFile::takeRecord(int index) {
  std::unique_ptr<CatalogRecord> taken = current().take(index);
  // Told after the removal, so the observer finds the letter already without the record, which is
  // still alive in `taken`.
  if (taken && observer_) observer_->recordTaken(*taken);
  return taken;
}

bool CatalogFile::isEmpty() const {
  for (const LetterCollection& l : letters_)
    if (!l.empty()) return false;
  return true;
}

// The text promises that the record was kept, so it fits only while the caller holds what
// addRecord() gave back.
platform::Notice letterFullNotice(char letter) {
  return {std::string("The letter ") + letter + " already holds " + std::to_string(LetterCollection::kMaxCount) +
              " records, the most one letter can hold.\r" +
              "The record was not filed; it has been kept.",
          "WARNING", NoticeIcon::Exclamation, NoticeOwner::MainWindow};
}

}  // namespace catalog
