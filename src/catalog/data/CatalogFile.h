// The open catalogue: 26 letter collections 'A' to 'Z', the current letter, the data
// file's name, the order its records are filed in, the fields chosen for printing and the
// record held for pasting; walking, find and re-filing operations, and loading and saving
// the data file. Messages for the user go to the NoticeSink the
// catalogue was given, in the order they arise; nothing here throws or blocks on a window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/data/CatalogRecord.h"
#include "catalog/data/LetterCollection.h"
#include "catalog/data/Ordering.h"
#include "catalog/data/PrintFieldSet.h"
#include "platform/base/AsciiCase.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Notice.h"

namespace catalog {

// Sorted: every letter in the catalogue's order. Unsorted: insertion order (not used by
// the program, kept so a file of that kind can be read and written).
enum class Sorting { Sorted, Unsorted };

// 0 usable, 1 a load is in progress or failed, 2 a save is in progress or failed.
enum class FileStatus : std::uint8_t { Usable = 0, LoadFailed = 1, SaveFailed = 2 };

// Hears of every record the catalogue files or takes out of a letter through addRecord(),
// mergeRecords() and takeRecord(), the ways the windows change which records it holds.
class CatalogObserver {
 public:
  virtual ~CatalogObserver() = default;
  virtual void recordFiled(const CatalogRecord& record) = 0;
  virtual void recordTaken(const CatalogRecord& record) = 0;
};

class CatalogFile {
 public:
  // An empty, usable catalogue on data file `fileName` (by default "DATA.dat" in the
  // current directory) with 'A' current, ordered by title with `caseMode`.
  explicit CatalogFile(platform::NoticeSink& notices, Sorting sorting = Sorting::Sorted,
                       platform::CaseMode caseMode = platform::CaseMode::Insensitive,
                       platform::FileSystem& fs = platform::FileSystem::host(),
                       const std::string& fileName = defaultFileName());
  ~CatalogFile();
  CatalogFile(const CatalogFile&) = delete;
  CatalogFile& operator=(const CatalogFile&) = delete;

  // Destroys every record of the 26 letters (the copied record stays).
  void destroy();
  // Files `record` under letterOf(record): in sorted position, or at `index` when
  // unsorted. Returns null when filed, or when destroyed for a null or empty title; gives
  // the record back untouched when its letter already holds 16380 records.
  [[nodiscard]] std::unique_ptr<CatalogRecord> addRecord(std::unique_ptr<CatalogRecord> record, int index = 0);
  // Files many titled records of letter `letter`, already in the catalogue's order, as
  // addRecord() one by one would but in one pass (sorted catalogues); the caller has
  // checked that they fit.
  void mergeRecords(char letter, std::vector<std::unique_ptr<CatalogRecord>> records);
  // True when the record exists and has a title.
  static bool isValidRecord(const CatalogRecord* record);
  // "DATA.dat".
  static std::string defaultFileName();

  // Writes the whole catalogue to fileName(), keeping the previous file as its backup
  // (a backup is left alone when the last load found it beside a file it could not read:
  // it may hold the only good copy); leaves the files untouched and status() SaveFailed on any failure.
  // A save that could not make its backup still counts as done; the user is told.
  void save();
  // Reads fileName() into the 26 letters (what they held is destroyed first); status()
  // Usable when the catalogue can be used, LoadFailed when nothing could be loaded.
  void load();
  // True when dropping the catalogue from memory loses nothing: it holds no record, or
  // its data file already holds exactly what a save would write.
  bool isSafeToDrop();
  // Switches to data file `name`; falls back to the previous file when it cannot be read.
  void loadFrom(const std::string& name);
  // After a failed load: 26 empty letters and status() Usable, fileName() kept. A file
  // that could not be read is kept aside before the first save replaces it.
  void startEmpty();

  // findText within one field.
  [[nodiscard]] bool findInField(std::string_view text, int field, int& recIndex, int& charPos);
  // findText over every field the records hold.
  [[nodiscard]] bool findInAllFields(std::string_view text, int& recIndex, int& fieldIndex, int& charPos);
  // Searches forward from (recIndex, fieldIndex, charPos) of the current letter to 'Z'
  // for `text` ignoring ASCII case; on a find the letter is current and the position is
  // the match's, otherwise 'Z' is current and the position is (0, firstField, 0).
  [[nodiscard]] bool findText(std::string_view text, int firstField, int lastField, int& recIndex,
                              int& fieldIndex, int& charPos);
  // The first record of the letter of `text`'s first byte whose field `field` starts
  // with `text` (ASCII case ignored): that letter becomes current and `index` its
  // position. On a miss the current letter is unchanged.
  [[nodiscard]] bool findPrefix(std::string_view text, int field, int& index);

