#include "catalog/contents/ContentsWindow.h"

#include "catalog/colors/ColorScheme.h"
#include "catalog/colors/ColorsDialog.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/controls/AboutDialog.h"
#include "catalog/controls/HelpDialog.h"
#include "catalog/data/Ordering.h"
#include "catalog/data/DataFileLock.h"
#include "catalog/data/PrintFieldSet.h"
#include "catalog/data/Rescue.h"
#include "catalog/details/ContentsSearch.h"
#include "catalog/details/EntryDeletion.h"
#include "catalog/details/SearchDialog.h"
#include "catalog/details/SearchState.h"
#include "catalog/lists/Filters.h"
#include "catalog/lists/FiltersDialog.h"
#include "catalog/lists/ListValues.h"
#include "catalog/lists/ListsDialog.h"
#include "catalog/lists/PickLists.h"
#include "catalog/report/PrintJob.h"
#include "catalog/textio/TextTransferCommands.h"
#include "platform/base/RescueFolder.h"
#include "platform/base/Windows1252.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramEnd.h"

namespace catalog {

using namespace platform::ui;

namespace {

constexpr int kMaxSavedCaption = 127;
constexpr const char* kAlreadyRunning = "Program is already running.";
constexpr const char* kPageNotRead = "Could not read data from the current page!\rDo you want to quit anyway?";
constexpr const char* kSaveFailed =
    "The catalogue could not be saved.\rDo you want to quit anyway? (No keeps the program open.)";

platform::Notice loadRefusedNotice(const std::string& openFile) {
  return {"The open catalogue could not be saved to " + platform::fromUtf8(openFile) +
              ", so no other file was loaded: its unsaved records would have been lost.\r"
              "Make room on the disk or allow writing to its folder, then choose Load again.",
          "ERROR", platform::NoticeIcon::Exclamation, platform::NoticeOwner::MainWindow};
}

// The help dialog of a right click on the window itself.
constexpr const char* kWindowHelp = "134";

// What the Filters button's help adds while the filter hides records.
std::string hiddenRecordsNote(int hidden) {
  if (hidden == 0) return {};
  return "The filter now hides " + std::to_string(hidden) + (hidden == 1 ? " record." : " records.");
}

}  // namespace

ContentsWindow::ContentsWindow(Window& frame) : Dialog(&frame, bookDialog()) {
  takeSchemeColours();
  createBinder();
  createCatalog();
  catalog_->load();
  // A file that could not be read leaves an empty catalogue under the same name; the
  // catalogue keeps the unread file's bytes aside before it first saves over it.
  if (catalog_->status() != FileStatus::Usable) catalog_->startEmpty();
  resetSearch();
  createFindBox();
  mergeListValues();
  letter_ = 'A';
}

ContentsWindow::~ContentsWindow() {
  summary_.reset();  // with its chart, before anything is saved
  if (!saved_) (void)saveEverything();
  if (exists()) hide();
  binder_.reset();
  catalog_.reset();
  spine_.reset();
  findBox_.reset();
}

void ContentsWindow::createBinder() {
  binder_ = std::make_unique<PageBinder>(*this);
  binder_->commandButton(bookId::filters).help().setNote([this] { return hiddenRecordsNote(hidden_.count()); });
}

void ContentsWindow::createCatalog() {
  loadPickLists();
  catalog_ = std::make_unique<CatalogFile>(notices_, Sorting::Sorted, platform::CaseMode::Insensitive);
  CatalogFile::setKeyRange(fieldIndex(RecordField::title), fieldIndex(RecordField::title));
  CatalogFile::setSerialTieBreak(SerialTieBreak::On);
  CatalogFile::setPrintFieldSet(PrintFieldSet().set());
}

void ContentsWindow::createFindBox() {
  findBox_ = std::make_unique<FindBox>(*this, bookId::findBox, [this](const std::string& text) { incrementalFind(text); });
}

void ContentsWindow::mergeListValues() {
  const MergeOutcome outcome = catalog::mergeListValues(*catalog_);
  for (const ListKind kind : kListKinds)
    if (outcome.refused[slotOf(kind)] > 0) notices_.notify(listFullNotice(kind));
}

void ContentsWindow::takeSchemeColours() {
  colors_ = {ColorOf(ColorElement::TofCWindowBackground),
             {ColorOf(ColorElement::TofCLabelsText), ColorOf(ColorElement::TofCLabelsBackground)},
             ColorOf(ColorElement::TofCPages), ColorOf(ColorElement::TofCToolBar)};
}

void ContentsWindow::setUp() {
  Dialog::setUp();
  savedCaption_ = parent()->caption().substr(0, kMaxSavedCaption);
  updateCaption();
  createSpine();
}

void ContentsWindow::createSpine() { spine_ = placeSpine(*this, bookId::spine, bookId::leftPage, bookId::rightPage); }

void ContentsWindow::updateCaption() {
  // The full path as the file system spells it: a name cut short could name another file.
  parent()->setCaptionFromUtf8(platform::toUtf8(savedCaption_) + " - " + catalog_->fileName());
}

LetterCount ContentsWindow::letterCount() const {
  return [this](char letter) { return catalog_->letter(letter).count(); };
}

bool ContentsWindow::atLastPage() const { return catalog::atLastPage(position(), letterCount()); }

bool ContentsWindow::atFirstPage() const { return catalog::atFirstPage(position()); }

bool ContentsWindow::canPageDown() const {
  return catalog::canPageDown(position(), letterCount(), binder_->isPageFull());
}

void ContentsWindow::refreshPage() {
  letter_ = catalog_->currentLetter();
  binder_->clearPage();
  if (highlightedCell_ >= 0) {
    binder_->colourCell(highlightedCell_, Highlight::No);
    highlightedCell_ = -1;
  }
  if (firstIndex_ <= catalog_->current().count()) binder_->fillPage(*catalog_, firstIndex_);
  else firstIndex_ = 0;
  if (atFirstPage()) disableItem(bookId::pageUp);
  else enableItem(bookId::pageUp);
  if (canPageDown()) enableItem(bookId::pageDown);
  else disableItem(bookId::pageDown);
  binder_->focusFirstCell();
  const std::string heading(1, letter_);
  setItemText(bookId::leftHeading, heading);
  setItemText(bookId::rightHeading, heading);
  colourLetterButtons();
  binder_->commandButton(bookId::filters).setLatched(hidden_.count() > 0);
}

void ContentsWindow::colourLetterButtons() {
  const ColorPair active{ColorOf(ColorElement::TofCLetterButtonActiveText),
                         ColorOf(ColorElement::TofCLetterButtonActiveBackground)};
  const ColorPair empty{ColorOf(ColorElement::TofCLetterButtonDisabledText),
                        ColorOf(ColorElement::TofCLetterButtonDisabledBackground)};
  for (int i = 0; i < kLetterCount; ++i) {
    const bool hasRecords = !catalog_->letter(static_cast<char>('A' + i)).empty();
    sendPointer(binder_->letterButton(i), kSetButtonColors, hasRecords ? active : empty);
  }
}

bool ContentsWindow::commitPage() {
  if (binder_->readPage(*catalog_, firstIndex_)) return true;
  messageBox(this, "Not enough memory! Try closing other applications (if any)!", "ERROR",
             MB_OK | MB_ICONINFORMATION);
  return false;
}

int ContentsWindow::entryOfFocus() const {
  if (Window* focus = Window::focused()) {
    const int entry = binder_->entryOfControl(focus->id());
    if (entry >= 0 && focus->parent() == this) return entry;
  }
  return lastFocusedCell_ >= 0 ? binder_->entryOfControl(lastFocusedCell_) : -1;
}

void ContentsWindow::moveTo(PagePosition to) {
  catalog_->setLetter(to.letter);
  firstIndex_ = to.firstIndex;
  refreshPage();
}

void ContentsWindow::firstPage() {
  if (commitPage()) moveTo(catalog::firstPage());
}

void ContentsWindow::pageUp() {
  if (commitPage()) moveTo(catalog::pageUp(position(), letterCount()));
}

void ContentsWindow::pageDown() {
  if (canPageDown() && commitPage()) moveTo(catalog::pageDown(position(), letterCount()));
}

void ContentsWindow::lastPage() {
  if (commitPage()) moveTo(catalog::lastPage(letterCount()));
}

void ContentsWindow::gotoLetter(int letterIndex) {
  if (commitPage()) moveTo(catalog::gotoLetter(letterIndex));
}

void ContentsWindow::incrementalFind(const std::string& text) {
  if (text.empty()) {
    if (highlightedCell_ >= 0) binder_->colourCell(highlightedCell_, Highlight::No);
    highlightedCell_ = -1;
    return;
  }
  (void)commitPage();  // a failed commit has said so; the find goes on over what is filed
  resetSearch();
  SearchState& search = searchState();
  int index = search.recIndex;
  if (catalog_->findPrefix(text, search.fieldIndex, index)) {
    search.recIndex = index;
    firstIndex_ = spreadOf(catalog_->currentLetter(), index).firstIndex;
    refreshPage();
    highlightedCell_ = PageBinder::kFieldsPerEntry * (index - firstIndex_);
    binder_->colourCell(highlightedCell_, Highlight::Yes);
  } else {
    refreshPage();
  }
  findBox_->setFocus();
}

void ContentsWindow::detailsOfFocusedEntry() {
  const int entry = entryOfFocus();
  if (!commitPage() || entry < 0) return;
  openDetails(firstIndex_ + entry);
}

void ContentsWindow::openDetails(int index, std::optional<SearchMatchInDetails> match) {
  std::unique_ptr<CatalogRecord> record;
  if (index < catalog_->current().count()) record = catalog_->takeRecord(index);
  DetailsWindow details(*this, *catalog_, index, std::move(record));
  if (match) details.selectMatchWhenShown(match->field, match->text);
  detailsWindow_ = &details;
  details.execute();
  detailsWindow_ = nullptr;
  refreshPage();
}

void ContentsWindow::openSummary() {
  summary_ = std::make_unique<SummaryDialog>(*this, *catalog_);
  summary_->create();
}

void ContentsWindow::searchRecords() {
  SearchScope scope = SearchScope::AllFields;
  if (askSearch(*this, scope)) (void)searchFound(*this, scope);
}

void ContentsWindow::printRecords() {
  if (commitPage()) printCatalog(*this, *catalog_);
}

void ContentsWindow::loadAnother() {
  if (hidden_.active()) {
    hidden_.restoreHidden(*catalog_);
    refreshPage();
  }
  const std::optional<std::string> name = openFileDialog(this, "*.dat");
  if (!name) return;
  // Another copy works on that file: this one stays on its own.
  if (!lockDataFile(platform::absolutePath(*name))) {
    messageBox(this, kAlreadyRunning, "INFO", MB_OK | MB_ICONINFORMATION);
    return;
  }
  (void)commitPage();
  catalog_->save();
  // The catalogue in memory is the only copy of what could not be written: keep it.
  if (catalog_->status() != FileStatus::Usable && !catalog_->isSafeToDrop()) {
    (void)lockDataFile(catalog_->fileName());
    notices_.notify(loadRefusedNotice(catalog_->fileName()));
    return;
  }
  catalog_->destroy();
  catalog_->loadFrom(*name);
  if (catalog_->status() != FileStatus::Usable) catalog_->startEmpty();
  (void)lockDataFile(catalog_->fileName());  // back on the previous file when that one failed
  catalog_->setLetter('A');
  firstIndex_ = 0;
  refreshPage();
  updateCaption();
  mergeListValues();
}

void ContentsWindow::chooseAndApplyFilters() {
  if (!chooseFilters(*this)) return;
  (void)commitPage();  // a failed commit has said so; the filter applies to what is filed
  hidden_.hideFiltered(*catalog_, FilterSet());
  firstIndex_ = 0;
  refreshPage();
}

void ContentsWindow::changeColours() {
  if (!changeColors(*this)) return;
  takeSchemeColours();
  binder_->takeSchemeColours();
  for (int cell = 0; cell < PageBinder::kCellCount; ++cell) binder_->colourCell(cell, Highlight::No);
  (void)commitPage();  // a failed commit has said so; the page shows what is filed
  refreshPage();
  invalidate();
}

void ContentsWindow::exportRecords() {
  if (commitPage()) exportCommand(*this, *catalog_);
}

void ContentsWindow::importRecords() {
  if (!commitPage()) return;
  importCommand(*this, *catalog_, [this] {
    mergeListValues();
    // Imported records that fail the applied filter are hidden like the rest.
    if (hidden_.active()) hidden_.hideFiltered(*catalog_, FilterSet());
    refreshPage();
  });
}

void ContentsWindow::markEntry(int entry, EntryMark mark) {
  binder_->colourEntry(entry, mark == EntryMark::Highlighted ? Highlight::Yes : Highlight::No);
}

void ContentsWindow::showMatch(int entry, int field, int start, int length) {
  binder_->showMatch(entry, field, start, length);
}

void ContentsWindow::openDetailsOnMatch(const std::string& text) {
  sendPointer(*this, kDetailsOnMatch, text);
}

bool ContentsWindow::ask(const Question& question) {
  return messageBox(this, question.text, question.caption, MB_YESNO | (messageBoxFlags(question.icon) & MB_ICONMASK)) == IDYES;
}

void ContentsWindow::notify(const platform::Notice& notice) {
  messageBox(this, notice.text, notice.caption, messageBoxFlags(notice.icon));
}

bool ContentsWindow::canClose() {
  if (saved_) return true;
  if (!commitPage() && !quitAnyway(kPageNotRead, MB_ICONINFORMATION)) return false;
  saved_ = true;
  // After a failed save the catalogue is still here and in the rescue folder: the user
  // may stay and try again.
  if (saveEverything() || quitAnyway(kSaveFailed, MB_ICONEXCLAMATION)) return true;
  saved_ = false;
  return false;
}

bool ContentsWindow::quitAnyway(const char* question, unsigned icon) {
  // A polite end always quits, also when it comes while the question is up.
  if (programEnding()) return true;
  const int answer = messageBox(this, question, "ERROR", MB_YESNO | icon);
  return answer == IDYES || programEnding();
}

bool ContentsWindow::saveEverything() {
  // The summary and its chart go first: nothing is saved while a window shows it.
  if (SummaryDialog* summary = summaryDialog()) summary->close();
  SaveColorScheme();
  hidden_.restoreHidden(*catalog_);
  const bool listsSaved = savePickLists();
  catalog_->save();
  const bool catalogueSaved = catalog_->status() == FileStatus::Usable;
  if (!catalogueSaved || !listsSaved || recordsKeptForRescue() > 0) {
    rescue({.catalogue = !catalogueSaved, .lists = !catalogueSaved || !listsSaved});
  }
  return catalogueSaved;
}

void ContentsWindow::rescue(RescueWhat what) {
  const std::string folder = platform::makeRescueFolder("tomevox");
  if (folder.empty()) {
    notices_.notify(notRescuedNotice());
    return;
  }
  // The lists are kept as well as can be; the records are what the notice is about.
  if (what.lists) (void)savePickListsIn(folder);
  const bool kept = writeRescueFiles(folder, what.catalogue ? catalog_.get() : nullptr);
  notices_.notify(kept ? rescuedNotice(folder) : notRescuedNotice());
}

void ContentsWindow::command(int id) {
  if (id >= bookId::firstLetter && id < bookId::firstLetter + kLetterCount) {
    gotoLetter(id - bookId::firstLetter);
    return;
  }
  switch (id) {
    case bookId::first: firstPage(); break;
    case bookId::pageUp: pageUp(); break;
    case bookId::pageDown: pageDown(); break;
    case bookId::last: lastPage(); break;
    case bookId::findBox: focusItem(bookId::findBox); break;
    case bookId::exit: parent()->post(WM_CLOSE); break;
    case bookId::load: loadAnother(); break;
    case bookId::help: showHelp(this, "tomevox.hlp"); break;
    case bookId::lists: runListsDialog(*this, *catalog_, hidden_); break;
    case bookId::filters: chooseAndApplyFilters(); break;
    case bookId::remove: deleteEntry(*this); break;
    case bookId::details: detailsOfFocusedEntry(); break;
    case bookId::search: searchRecords(); break;
    case bookId::colors: changeColours(); break;
    case bookId::about: showAbout(*this); break;
    case bookId::exportText: exportRecords(); break;
    case bookId::importText: importRecords(); break;
    case bookId::print: printRecords(); break;
    case bookId::summary: openSummary(); break;
    case IDCANCEL: break;  // Escape: the window never closes itself
    default: break;        // commands that arrive with their own features
  }
}

bool ContentsWindow::shadeColorEvent(ColorEvent& event) {
  const int id = event.request.controlId;
  answerBookShade(event.request, colors_, id == bookId::leftPage || id == bookId::rightPage, BackgroundMode::Transparent);
  return true;
}

bool ContentsWindow::colorEvent(ColorEvent& event) { return answerBookColors(event.request, colors_); }

void ContentsWindow::mouseDownEvent(const MouseEvent& event) {
  if (event.button == MouseButton::Right) showHelpDialog(*this, kWindowHelp);
  else Dialog::mouseDownEvent(event);
}

Result ContentsWindow::userMessage(const UserMessage& message) {
  switch (message.number()) {
    case kCellDoubleClicked:
      detailsOfFocusedEntry();
      return 0;
    case kDetailsOnMatch: {
      const int index = searchState().recIndex;
      if (index >= 0 && index < catalog_->current().count())
        openDetails(index, SearchMatchInDetails{searchState().fieldIndex, message.object<const std::string>()});
      return 0;
    }
    case kCellLostFocus:
      lastFocusedCell_ = message.value();
      return 0;
    case kCellTextShort:
      if (canPageDown()) enableItem(bookId::pageDown);
      else disableItem(bookId::pageDown);
      return 0;
    default:
      return Dialog::userMessage(message);
  }
}

}  // namespace catalog
