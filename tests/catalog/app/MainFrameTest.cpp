/*
 * Drives the main frame and its contents window as a user would: adding a record, searching, and
 * ending the program while the details window is open. Scripts for modal dialogs are queued on ui
 * before the click that opens them, and they run inside that click. What was saved is judged
 * through storedTitles, which closes the program and starts it again, so the titles come from the
 * data file and not from memory. After a polite end, processEvents must run before the frame is
 * checked.
 */
#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "catalog/contents/BookDialog.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"

using namespace platform::ui;
using namespace platform::testing;
using testsupport::readFile;

namespace {

class MainFrameTest : public testsupport::CatalogFixture {
 protected:
  // The titles the data file holds after the program ended.
  std::vector<std::string> storedTitles() {
    // Closing comes first because it is what writes the data file; the frame is then dropped so
    // that a fresh start reads that file. The program is running again when this returns.
    closeProgram();
    std::vector<std::string> titles;
    frame.reset();
    startProgram();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      const catalog::LetterCollection& records = contents().catalog().letter(letter);
      for (int i = 0; i < records.count(); ++i) titles.emplace_back(records.at(i).title());
    }
    return titles;
  }
};

constexpr int kDetailsTitle = 601;
constexpr int kDetailsOk = 152;

}  // namespace

TEST_F(MainFrameTest, FrameIsExactlyTheContentsWindowAndCannotBeResized) {
  writeCatalog({"Alpha"});
  startProgram();
  // The client area has the size of the contents window, with no margin left over.
  EXPECT_EQ(frame->clientRect().size(), contents().windowRect().size());
  EXPECT_EQ(contents().windowRect().left, frame->clientToScreen({0, 0}).x);
}

TEST_F(MainFrameTest, DoubleClickingAnEmptyEntryAndOkAddsARecord) {
  writeCatalog({"Alpha"});
  startProgram();
  ui.expectDialog("DETAIL_DLG")
      .run([](Dialog& d) {
        d.focusItem(kDetailsTitle);
        typeKeys("Anthem");
        click(d, kDetailsOk);
      });
  doubleClick(contents(), catalog::bookId::firstCell + 3 * 5 + 1);  // author cell of entry 5
  // Three cells make an entry, so cell 3 is the title of entry 1: the new record moves up behind
  // Alpha although entry 5 was clicked.
  EXPECT_EQ(contents().binder().cell(3).text(), "Anthem");
  EXPECT_EQ(storedTitles(), (std::vector<std::string>{"Alpha", "Anthem"}));
}

// A polite end while the details window is open files its record as OK does, and a
// record whose title was cleared is kept as it was shown instead of being dropped.
TEST_F(MainFrameTest, APoliteEndFilesTheOpenDetailsRecordWithoutAsking) {
  writeCatalog({"Alpha", "Beta"});
  startProgram();
  ui.expectDialog("DETAIL_DLG").run([&](Dialog& d) {
    auto* title = dynamic_cast<Edit*>(d.control(kDetailsTitle));
    ASSERT_NE(title, nullptr);
    title->setText("");
  }).endProgramWhileShown();
  // The focused cell decides which record the details window opens, here Alpha.
  contents().focusItem(catalog::bookId::firstCell);
  click(contents(), catalog::bookId::details);
  processEvents();
  EXPECT_FALSE(frame->exists());
  // Alpha is still there under its old title, although the title was empty when the end came.
  EXPECT_EQ(storedTitles(), (std::vector<std::string>{"Alpha", "Beta"}));
}

TEST_F(MainFrameTest, APoliteEndSavesTheEditedDetailsRecord) {
  writeCatalog({"Alpha"});
  startProgram();
  ui.expectDialog("DETAIL_DLG").run([&](Dialog& d) {
    d.focusItem(kDetailsTitle);
    auto* title = dynamic_cast<Edit*>(d.control(kDetailsTitle));
    ASSERT_NE(title, nullptr);
    // Selects the whole title, so that the typed text replaces it.
    title->setSelection(0, -1);
    typeKeys("Omega");
  }).endProgramWhileShown();
  contents().focusItem(catalog::bookId::firstCell);
  click(contents(), catalog::bookId::details);
  processEvents();
  EXPECT_FALSE(frame->exists());
  EXPECT_EQ(storedTitles(), (std::vector<std::string>{"Omega"}));
}

TEST_F(MainFrameTest, SearchFromTheContentsWindowSelectsCellMatchesAndOpensDetailsForOthers) {
  // The empty fields between the bars put "see Tolstoy" into the notes.
  writeCatalog({"Anna Karenina|Tolstoy|Novel", "Bleak House|Dickens|Novel||||||||||see Tolstoy"});
  startProgram();
  // Only queues the dialog's script; the click on the search button after it starts the search.
  const auto searchFor = [&](const char* text) {
    ui.expectDialog("SEARCH_DLG").run([text](Dialog& d) {
      d.setItemText(100, text);
      click(d, IDOK);
    });
  };
  searchFor("tolstoy");
  click(contents(), catalog::bookId::search);
  activate(*frame);  // the frame takes the keyboard back from the closed dialog
  EXPECT_EQ(focusedId(), catalog::bookId::firstCell + 1);  // the author cell of Anna Karenina
  auto* author = dynamic_cast<Edit*>(contents().control(catalog::bookId::firstCell + 1));
  ASSERT_NE(author, nullptr);
  // The match ignores case and selects all 7 letters of the name.
  EXPECT_EQ(author->selection(), (TextSelection{0, 7}));

  // The next match is in the notes, which no cell shows: the details window opens on it.
  searchFor("tolstoy");
  TextSelection inNotes;
  ui.expectDialog("DETAIL_DLG").run([&](Dialog& d) {
    // Lets the details window move the focus and the selection to the match before they are read.
    processEvents();
    auto* notes = dynamic_cast<Edit*>(Window::focused());
    ASSERT_NE(notes, nullptr);
    inNotes = notes->selection();
    click(d, kDetailsOk);
  });
  click(contents(), catalog::bookId::search);
  // "see " takes 4 characters, so the 7 letters of the name run from 4 to 11.
  EXPECT_EQ(inNotes, (TextSelection{4, 11}));

  searchFor("tolstoy");
  ui.expectMessageBox("INFORMATION")
      .withText("Text not found (End of File reached). Next search will start from the beginning of file.");
  click(contents(), catalog::bookId::search);
  // The window stays at the letter of the last match, Bleak House.
  EXPECT_EQ(contents().letter(), 'B');
}
