#include "catalog/details/DetailsSession.h"

#include "catalog/data/Ordering.h"
#include "catalog/details/DetailsMessages.h"
#include "catalog/lists/PickLists.h"

namespace catalog {

DetailsSession::DetailsSession(CatalogFile& catalog, int index, std::unique_ptr<CatalogRecord> record,
                               DetailsView& view)
    : catalog_(catalog),
      view_(view),
      record_(std::move(record)),
      recordIndex_(index),
      openingLetter_(catalog.currentLetter()) {
  if (record_) {
    makeBackup();
  } else {
    record_ = std::make_unique<CatalogRecord>();
    isNew_ = true;
  }
}

DetailsSession::~DetailsSession() {
  if (!finished_) (void)cancel();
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
  mergePickValues(form);
  if (!record_) {
    // The texts on show have no record behind them (the catalogue ran out of records
    // while stepping): they become a new one rather than being thrown away.
    record_ = std::make_unique<CatalogRecord>();
    isNew_ = true;
  }
  storeForm(form, *record_);
  return !record_->title().empty();
}

void DetailsSession::mergePickValues(const RecordForm& form) {
  for (const ListKind kind : kListKinds) {
    const std::string& text = form[fieldOfList(kind)];
    if (text.empty() || pickList(kind).items.contains(text)) continue;
    if (addPickValue(kind, text)) view_.pickValueAdded(kind, text);
    else view_.notify(listFullNotice(kind));
  }
}

bool DetailsSession::fileOrKeep(std::unique_ptr<CatalogRecord> record) {
  std::unique_ptr<CatalogRecord> refused = catalog_.addRecord(std::move(record));
  if (!refused) return true;
  view_.notify(letterFullNotice(letterOf(*refused)));
  record_ = std::move(refused);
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
  record_.reset();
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
  record_ = catalog_.takeRecord(index);
  isNew_ = false;
  makeBackup();
}

void DetailsSession::makeBackup() {
  backup_ = record_->copy();
  replaced_.reset();
}

Leaving DetailsSession::commit(const RecordForm& form) {
  if (!storeRecord(form)) {
    if (!view_.ask(emptyTitleQuestion())) return Leaving::StaysOpen;
    record_.reset();
    finish();
    return Leaving::Closed;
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
  std::unique_ptr<CatalogRecord> shown = recordAsShown();
  record_.reset();
  if (shown && !fileOrKeep(std::move(shown))) {
    isNew_ = false;
    makeBackup();
    return Leaving::ShowsRecord;
  }
  finish();
  return Leaving::Closed;
}

void DetailsSession::finishForProgramEnd(const RecordForm& form) {
  finish();
  if (storeRecord(form)) {
    std::unique_ptr<CatalogRecord> refused = catalog_.addRecord(std::move(record_));
    if (!refused) return;
    view_.notify(letterFullNotice(letterOf(*refused)));
    record_ = std::move(refused);
  }
  if (std::unique_ptr<CatalogRecord> shown = recordAsShown()) {
    if (std::unique_ptr<CatalogRecord> refused = catalog_.addRecord(std::move(shown)))
      view_.notify(letterFullNotice(letterOf(*refused)));
  }
}

Shown DetailsSession::newRecord(const RecordForm& form) {
  if (!storeRecord(form)) {
    if (!view_.ask(emptyTitleQuestion())) return Shown::Unchanged;
    record_.reset();
  } else if (!refileRecord()) {
    return Shown::Unchanged;
  }
  record_ = std::make_unique<CatalogRecord>();
  isNew_ = true;
  backup_.reset();
  replaced_.reset();
  return Shown::BlankTitle;
}

Shown DetailsSession::step(const RecordForm& form, StepDirection direction) {
  if (!storeRecord(form)) {
    if (!view_.ask(emptyTitleQuestion())) return Shown::Unchanged;
    if (!replaceByFirstRecord()) return Shown::Unchanged;
  }
  if (!refileRecord()) return Shown::Unchanged;
  recordIndex_ = direction == StepDirection::Previous ? catalog_.previousIndex(recordIndex_)
                                                      : catalog_.nextIndex(recordIndex_);
  takeOut(recordIndex_);
  return Shown::Record;
}

Shown DetailsSession::deleteShown() {
  if (!isNew_) replaced_ = std::move(record_);
  record_ = std::make_unique<CatalogRecord>();
  isNew_ = true;
  return Shown::BlankTitle;
}

bool DetailsSession::copyRecord(const RecordForm& form) {
  if (!storeRecord(form)) return false;
  catalog_.setCopiedRecord(record_->copy());
  return true;
}

bool DetailsSession::canPaste() const { return catalog_.copiedRecord() != nullptr; }

Shown DetailsSession::pasteRecord() {
  if (!canPaste()) return Shown::Unchanged;
  if (!isNew_) replaced_ = std::move(record_);
  record_ = catalog_.copiedRecord()->copy();
  isNew_ = true;
  return Shown::Record;
}

Shown DetailsSession::search(const RecordForm& form, SearchScope scope) {
  SearchState& s = searchState();
  if (s.text.empty()) {
    view_.notify(noSearchTextNotice());
    return Shown::Unchanged;
  }
  if (!storeRecord(form)) {
    if (!view_.ask(emptyTitleQuestion())) return Shown::Unchanged;
    if (!replaceByFirstRecord()) return Shown::Unchanged;
  }
  // Filed again first, so that the shown record is searched too.
  if (!refileRecord()) return Shown::Unchanged;
  const char refiledLetter = catalog_.currentLetter();
  if (!findNext(catalog_, scope)) {
    catalog_.setLetter(refiledLetter);
    resetSearch();
    view_.notify(searchEndNotice());
    // The backup stays the one made when this record was first shown.
    record_ = catalog_.takeRecord(recordIndex_);
    isNew_ = false;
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