  // The position after `i`, moving on to the next letter that has records (index 0);
  // `i` itself when there is none.
  int nextIndex(int i);
  // The position before `i`, moving back to the last record of the nearest earlier
  // letter that has records; `i` itself when there is none.
  int previousIndex(int i);
  // No record lies before position `i` of the current letter in the whole catalogue.
  bool atFirst(int i) const;
  // No record lies after position `i` of the current letter in the whole catalogue.
  bool atLast(int i) const;

  // Index of that very record object within the letter it files under, or -1.
  int indexOf(const CatalogRecord* record) const;
  char currentLetter() const { return currentLetter_; }
  // Makes 'A'..'Z' current; anything else is ignored.
  void setLetter(char letter);
  // Makes letterOf(record) current; the index there of the first record that compares
  // equal to it, or -1 (also for a null record or an empty title).
  int locate(const CatalogRecord* record);
  // Sets the key range to first..last and re-orders every letter by it (sorted only).
  void resort(int first, int last);
  // The first record of the first letter that has records (that letter becomes
  // current), or null with 'Z' current when the catalogue is empty.
  CatalogRecord* firstRecord();

  // The order records are filed in; a load takes the key range its file stores.
  const OrderingSettings& ordering() const { return ordering_; }
  void setKeyRange(int first, int last);
  void setSerialTieBreak(SerialTieBreak tieBreak) { ordering_.serialTieBreak = tieBreak; }
  // The fields the print commands chose (all until one did).
  void setPrintFieldSet(const PrintFieldSet& set) { printFields_ = set; }
  bool isPrintField(int field) const { return field >= 0 && field < kFieldCount && printFields_.test(field); }

  // The collection of letter 'A'..'Z'.
  LetterCollection& letter(char letter);
  const LetterCollection& letter(char letter) const;
  // All 26 collections, 'A' first.
  const Letters& letters() const { return letters_; }
  LetterCollection& current() { return letter(currentLetter_); }
  const LetterCollection& current() const { return letter(currentLetter_); }
  // Takes record `index` of the current letter out of its collection; the records after
  // it move up by one. The caller gives it back with addRecord().
  [[nodiscard]] std::unique_ptr<CatalogRecord> takeRecord(int index);
  // True when no letter holds a record.
  bool isEmpty() const;
  // The one observer of addRecord() and takeRecord(), or null for none.
  void setObserver(CatalogObserver* observer) { observer_ = observer; }

  FileStatus status() const { return status_; }
  // True when the last load found a data file it could not read (damaged, foreign or
  // unreadable): what the catalogue holds now is not that file's records.
  bool leftFileUnread() const { return unreadFile_; }
  // The data file's full path, spelled as given.
  const std::string& fileName() const { return fileName_; }
  Sorting sorting() const { return sorting_; }

  // The record kept by Copy Record for later pastes; null when none.
  const CatalogRecord* copiedRecord() const { return copiedRecord_.get(); }
  void setCopiedRecord(std::unique_ptr<CatalogRecord> record) { copiedRecord_ = std::move(record); }

 private:
  bool searchLetter(std::string_view text, int firstField, int lastField, int& recIndex, int& fieldIndex,
                    int& charPos) const;
  // Copies the unread file aside; the copy's name (empty when there was no file), or
  // nothing when it could not be kept.
  std::optional<std::string> keepUnreadFileAside();
  void resetLetters();

  platform::NoticeSink* notices_;
  platform::FileSystem* fs_;
  CatalogObserver* observer_ = nullptr;
  Sorting sorting_;
  OrderingSettings ordering_;
  PrintFieldSet printFields_ = PrintFieldSet().set();
  FileStatus status_ = FileStatus::Usable;
  std::string fileName_;
  char currentLetter_ = 'A';
  Letters letters_;
  std::unique_ptr<CatalogRecord> copiedRecord_;
  // The file at fileName_ exists but could not be read: keep its bytes before replacing it.
  bool unreadFile_ = false;
  // The last load could not read the file while a backup was there: that backup may hold
  // the only good copy of the records, so saves leave it alone.
  bool keepOldBackup_ = false;
};

// The warning shown when a record cannot be filed because `letter` already holds
// 16380 records; the record itself stays with the caller.
platform::Notice letterFullNotice(char letter);

}  // namespace catalog
