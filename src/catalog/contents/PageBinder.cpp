/*
 * Carries texts between the records of the current letter and a flat row of 36 cells, where cell k
 * shows field k % 3 of entry k / 3. The methods share that numbering, so a new field or a changed
 * order touches all of them. fillPage overwrites the cells without looking at them, so edits
 * survive only if readPage ran first, with the same index the page was filled from. Colours and
 * focus are set on the cells alone and never touch a record.
 */
#include "catalog/contents/PageBinder.h"

#include <cassert>
#include <string>

#include "catalog/colors/ColorScheme.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/data/CatalogFile.h"
#include "platform/ui/Dialog.h"

namespace catalog {

using namespace platform::ui;

namespace {

// Right-click help of the title, author and category cells.
constexpr int kCellHelp[PageBinder::kFieldsPerEntry] = {640, 641, 642};
constexpr int kCommandButtons[] = {116, 121, 119, 112, 117, 113, 110, 111, 122,
                                   123, 132, 137, 260, 264, 234, 138, 265, 266};

// What a screen reader calls cell `k`: its entry, 1 to 12 over both pages, and its field.
std::string cellPurpose(int k) {
  static constexpr const char* kFields[PageBinder::kFieldsPerEntry] = {"title", "author", "category"};
  // Cell 4 gives 4 / 3 + 1 = 2 and 4 % 3 = 1, so it is called "Entry 2 author".
  return "Entry " + std::to_string(k / PageBinder::kFieldsPerEntry + 1) + " " + kFields[k % PageBinder::kFieldsPerEntry];
}

}  // namespace

// The scheme colours come first because createCells sends normalColours_ to each new cell.
PageBinder::PageBinder(Dialog& owner, const ColorScheme& scheme) : owner_(owner) {
  takeSchemeColours(scheme);
  createCells();
  createButtons({colorOf(scheme, ColorElement::TofCLetterButtonActiveText),
                 colorOf(scheme, ColorElement::TofCLetterButtonActiveBackground)});
}

PageBinder::~PageBinder() = default;

void PageBinder::takeSchemeColours(const ColorScheme& scheme) {
  normalColours_ = {colorOf(scheme, ColorElement::TofCFieldsText), colorOf(scheme, ColorElement::TofCFieldsBackground)};
}

void PageBinder::createCells() {
  cells_.reserve(kCellCount);
  for (int k = 0; k < kCellCount; ++k) {
    cells_.push_back(std::make_unique<ContentsCell>(owner_, bookId::firstCell + k, kCellCapacity,
                                                    kCellHelp[k % kFieldsPerEntry]));
    cells_.back()->setAccessibleName(cellPurpose(k));
    sendPointer(*cells_.back(), kSetCellColors, normalColours_);
  }
}

void PageBinder::createButtons(const ColorPair& letterColours) {
  for (int i = 0; i < 26; ++i) {
    letterButtons_[i] = std::make_unique<LetterButton>(owner_, bookId::firstLetter + i, letterColours);
    letterButtons_[i]->help().setHelpId(bookId::firstLetter);  // one help dialog explains them all
  }
  for (const int id : kCommandButtons) commandButtons_.push_back(std::make_unique<HelpButton>(owner_, id));
}

HelpButton& PageBinder::commandButton(int id) {
  for (const auto& button : commandButtons_)
    if (button->id() == id) return *button;
  // Without assertions an unknown id gets the first button in the list, because a reference must
  // refer to something.
  assert(false && "not a command button of the contents window");
  return *commandButtons_.front();
}

// The index is not checked, so `cell` must be 0 to 35.
void PageBinder::colourCell(int cell, Highlight highlight) {
  sendPointer(*cells_[cell], kSetCellColors, highlight == Highlight::Yes ? highlightColours_ : normalColours_);
}

void PageBinder::colourEntry(int entry, Highlight highlight) {
  for (int f = 0; f < kFieldsPerEntry; ++f) colourCell(entry * kFieldsPerEntry + f, highlight);
}

void PageBinder::focusCell(int cell, Highlight highlight) {
  colourCell(cell, highlight);
  cells_[cell]->setFocus();
}

void PageBinder::showMatch(int entry, int field, int start, int length) {
  // The control takes the two ends of the selection, not its length: 4 characters from 3 become 3
  // to 7.
  cells_[entry * kFieldsPerEntry + field]->focusAndSelect(start, start + length);
}

void PageBinder::fillPage(const CatalogFile& catalog, int first) {
  const LetterCollection& letter = catalog.current();
  for (int k = 0; k < kCellCount; ++k) {
    const int index = first + k / kFieldsPerEntry;
    // With `first` 24 and 30 records, entries 0 to 5 show records 24 to 29, and the other six are
    // emptied so that no text of the previous page stays behind.
    cells_[k]->setText(index < letter.count() ? letter.at(index).field(k % kFieldsPerEntry) : std::string_view());
  }
}

// Works in two passes: the first compares cells with records and collects what changed or is new,
// the second files it. Filing at once could put a record back into the letter being walked and
// shift the entries not yet compared.
bool PageBinder::readPage(CatalogSession& open, int first) {
  const CatalogFile& catalog = open.catalog();
  bool ok = true;
  // Records that change are taken out first and filed again afterwards, so the indexes of
  // the entries still to be read stay put while the page is walked.
  std::vector<std::unique_ptr<CatalogRecord>> refile;
  std::vector<std::array<std::string, kFieldsPerEntry>> previous;
  int index = first;
  for (int e = 0; e < kEntriesPerSpread; ++e) {
    std::array<std::string, kFieldsPerEntry> texts;
    for (int f = 0; f < kFieldsPerEntry; ++f) texts[f] = cells_[e * kFieldsPerEntry + f]->text();
    if (index < catalog.current().count()) {
      const CatalogRecord& record = catalog.current().at(index);
      bool same = true;
      for (int f = 0; f < kFieldsPerEntry; ++f) same = same && record.field(f) == texts[f];
      if (same) {
        // Only an unchanged record moves the index on. After a take the next record has the same
        // index: if entry 0 changed, entry 1 is again compared with index `first`.
        ++index;
        continue;
      }
      // The old texts are copied before setField overwrites them, because the second pass needs
      // them if the new letter is full.
      std::array<std::string, kFieldsPerEntry> old;
      for (int f = 0; f < kFieldsPerEntry; ++f) old[f] = record.field(f);
      auto taken = open.takeRecord(index);
      for (int f = 0; f < kFieldsPerEntry; ++f) taken->setField(f, texts[f]);
      refile.push_back(std::move(taken));
      previous.push_back(std::move(old));
    } else if (!texts[0].empty()) {
      auto record = std::make_unique<CatalogRecord>(kFieldsPerEntry);
      for (int f = 0; f < kFieldsPerEntry; ++f) record->appendField(texts[f]);
      refile.push_back(std::move(record));
      // Keeps `previous` as long as `refile`, since the second pass uses one index for both.
      previous.push_back({});
    }
  }
  for (std::size_t i = 0; i < refile.size(); ++i) {
    auto back = open.fileRecord(std::move(refile[i]));
    if (!back) continue;
    // Stays false even after the record is filed again, because the edit itself was not kept.
    ok = false;
    // Its new letter is full: put the old texts back, where there is room again.
    for (int f = 0; f < kFieldsPerEntry; ++f) back->setField(f, previous[i][f]);
    back = open.fileRecord(std::move(back));
  }
  return ok;
}

void PageBinder::clearPage() {
  for (auto& c : cells_) c->setText("");
}

bool PageBinder::isPageFull() const {
  for (int e = 0; e < kEntriesPerSpread; ++e)
    if (cells_[e * kFieldsPerEntry]->textLength() == 0) return false;
  return true;
}

void PageBinder::focusFirstCell() { cells_[0]->setFocus(); }

int PageBinder::entryOfControl(int controlId) const {
  // The range is tested before dividing, as -1 / 3 would truncate to 0 and pass for the first
  // entry. An id 7 above the first cell gives entry 2.
  const int k = controlId - bookId::firstCell;
  return (k >= 0 && k < kCellCount) ? k / kFieldsPerEntry : -1;
}

}  // namespace catalog
