// The record the details window shows and its way back into the catalogue, without the
// window: while the window is open the shown record is in no letter and this session owns
// it, with a copy of its texts as they were shown (the backup) that Cancel puts back. Stepping
// files the shown record under its (possibly new) title and takes the next one out; every
// way of leaving files the record, its backup, or drops a new one. A record is never lost
// silently: one that cannot be filed because its letter is full stays shown, and says so.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/data/CatalogFile.h"
#include "catalog/details/DetailsView.h"
#include "catalog/details/RecordForm.h"
#include "catalog/details/SearchState.h"
#include "catalog/session/CatalogSession.h"

namespace catalog {

// What the window shows after an operation.
enum class Shown {
  Unchanged,  // the controls keep their texts
  Record,     // the session's record (formToShow)
  BlankTitle, // an empty record, with the focus in the title
  Match,      // a search match: the record, then the match selected
};

// How an attempt to leave the window ended.
enum class Leaving {
  Closed,
  StaysOpen,       // the window stays with its texts (a question answered No, a full letter)
  ShowsRecord,     // stays, showing the session's record again
  FixYear,         // stays; the published year needs the focus
};

enum class StepDirection { Previous, Next };

// Where the details search found its text: field, first character and length.
struct SearchMatch {
  int field = -1;
  int start = 0;
  int length = 0;
};

class DetailsSession {
 public:
  // `record` was just taken out of position `index` of the open catalogue's current letter;
  // null opens a new record (`index` is then where it would stand).
  DetailsSession(CatalogSession& open, int index, std::unique_ptr<CatalogRecord> record, DetailsView& view);
  // A record still held (the window ended without OK or Cancel) is given back as Cancel
  // gives it back; one that no letter takes then is kept for the rescue folder (one without
  // a title is not). Every way out makes the letter current that was current at construction.
  ~DetailsSession();
  DetailsSession(const DetailsSession&) = delete;
  DetailsSession& operator=(const DetailsSession&) = delete;

  // The texts to show for the session's record; they become the stored texts the
  // form's unchanged fields fall back to.
  const RecordForm& formToShow();

  // OK: files the record. An empty title asks first (Yes drops the record and closes); a
  // changed year with a character other than a digit keeps the window open and says so.
  [[nodiscard]] Leaving commit(const RecordForm& form);
  // Cancel, Escape, closing: files the record as it was shown, or drops a new one.
  [[nodiscard]] Leaving cancel();
  // The program is ending: files the record as OK would but never asks and never stays; a
  // record that cannot be filed (empty title, full letter) is filed as it was shown.
  void finishForProgramEnd(const RecordForm& form);

  // New: files the record and starts an empty one.
  [[nodiscard]] Shown newRecord(const RecordForm& form);
  // PgUp, PgDn: files the record and shows the one before or after it in the whole
  // catalogue (the same one again at either end).
  [[nodiscard]] Shown step(const RecordForm& form, StepDirection direction);
  // Delete (after the user confirmed it): the shown record is replaced by an empty one;
  // Cancel still brings it back.
  [[nodiscard]] Shown deleteShown();
  // Copy Record: keeps a copy of the stored form in the catalogue for later pastes;
  // false (and nothing copied) for an empty title.
  bool copyRecord(const RecordForm& form);
  // True when there is a copied record to paste.
  bool canPaste() const;
  // Paste Record (after the user confirmed it): the shown record becomes a copy of it.
  [[nodiscard]] Shown pasteRecord();
  // Search: files the record so it is searched too, then shows the next record holding the
  // search state's text in `scope` (match()) or, with none up to 'Z', the record again.
  [[nodiscard]] Shown search(const RecordForm& form, SearchScope scope);
  // The last match search() showed.
  const SearchMatch& match() const { return match_; }

  const CatalogRecord* record() const { return record_.get(); }
  const CatalogRecord* backup() const { return backup_.get(); }
  bool isNew() const { return isNew_; }
  int recordIndex() const { return recordIndex_; }

 private:
  // Reads the form into the record (making one when there is none) after adding the
  // drop-down values to the pick lists; false when the title is empty.
  bool storeRecord(const RecordForm& form);
  // Adds the drop-down values the pick lists lack; the kinds whose full list refused one.
  std::vector<ListKind> mergePickValues(const RecordForm& form);
  // How the user leaves the shown record: with it (its title is not empty), without it
  // (empty, and the user agreed to throw it away), or not at all (No, or the window ended
  // while the question was open).
  enum class Leave { WithRecord, WithoutRecord, Stay };
  [[nodiscard]] Leave leaveRecord(const RecordForm& form);
  // leaveRecord for stepping and searching: a record thrown away gives way to the
  // catalogue's first record; false when there is nothing to go on with.
  [[nodiscard]] bool leaveForFiling(const RecordForm& form);
  // The window is left: the opening letter becomes current again.
  void finish();
  // Files the record and makes its letter current; false when its letter is full (the
  // record then stays with the session and the user is told).
  bool refileRecord();
  // After an empty title was accepted: the record is dropped and the catalogue's first
  // record taken out instead; false when the catalogue is empty.
  bool replaceByFirstRecord();
  // Takes record `index` of the current letter out and shows it.
  void takeOut(int index);
  void makeBackup();
  // The record as it was shown, for Cancel: the record's own object with the backup's
  // texts put back, so it returns to its very place among equal titles; null for a new one.
  std::unique_ptr<CatalogRecord> recordAsShown();
  // Files `record`; a record its letter refuses comes back to the session as the shown one.
  [[nodiscard]] bool fileOrKeep(std::unique_ptr<CatalogRecord> record);

  CatalogSession& open_;
  CatalogFile& catalog_;
  DetailsView& view_;
  std::unique_ptr<CatalogRecord> record_;
  std::unique_ptr<CatalogRecord> backup_;
  // The record's own object after Delete or Paste replaced it on show, until it is left.
  std::unique_ptr<CatalogRecord> replaced_;
  int recordIndex_;
  bool isNew_ = false;
  bool finished_ = false;
  char openingLetter_;
  RecordForm shown_;
  SearchMatch match_;
};

}  // namespace catalog
