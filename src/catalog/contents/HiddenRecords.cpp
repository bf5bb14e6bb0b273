#include "catalog/contents/HiddenRecords.h"

#include <climits>

namespace catalog {

namespace {

// A hidden collection is never saved, so it may hold more records than a letter can.
std::unique_ptr<LetterCollection> unlimitedCollection() { return std::make_unique<LetterCollection>(1, 1, INT_MAX); }

}  // namespace

void HiddenRecords::hideFiltered(CatalogFile& catalog, const Filter& passes, platform::NoticeSink& notices) {
  // The records hidden before go back first, so that they are tested again.
  restoreHidden(catalog, notices);
  if (!records_) records_ = unlimitedCollection();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    // Emptied from its end and refilled in order, so that a letter of any size is
    // split in one pass.
    LetterCollection& records = catalog.letter(letter);
    std::vector<std::unique_ptr<CatalogRecord>> walked;
    walked.reserve(static_cast<std::size_t>(records.count()));
    while (!records.empty()) walked.push_back(records.take(records.count() - 1));
    for (auto it = walked.rbegin(); it != walked.rend(); ++it)
      (passes(**it) ? records : *records_).appendLoaded(std::move(*it));
  }
}

bool HiddenRecords::restoreHidden(CatalogFile& catalog, platform::NoticeSink& notices) {
  if (!records_) return true;
  auto stillHidden = unlimitedCollection();
  char lastFullLetter = 0;
  while (!records_->empty()) {
    // From the end: the order does not matter to sorted filing, and it costs no shifting.
    auto back = catalog.addRecord(records_->take(records_->count() - 1));
    if (!back) continue;
    const char letter = letterOf(*back);
    if (letter != lastFullLetter) notices.notify(letterFullNotice(letter));
    lastFullLetter = letter;
    stillHidden->appendLoaded(std::move(back));
  }
  records_.reset();
  if (stillHidden->empty()) return true;
  records_ = std::move(stillHidden);
  return false;
}

std::vector<std::unique_ptr<CatalogRecord>> HiddenRecords::takeAll() {
  std::vector<std::unique_ptr<CatalogRecord>> records;
  if (!records_) return records;
  while (!records_->empty()) records.push_back(records_->take(records_->count() - 1));
  records_.reset();
  return records;
}

}  // namespace catalog
