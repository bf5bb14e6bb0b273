// The contents window: the program's main screen, an open book whose two pages show
// twelve entries (title, author, category) of one letter, with the letter buttons, the
// paging buttons and the tool bar. It shows the open catalogue's session for the whole run:
// it has the session load at construction and save everything when it is destroyed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "catalog/contents/FindBox.h"
#include "catalog/contents/PageBinder.h"
#include "catalog/contents/PageNavigation.h"
#include "catalog/controls/BookColors.h"
#include "catalog/data/CatalogFile.h"
#include "catalog/details/ContentsPage.h"
#include "catalog/details/DetailsWindow.h"
#include "catalog/session/CatalogSession.h"
#include "catalog/summary/SummaryDialog.h"
#include "platform/ui/ColorRequest.h"
#include "platform/ui/Dialog.h"

namespace catalog {

// A search match the details window selects once it is shown.
struct SearchMatchInDetails {
  int field;
  std::string text;
};

class ContentsWindow : public platform::ui::Dialog, public ContentsPage {
 public:
  // Builds the window object on "BOOK_DLG" inside `frame` and has `open` load what it
  // shows; the widget itself is made by create().
  ContentsWindow(platform::ui::Window& frame, CatalogSession& open);
  // Has the session save everything unless the close already did.
  ~ContentsWindow() override;

  // The frame's caption: what it was at set-up, " - ", and the data file's full path.
  void updateCaption();
  bool atLastPage() const;
  bool atFirstPage() const;
  bool canPageDown() const;
  // Shows the spread at the current letter and firstIndex, with buttons and headings.
  void refreshPage() override;
  // Writes the page back into the catalogue; says so and returns false when it could not.
  [[nodiscard]] bool commitPage() override;
  // The entry of the focused cell, else of the cell that last had the focus, else -1.
  int entryOfFocus() const override;

  void firstPage();
  void pageUp();
  void pageDown();
  void lastPage();
  void gotoLetter(int letterIndex);
  // Jumps to the spread holding the first title that starts with `text` and highlights
  // it; an empty text only removes the highlight.
  void incrementalFind(const std::string& text);
  // Saves the catalogue and opens another data file chosen in the open-file dialog.
  void loadAnother();

  CatalogSession& session() override { return open_; }
  CatalogFile& catalog() { return open_.catalog(); }
  const CatalogFile& catalog() const { return open_.catalog(); }
  PageBinder& binder() { return *binder_; }
  int firstIndex() const override { return firstIndex_; }
  void setFirstIndex(int index) override { firstIndex_ = index; }
  void markEntry(int entry, EntryMark mark) override;
  void showMatch(int entry, int field, int start, int length) override;
  void openDetailsOnMatch(const std::string& text) override;
  // Questions and notices of the window's own message boxes.
  [[nodiscard]] bool ask(const Question& question) override;
  void notify(const platform::Notice& notice) override;
  char letter() const { return letter_; }
  // Runs the details window on record `index` of the current letter (taken out of it), or
  // on a new record when `index` lies past the letter's end.
  void openDetails(int index, std::optional<SearchMatchInDetails> match = std::nullopt);
  // The details window while it runs, else null.
  DetailsWindow* detailsWindow() const { return detailsWindow_; }
  // Opens the Summary dialog, modeless, on the catalogue.
  void openSummary();
  // The Summary dialog while it is open, else null.
  SummaryDialog* summaryDialog() const { return summary_ && summary_->exists() ? summary_.get() : nullptr; }

  // Commits the page and has the session save everything; after a failed save the user
  // may stay (never on a polite end).
  bool canClose() override;
  // The display is gone and the process with it: files the details window's record and
  // the page, and saves what the close would, at once and without a window.
  void saveForLostDisplay();
  void setUp() override;
  void command(int id) override;
  bool shadeColorEvent(platform::ui::ColorEvent& event) override;
  bool colorEvent(platform::ui::ColorEvent& event) override;
  void mouseDownEvent(const platform::ui::MouseEvent& event) override;
  platform::ui::Result userMessage(const platform::ui::UserMessage& message) override;

 private:
  // The session's end-of-run save, with nothing left showing the catalogue. False when the
  // catalogue could not be saved in its own file.
  bool saveEverything();
  // A close question (Yes quits); never asked on a polite end, which always quits.
  bool quitAnyway(const char* question, unsigned icon);
  // After a load: asks whether to apply what a session that did not end left beside the
  // data file (CatalogSession::takeUpLastSession).
  void takeUpLastSession();
  void createFindBox();
  // Places the book spine over the gap between the two page panels.
  void createSpine();
  // The Details button and a double-clicked cell: the focused entry's record, or a new one.
  void detailsOfFocusedEntry();
  void searchRecords();
  // The Filters dialog; after OK the records it refuses are hidden.
  void chooseAndApplyFilters();
  // The Colours dialog; after OK every part of the window takes the new colours.
  void changeColours();
  // Export and Import: the records of the 26 letters to a text file, and back.
  void exportRecords();
  void importRecords();
  void printRecords();
  void takeSchemeColours();
  PagePosition position() const { return {letter_, firstIndex_}; }
  LetterCount letterCount() const;
  void moveTo(PagePosition to);
  void colourLetterButtons();

  CatalogSession& open_;
  std::string savedCaption_;
  std::unique_ptr<PageBinder> binder_;
  std::unique_ptr<FindBox> findBox_;
  std::unique_ptr<BookSpine> spine_;
  int firstIndex_ = 0;
  int lastFocusedCell_ = -1;
  int highlightedCell_ = -1;  // the cell the Find box highlighted, -1 for none
  DetailsWindow* detailsWindow_ = nullptr;
  bool saved_ = false;  // the close saved everything already
  // The last Summary dialog; kept after it closed until another opens or this window goes.
  std::unique_ptr<SummaryDialog> summary_;
  char letter_ = 'A';

  BookColors colors_;
};

}  // namespace catalog
