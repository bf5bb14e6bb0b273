/*
 * Drives the main window: paging, letters and the Find box settle on a letter and a firstIndex_,
 * and refreshPage then redraws both pages from the catalogue. The cells are an editable copy of
 * filed records, so a handler has to commit the page before it moves, filters, exports or prints;
 * a page move is dropped when the commit fails. The session holds the catalogue, colours, filter
 * and search state, while PageBinder fills, reads and colours the cells. Closing goes through
 * canClose, which sets saved_ so that the destructor does not save a second time.
 */
#include "catalog/contents/ContentsWindow.h"

#include "catalog/colors/ColorScheme.h"
#include "catalog/colors/ColorsDialog.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/controls/AboutDialog.h"
#include "catalog/controls/HelpDialog.h"
#include "catalog/details/ContentsSearch.h"
#include "catalog/details/EntryDeletion.h"
#include "catalog/details/SearchDialog.h"
#include "catalog/lists/FiltersDialog.h"
#include "catalog/lists/ListsDialog.h"
#include "catalog/report/PrintJob.h"
#include "catalog/textio/TextTransferCommands.h"
#include "platform/base/Windows1252.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/HelpViewer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/NoticeBox.h"
#include "platform/ui/ProgramEnd.h"

namespace catalog {

using namespace platform::ui;

namespace {

constexpr int kMaxSavedCaption = 127;
constexpr const char* kAlreadyRunning = "Program is already running.";
constexpr const char* kPageNotRead = "Could not read data from the current page!\rDo you want to quit anyway?";
constexpr const char* kSaveFailed =
    "The catalogue could not be saved.\rDo you want to quit anyway? (No keeps the program open.)";

// The help dialog of a right click on the window itself.
constexpr const char* kWindowHelp = "134";

// What the Filters button's help adds while the filter hides records.
std::string hiddenRecordsNote(int hidden) {
  // A count of 0 gives no note, 1 gives "The filter now hides 1 record." and 2 ends in "2
  // records."
  if (hidden == 0) return {};
  return "The filter now hides " + std::to_string(hidden) + (hidden == 1 ? " record." : " records.");
}

}  // namespace

ContentsWindow::ContentsWindow(Window& frame, CatalogSession& open) : Dialog(&frame, bookDialog()), open_(open) {
  // The colours first: every part of the window is made in them.
  open_.load();
  takeUpLastSession();
  takeSchemeColours();
  binder_ = std::make_unique<PageBinder>(*this, open_.colours());
  // The note is a function, not a text, so each call counts the records hidden at that moment.
  binder_->commandButton(bookId::filters).help().setNote([this] { return hiddenRecordsNote(open_.hidden().count()); });
  createFindBox();
  letter_ = 'A';
}

ContentsWindow::~ContentsWindow() {
  summary_.reset();  // with its chart, before anything is saved
  // Skipped when canClose or saveForLostDisplay has already saved; otherwise this is the last
  // chance to do it.
  if (!saved_) (void)saveEverything();
  if (exists()) hide();
  binder_.reset();
  spine_.reset();
  findBox_.reset();
}

void ContentsWindow::createFindBox() {
  findBox_ = std::make_unique<FindBox>(*this, bookId::findBox, [this](const std::string& text) { incrementalFind(text); });
  findBox_->setAccessibleName("Find");
}

void ContentsWindow::takeSchemeColours() {
  const ColorScheme& scheme = open_.colours();
  colors_ = {colorOf(scheme, ColorElement::TofCWindowBackground),
             {colorOf(scheme, ColorElement::TofCLabelsText), colorOf(scheme, ColorElement::TofCLabelsBackground)},
             colorOf(scheme, ColorElement::TofCPages),
             colorOf(scheme, ColorElement::TofCToolBar)};
}

void ContentsWindow::setUp() {
  Dialog::setUp();
  // Taken once, before updateCaption first changes the frame. Later captions are built on this
  // copy, so the name of a file opened earlier is not carried along.
  savedCaption_ = parent()->caption().substr(0, kMaxSavedCaption);
  updateCaption();
  createSpine();
}

void ContentsWindow::createSpine() { spine_ = placeSpine(*this, bookId::spine, bookId::leftPage, bookId::rightPage); }

void ContentsWindow::updateCaption() {
  // The full path as the file system spells it: a name cut short could name another file.
  parent()->setCaptionFromUtf8(platform::toUtf8(savedCaption_) + " - " + catalog().fileName());
}

// Lets the paging functions ask for counts without knowing the catalogue. The function holds
// `this` and reads the count at each call, so it must not outlive the window.
LetterCount ContentsWindow::letterCount() const {
  return [this](char letter) { return catalog().letter(letter).count(); };
}

// The catalog:: prefix reaches the free function; the bare name would find this member instead.
bool ContentsWindow::atLastPage() const { return catalog::atLastPage(position(), letterCount()); }

bool ContentsWindow::atFirstPage() const { return catalog::atFirstPage(position()); }

// The answer depends on the binder's view of the page as well as on the counts, so the button is
// worked out again on kCellTextShort and not just after a move.
bool ContentsWindow::canPageDown() const {
  return catalog::canPageDown(position(), letterCount(), binder_->isPageFull());
}

// Redraws from the catalogue alone. The cells are cleared first, so text typed since the last
// commit is gone unless the caller has committed the page. letter_ is taken over at the start
// because position(), and with it the paging tests below, relies on it.
void ContentsWindow::refreshPage() {
  letter_ = catalog().currentLetter();
  binder_->clearPage();
  // The highlight belongs to a cell, not to a record, so it must go before other entries move into
  // the cells.
  if (highlightedCell_ >= 0) {
    binder_->colourCell(highlightedCell_, Highlight::No);
    highlightedCell_ = -1;
  }
  // An index equal to the count passes: with 12 records, firstIndex_ 12 gives a spread that holds
  // no record yet and has room for new ones.
  if (firstIndex_ <= catalog().current().count()) binder_->fillPage(catalog(), firstIndex_);
  else firstIndex_ = 0;
  // Asked only after firstIndex_ is settled above, since both paging tests read it.
  if (atFirstPage()) disableItem(bookId::pageUp);
  else enableItem(bookId::pageUp);
  if (canPageDown()) enableItem(bookId::pageDown);
  else disableItem(bookId::pageDown);
  binder_->focusFirstCell();
  const std::string heading(1, letter_);
  setItemText(bookId::leftHeading, heading);
  setItemText(bookId::rightHeading, heading);
  colourLetterButtons();
  binder_->commandButton(bookId::filters).setLatched(open_.hidden().count() > 0);
}

void ContentsWindow::colourLetterButtons() {
  const ColorScheme& scheme = open_.colours();
  const ColorPair active{colorOf(scheme, ColorElement::TofCLetterButtonActiveText),
                         colorOf(scheme, ColorElement::TofCLetterButtonActiveBackground)};
  const ColorPair empty{colorOf(scheme, ColorElement::TofCLetterButtonDisabledText),
                        colorOf(scheme, ColorElement::TofCLetterButtonDisabledBackground)};
  for (int i = 0; i < kLetterCount; ++i) {
    const bool hasRecords = !catalog().letter(static_cast<char>('A' + i)).empty();
    sendPointer(binder_->letterButton(i), kSetButtonColors, hasRecords ? active : empty);
  }
}

// The page is filed at firstIndex_ under the current letter, so this must run before either of
// them changes; otherwise the entries would be written over the wrong records.
bool ContentsWindow::commitPage() {
  if (binder_->readPage(open_, firstIndex_)) return true;
  messageBox(this, "Not enough memory! Try closing other applications (if any)!", "ERROR",
             MB_OK | MB_ICONINFORMATION);
  return false;
}

// A click on a button such as Details takes the focus out of the cells, so the cell that last
// reported losing it stands in. The parent test keeps out a control of another window that happens
// to have a cell's id.
int ContentsWindow::entryOfFocus() const {
  if (Window* focus = Window::focused()) {
    const int entry = binder_->entryOfControl(focus->id());
    if (entry >= 0 && focus->parent() == this) return entry;
  }
  return lastFocusedCell_ >= 0 ? binder_->entryOfControl(lastFocusedCell_) : -1;
}

void ContentsWindow::moveTo(PagePosition to) {
  // The letter must be set in the catalogue first, because refreshPage reads it back from there.
  catalog().setLetter(to.letter);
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
  // Unlike the other moves, this one is tested before the commit, so with nowhere to go the page
  // is not even written back.
  if (canPageDown() && commitPage()) moveTo(catalog::pageDown(position(), letterCount()));
}

void ContentsWindow::lastPage() {
  if (commitPage()) moveTo(catalog::lastPage(letterCount()));
}

void ContentsWindow::gotoLetter(int letterIndex) {
  if (commitPage()) moveTo(catalog::gotoLetter(letterIndex));
}

void ContentsWindow::incrementalFind(const std::string& text) {
  // Emptying the box takes the highlight away and leaves the page, its position and the search
  // state alone.
  if (text.empty()) {
    if (highlightedCell_ >= 0) binder_->colourCell(highlightedCell_, Highlight::No);
    highlightedCell_ = -1;
    return;
  }
  (void)commitPage();  // a failed commit has said so; the find goes on over what is filed
  SearchState& search = open_.search();
  // Each change of the text searches afresh instead of going on from the hit of the shorter text.
  resetSearch(search);
  int index = search.recIndex;
  if (catalog().findPrefix(text, search.fieldIndex, index)) {
    search.recIndex = index;
    // The letter is asked for after the find, since the hit may lie under another one.
    firstIndex_ = spreadOf(catalog().currentLetter(), index).firstIndex;
    refreshPage();
    // A cell number counted from 0, not a control id: for a hit at index 17 on a spread that
    // starts at 12, it is 3 * (17 - 12) = 15. It is set after refreshPage, which resets it to -1.
    highlightedCell_ = PageBinder::kFieldsPerEntry * (index - firstIndex_);
    binder_->colourCell(highlightedCell_, Highlight::Yes);
  } else {
    refreshPage();
  }
  // refreshPage has put the focus on the first cell; without this the next typed letter would land
  // in a title.
  findBox_->setFocus();
}

void ContentsWindow::detailsOfFocusedEntry() {
  // Read before the commit, whose error box would take the focus. Entry 3 on a spread that starts
  // at 12 opens record 15.
  const int entry = entryOfFocus();
  if (!commitPage() || entry < 0) return;
  openDetails(firstIndex_ + entry);
}

void ContentsWindow::openDetails(int index, std::optional<SearchMatchInDetails> match) {
  std::unique_ptr<CatalogRecord> record;
  // Past the letter's end the record stays null, which stands for a new entry. Otherwise the
  // details window takes over the record, which is out of the letter while the window runs.
  if (index < catalog().current().count()) record = open_.takeRecord(index);
  DetailsWindow details(*this, open_, index, std::move(record));
  if (match) details.selectMatchWhenShown(match->field, match->text);
  // Points to a local object, so it is set just while execute runs. saveForLostDisplay uses it to
  // reach the record that is out of the catalogue.
  detailsWindow_ = &details;
  details.execute();
  detailsWindow_ = nullptr;
  refreshPage();
}

void ContentsWindow::openSummary() {
  // The new dialog object is built first; the assignment then destroys the previous one.
  summary_ = std::make_unique<SummaryDialog>(*this, open_);
  summary_->create();
}

void ContentsWindow::searchRecords() {
  SearchScope scope = SearchScope::AllFields;
  if (askSearch(*this, open_.search(), scope)) (void)searchFound(*this, scope);
}

void ContentsWindow::printRecords() {
  if (commitPage()) printCatalog(*this, open_);
}

void ContentsWindow::loadAnother() {
  // Opening another file shows every record of this one again first.
  if (open_.hidden().active()) {
    open_.showAllRecords();
    refreshPage();
  }
  const std::optional<std::string> name = openFileDialog(this, "*.dat");
  if (!name) return;
  (void)commitPage();
  // Only Loaded goes on to reset the view. The other two results leave the position and the
  // caption as they are.
  switch (open_.loadAnother(*name)) {
    case LoadAnother::HeldElsewhere:
      // Another copy works on that file: this one stays on its own.
      messageBox(this, kAlreadyRunning, "INFO", MB_OK | MB_ICONINFORMATION);
      return;
    case LoadAnother::KeptOpen:
      return;
    case LoadAnother::Loaded:
      break;
  }
  takeUpLastSession();
  // The old index belongs to the previous file and could lie past the end of the letter in this
  // one.
  firstIndex_ = 0;
  refreshPage();
  updateCaption();
}

void ContentsWindow::chooseAndApplyFilters() {
  const std::optional<FilterSelections> chosen = chooseFilters(*this, open_.lists());
  if (!chosen) return;
  (void)commitPage();  // a failed commit has said so; the filter applies to what is filed
  open_.applyFilter(*chosen);
  // Hiding or showing records shifts the indices within a letter, so the old position no longer
  // means the same spread.
  firstIndex_ = 0;
  refreshPage();
}

void ContentsWindow::changeColours() {
  const std::optional<ColorScheme> chosen = chooseColors(*this, open_.colours());
  if (!chosen) return;
  // The session gets the scheme first, because takeSchemeColours, the binder and the letter
  // buttons all read it from there. The cells are recoloured one by one, as refreshPage touches
  // only a highlighted one.
  open_.setColours(*chosen);
  takeSchemeColours();
  binder_->takeSchemeColours(open_.colours());
  for (int cell = 0; cell < PageBinder::kCellCount; ++cell) binder_->colourCell(cell, Highlight::No);
  (void)commitPage();  // a failed commit has said so; the page shows what is filed
  refreshPage();
  invalidate();
}

void ContentsWindow::exportRecords() {
  if (commitPage()) exportCommand(*this, open_);
}

void ContentsWindow::importRecords() {
  // The callback's refreshPage clears the cells, so what the user typed has to be filed before the
  // import starts.
  if (!commitPage()) return;
  importCommand(*this, open_, [this] { refreshPage(); });
}

void ContentsWindow::markEntry(int entry, EntryMark mark) {
  binder_->colourEntry(entry, mark == EntryMark::Highlighted ? Highlight::Yes : Highlight::No);
}

void ContentsWindow::showMatch(int entry, int field, int start, int length) {
  binder_->showMatch(entry, field, start, length);
}

void ContentsWindow::openDetailsOnMatch(const std::string& text) {
  // Goes through userMessage, which adds the record index and field from the session's search
  // state.
  sendPointer(*this, kDetailsOnMatch, text);
}

bool ContentsWindow::ask(const Question& question) {
  // Only the icon bits are kept, so that no button bits from messageBoxFlags mix with MB_YESNO.
  return messageBox(this, question.text, question.caption, MB_YESNO | (messageBoxFlags(question.icon) & MB_ICONMASK)) == IDYES;
}

void ContentsWindow::notify(const platform::Notice& notice) {
  messageBox(this, notice.text, notice.caption, messageBoxFlags(notice.icon));
}

// Returns true when the window may go. saved_ is set before the save, so a further close request
// during the save or its question passes at once, and the destructor has nothing left to do. It is
// set back to false only when the save fails and the user stays, so that the next close tries
// again.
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

void ContentsWindow::takeUpLastSession() {
  // The constructor calls this before the widget exists, so the question box has no owner.
  open_.takeUpLastSession([](const std::string& question) {
    return messageBox(nullptr, question, "WARNING", MB_YESNO | MB_ICONQUESTION) == IDYES;
  });
}

void ContentsWindow::saveForLostDisplay() {
  if (saved_) return;
  // The page was written back before the details window opened, and shows what it showed
  // then: only the window's record is still to be filed.
  if (detailsWindow_) detailsWindow_->fileForLostDisplay();
  else (void)commitPage();
  saved_ = true;
  (void)saveEverything();
  // Given up only after the save, so that the file stays locked while it is being written.
  open_.unlockDataFile();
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
  return open_.saveEverything();
}

void ContentsWindow::command(int id) {
  // Letter buttons share one range of ids: 172 gives index 2, the letter C.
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
    // Posted to the frame, so this command has returned before the close begins.
    case bookId::exit: parent()->post(WM_CLOSE); break;
    case bookId::load: loadAnother(); break;
    case bookId::help: showHelp(this, "tomevox.hlp"); break;
    case bookId::lists: runListsDialog(*this, open_); break;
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
      const SearchState& search = open_.search();
      // The range is tested here because openDetails would take an index past the end as a wish
      // for a new record.
      if (search.recIndex >= 0 && search.recIndex < catalog().current().count())
        openDetails(search.recIndex, SearchMatchInDetails{search.fieldIndex, message.object<const std::string>()});
      return 0;
    }
    case kCellLostFocus:
      // The value is the cell's control id, which entryOfFocus turns into an entry later.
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
