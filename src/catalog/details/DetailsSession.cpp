#include "catalog/details/DetailsSession.h"

#include "catalog/data/Ordering.h"
#include "catalog/details/DetailsMessages.h"

namespace catalog {

DetailsSession::DetailsSession(CatalogSession& open, int index, std::unique_ptr<CatalogRecord> record,
                               DetailsView& view)
    : open_(open),
      catalog_(open.catalog()),
      view_(view),
      record_(std::move(record)),
      recordIndex_(index),
      openingLetter_(catalog_.currentLetter()) {
  if (record_) {
    makeBackup();
  } else {
    record_ = catalog_.newRecord();
    isNew_ = true;
  }
}

DetailsSession::~DetailsSession() {
  if (!finished_) (void)cancel();
  // Still held: its letter refused it on the way out, or it has no title to be filed by.
  open_.keepForRescue(std::move(record_));
  // The record a Delete or Paste replaced on show leaves with the window.
  open_.discardRecord(std::move(replaced_));
  catalog_.setLetter(openingLetter_);
}

void DetailsSession::finish() {
  finished_ = true;
  catalog_.setLetter(openingLetter_);
}

const RecordForm& DetailsSession::formToShow() {
  shown_ = formOf(record_.get());
  return shown_;
}

bool DetailsSession::storeRecord(const RecordForm& form) {
  const std::vector<ListKind> refused = mergePickValues(form);
  if (!record_) {
    // The texts on show have no record behind them (the catalogue ran out of records
    // while stepping): they become a new one rather than being thrown away.
    record_ = catalog_.newRecord();
    isNew_ = true;
  }
  storeForm(form, *record_);
  // Told once the record holds the form, so that whatever happens while the notice is up
  // (the program ending) finds the session in order.
  for (const ListKind kind : refused) view_.notify(listFullNotice(kind));
  return !record_->title().empty();
}

std::vector<ListKind> DetailsSession::mergePickValues(const RecordForm& form) {
  std::vector<ListKind> refused;
  for (const ListKind kind : kListKinds) {
    const std::string& text = form[fieldOfList(kind)];
    if (text.empty() || open_.lists().list(kind).items.contains(text)) continue;
    if (open_.addPickValue(kind, text)) view_.pickValueAdded(kind, text);
    else refused.push_back(kind);
  }
  return refused;
}

DetailsSession::Leave DetailsSession::leaveRecord(const RecordForm& form) {
  if (finished_) return Leave::Stay;
  const bool titled = storeRecord(form);
  if (finished_) return Leave::Stay;
  if (titled) return Leave::WithRecord;
  const bool throwAway = view_.ask(emptyTitleQuestion());
  return throwAway && !finished_ ? Leave::WithoutRecord : Leave::Stay;
}

bool DetailsSession::leaveForFiling(const RecordForm& form) {
  switch (leaveRecord(form)) {
    case Leave::Stay:
      return false;
    case Leave::WithoutRecord:
      return replaceByFirstRecord();
    case Leave::WithRecord:
      return true;
  }
  return false;
}

bool DetailsSession::fileOrKeep(std::unique_ptr<CatalogRecord> record) {
  std::unique_ptr<CatalogRecord> refused = open_.fileRecord(std::move(record));
  if (!refused) return true;
  const char letter = letterOf(*refused);
  record_ = std::move(refused);
  view_.notify(letterFullNotice(letter));
  return false;
}

bool DetailsSession::refileRecord() {
  CatalogRecord* filed = record_.get();
  const char letter = letterOf(*filed);
  if (!fileOrKeep(std::move(record_))) return false;
  isNew_ = false;
  catalog_.setLetter(letter);
  recordIndex_ = catalog_.indexOf(filed);
  return true;
}

bool DetailsSession::replaceByFirstRecord() {
  open_.discardRecord(std::move(record_));
  if (catalog_.firstRecord() == nullptr) {
    recordIndex_ = -1;
    return false;
  }
  recordIndex_ = 0;
  // The backup follows: Cancel must give back this record, not the one thrown away.
  takeOut(recordIndex_);
  return true;
}

void DetailsSession::takeOut(int index) {
  record_ = open_.takeRecord(index);
  isNew_ = false;
  makeBackup();
}

void DetailsSession::makeBackup() {
  backup_ = catalog_.copyOf(*record_);
  open_.discardRecord(std::move(replaced_));
}

Leaving DetailsSession::commit(const RecordForm& form) {
  switch (leaveRecord(form)) {
    case Leave::Stay:
      return Leaving::StaysOpen;
    case Leave::WithoutRecord:
      open_.discardRecord(std::move(record_));
      finish();
      return Leaving::Closed;
    case Leave::WithRecord:
      break;
  }
  // Only what the user typed is checked: a stored year kept as it is never blocks OK.
  const std::string& year = form[RecordField::published];
  if (year != shown_[RecordField::published] && !isYear(year)) {
    view_.notify(invalidYearNotice());
    return Leaving::FixYear;
  }
  if (!fileOrKeep(std::move(record_))) return Leaving::StaysOpen;
  finish();
  return Leaving::Closed;
}

std::unique_ptr<CatalogRecord> DetailsSession::recordAsShown() {
  std::unique_ptr<CatalogRecord> own = isNew_ ? std::move(replaced_) : std::move(record_);
  if (!backup_) return own;
  if (!own) return std::move(backup_);
  storeForm(formOf(backup_.get()), *own);
  backup_.reset();
  return own;
}

Leaving DetailsSession::cancel() {
  if (finished_) return Leaving::Closed;
  std::unique_ptr<CatalogRecord> shown = recordAsShown();
  open_.discardRecord(std::move(record_));
  if (shown && !fileOrKeep(std::move(shown))) {
    if (finished_) return Leaving::Closed;  // the program ended while the notice was up
    isNew_ = false;
    makeBackup();
    return Leaving::ShowsRecord;
  }
  finish();
  return Leaving::Closed;
}

void DetailsSession::finishForProgramEnd(const RecordForm& form) {
  if (finished_) return;
  finish();
  if (storeRecord(form)) {
    std::unique_ptr<CatalogRecord> refused = open_.fileRecord(std::move(record_));
    if (!refused) return;
    // The edit goes to the rescue file; the record as it was shown stays in its letter.
    view_.notify(letterFullNotice(letterOf(*refused)));
    open_.keepForRescue(std::move(refused));
  }
  if (std::unique_ptr<CatalogRecord> shown = recordAsShown()) {
    if (std::unique_ptr<CatalogRecord> refused = open_.fileRecord(std::move(shown))) {
      view_.notify(letterFullNotice(letterOf(*refused)));
      open_.keepForRescue(std::move(refused));
    }
  }
}

Shown DetailsSession::newRecord(const RecordForm& form) {
  switch (leaveRecord(form)) {
    case Leave::Stay:
      return Shown::Unchanged;
    case Leave::WithoutRecord:
      open_.discardRecord(std::move(record_));
      break;
    case Leave::WithRecord:
      if (!refileRecord()) return Shown::Unchanged;
      break;
  }
  record_ = catalog_.newRecord();
  isNew_ = true;
  backup_.reset();
  open_.discardRecord(std::move(replaced_));
  return Shown::BlankTitle;
}

Shown DetailsSession::step(const RecordForm& form, StepDirection direction) {
  if (!leaveForFiling(form) || !refileRecord()) return Shown::Unchanged;
  recordIndex_ = direction == StepDirection::Previous ? catalog_.previousIndex(recordIndex_)
                                                      : catalog_.nextIndex(recordIndex_);
  takeOut(recordIndex_);
  return Shown::Record;
}

Shown DetailsSession::deleteShown() {
  if (finished_) return Shown::Unchanged;
  if (!isNew_) replaced_ = std::move(record_);
  record_ = catalog_.newRecord();
  isNew_ = true;
  return Shown::BlankTitle;
}

bool DetailsSession::copyRecord(const RecordForm& form) {
  if (finished_ || !storeRecord(form) || finished_) return false;
  open_.copyRecord(*record_);
  return true;
}

bool DetailsSession::canPaste() const { return catalog_.copiedRecord() != nullptr; }

Shown DetailsSession::pasteRecord() {
  if (finished_ || !canPaste()) return Shown::Unchanged;
  if (!isNew_) replaced_ = std::move(record_);
  record_ = catalog_.copyOf(*catalog_.copiedRecord());
  isNew_ = true;
  return Shown::Record;
}

Shown DetailsSession::search(const RecordForm& form, SearchScope scope) {
  SearchState& s = open_.search();
  if (finished_) return Shown::Unchanged;
  if (s.text.empty()) {
    view_.notify(noSearchTextNotice());
    return Shown::Unchanged;
  }
  // Filed again first, so that the shown record is searched too.
  if (!leaveForFiling(form) || !refileRecord()) return Shown::Unchanged;
  const char refiledLetter = catalog_.currentLetter();
  if (!findNext(s, catalog_, scope)) {
    catalog_.setLetter(refiledLetter);
    resetSearch(s);
    // The backup stays the one made when this record was first shown.
    record_ = open_.takeRecord(recordIndex_);
    isNew_ = false;
    view_.notify(searchEndNotice());
    return Shown::Record;
  }
  s.letter = catalog_.currentLetter();
  recordIndex_ = s.recIndex;
  takeOut(recordIndex_);
  match_ = {s.fieldIndex, s.charPos, static_cast<int>(s.text.size())};
  ++s.charPos;
  return Shown::Match;
}

}  // namespace catalog
