/*
 * Drives the contents window as a user would, with keys and clicks, and checks the page shown, the
 * caption and the files left on disk. Tests put a data file in the temporary directory or leave it
 * out, start the program through the fixture, act, and often close it to look at what was saved.
 * Boxes and file dialogs are announced to the driver before the step that opens them, since they
 * come up while that step is still running. Several expectations rest on a spread holding twelve
 * entries of three cells each.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "CatalogFixture.h"
#include "catalog/contents/BookDialog.h"
#include "platform/base/Windows1252.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"

using namespace platform::ui;
using namespace platform::testing;
using catalog::bookId::firstCell;
using testsupport::readFile;

namespace {

// Text colour first, background second: yellow on dark red, the mark of a title the find box has
// matched.
constexpr catalog::ColorPair kHighlight{{255, 255, 0}, {128, 0, 0}};

// Gives prefix00, prefix01 and so on. The padding to two digits makes alphabetical order equal
// numerical order, so that with n = 13 the last title, number 12, is also the last one shown.
std::vector<std::string> titles(const char* prefix, int n) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(std::string(prefix) + (i < 10 ? "0" : "") + std::to_string(i));
  return out;
}

class ContentsWindowTest : public testsupport::CatalogFixture {};

// While it lives no file can grow past a few bytes, so every save fails as on a full disk
// (root may write anywhere, so permissions cannot make a save fail).
class FullDisk {
 public:
  FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, the write
    // fails with an error instead, and the program can report it.
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = before_;
    // Only the soft limit is lowered: a process may raise that again up to the hard limit without
    // special rights, which the destructor relies on.
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  // Puts back both the limit and the signal handler, so saves after the scope work again,
  // including the one when the program closes.
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    ::signal(SIGXFSZ, previousHandler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
  sighandler_t previousHandler_;
};

const char* const kSaveError = "Error Saving data to a file";

}  // namespace

TEST_F(ContentsWindowTest, NewCatalogueIsAnnouncedAndEveryFileIsWrittenAtTheEnd) {
  // The box appears during startup, because no DATA.dat was written, so it must be expected before
  // startProgram.
  ui.expectMessageBox("WARNING").withText("Cannot open the data file!\rA new file will be created.");
  startProgram();
  EXPECT_EQ(frame->caption(), "TOMEVOX - " + dir.file("DATA.dat"));
  EXPECT_EQ(contents().letter(), 'A');
  closeProgram();
  // The size of a catalogue without records; the test of the unreadable file expects the same
  // number.
  EXPECT_EQ(readFile(dir.file("DATA.dat")).size(), 187u);
  EXPECT_EQ(readFile(dir.file("color.lst")).size(), 80u);
  for (const char* list : {"author.cmb", "book.cmb", "publish.cmb", "location.cmb"})
    EXPECT_TRUE(std::filesystem::exists(dir.file(list))) << list;
}

TEST_F(ContentsWindowTest, PagingKeysWorkFromACellAndFollowTheSpreadRules) {
  // One title more than a spread holds: C00 to C11 fill the first spread and C12 stands alone on
  // the second.
  writeCatalog(titles("C", 13));
  startProgram();
  contents().focusItem(firstCell + 1);  // an author cell: keys must still reach the pages
  pressKey('C', ControlKey);
  EXPECT_EQ(contents().letter(), 'C');
  EXPECT_EQ(shownTitles().size(), 12u);
  pressKey(VK_NEXT);
  EXPECT_EQ(shownTitles(), std::vector<std::string>{"C12"});
  // C has no third spread, so the next page is the following letter, even though D is empty.
  pressKey(VK_NEXT);
  EXPECT_EQ(contents().letter(), 'D');
  pressKey(VK_PRIOR);
  EXPECT_EQ(contents().letter(), 'C');
  // Paging back from D reaches the last spread of C, which starts at index 12, not its first.
  EXPECT_EQ(contents().firstIndex(), 12);
  pressKey(VK_NEXT, ControlKey);
  EXPECT_EQ(contents().letter(), 'Z');
  pressKey(VK_PRIOR, ControlKey);
  EXPECT_EQ(contents().letter(), 'A');
  EXPECT_FALSE(contents().isItemEnabled(catalog::bookId::pageUp));
  // With the button disabled at the start of A, the key must do nothing either.
  pressKey(VK_PRIOR);
  EXPECT_EQ(contents().letter(), 'A');
}

TEST_F(ContentsWindowTest, FullLetterZLeadsToAnEmptySpreadWhereNextIsDisabled) {
  // Exactly one full spread: the next-page button still leads on to an empty one, and behind that
  // there is neither a spread nor a letter.
  writeCatalog(titles("Z", 12));
  startProgram();
  click(contents(), catalog::bookId::last);
  EXPECT_EQ(contents().letter(), 'Z');
  EXPECT_TRUE(contents().isItemEnabled(catalog::bookId::pageDown));
  click(contents(), catalog::bookId::pageDown);
  EXPECT_TRUE(shownTitles().empty());
  EXPECT_FALSE(contents().isItemEnabled(catalog::bookId::pageDown));
}

TEST_F(ContentsWindowTest, LetterButtonsShowWhichLettersHoldRecordsAndAllOfThemWork) {
  writeCatalog({"Alpha", "Gamma"});
  startProgram();
  // The expected pairs come from the session's own scheme. The fixture gives it distinct colours,
  // so a mixed-up element shows as a mismatch.
  const catalog::ColorPair active{catalog::colorOf(session->colours(), catalog::ColorElement::TofCLetterButtonActiveText),
                                  catalog::colorOf(session->colours(), catalog::ColorElement::TofCLetterButtonActiveBackground)};
  const catalog::ColorPair empty{catalog::colorOf(session->colours(), catalog::ColorElement::TofCLetterButtonDisabledText),
                                 catalog::colorOf(session->colours(), catalog::ColorElement::TofCLetterButtonDisabledBackground)};
  EXPECT_EQ(contents().binder().letterButton('G' - 'A').colors(), active);
  EXPECT_EQ(contents().binder().letterButton('B' - 'A').colors(), empty);
  // The colour for an empty letter does not disable its button: the click still goes to B, and
  // both headings follow.
  click(contents(), catalog::bookId::firstLetter + ('B' - 'A'));
  EXPECT_EQ(contents().letter(), 'B');
  EXPECT_EQ(contents().itemText(catalog::bookId::leftHeading), "B");
  EXPECT_EQ(contents().itemText(catalog::bookId::rightHeading), "B");
}

TEST_F(ContentsWindowTest, FindBoxJumpsToTheFirstMatchingTitleAndHighlightsIt) {
  std::vector<std::string> entries = titles("D", 14);
  // Lower case on purpose: the title must sort among the capitalised ones, ahead of Dusk, and be
  // found by "Du".
  entries.push_back("dune");
  entries.push_back("Dusk");
  writeCatalog(entries);
  startProgram();
  pressKey('N', AltKey);
  EXPECT_EQ(focusedId(), catalog::bookId::findBox);
  typeKeys("d");
  // The first letter is capitalised as it is typed; the next one stays as it is.
  EXPECT_EQ(contents().itemText(catalog::bookId::findBox), "D");
  typeKeys("u");
  EXPECT_EQ(contents().itemText(catalog::bookId::findBox), "Du");
  EXPECT_EQ(contents().letter(), 'D');
  // D00 to D13 take indexes 0 to 13 and dune 14. The second spread starts at 12, so dune is entry
  // 14 - 12 = 2, and its title cell is 2 * 3 = 6.
  EXPECT_EQ(contents().firstIndex(), 12);
  // D00..D13 come first, so dune is entry 2 of the second spread.
  EXPECT_EQ(contents().binder().cell(6).text(), "dune");
  EXPECT_EQ(contents().binder().cell(6).colors(), kHighlight);
  EXPECT_EQ(focusedId(), catalog::bookId::findBox);

  typeKeys(" .");  // refused: only letters and digits
  EXPECT_EQ(contents().itemText(catalog::bookId::findBox), "Du");

  // Deleting the whole text removes the highlight and leaves the page where it is.
  auto* findBox = dynamic_cast<Edit*>(contents().control(catalog::bookId::findBox));
  ASSERT_NE(findBox, nullptr);
  findBox->setSelection(0, -1);
  pressKey(VK_BACK);
  EXPECT_EQ(contents().itemText(catalog::bookId::findBox), "");
  EXPECT_EQ(contents().firstIndex(), 12);
  EXPECT_NE(contents().binder().cell(6).colors(), kHighlight);

  typeKeys("dux");  // no title starts with dux: the page of du stays, without a highlight
  EXPECT_EQ(contents().firstIndex(), 12);
  EXPECT_NE(contents().binder().cell(6).colors(), kHighlight);
}

TEST_F(ContentsWindowTest, DigitsAreFoundUnderA) {
  writeCatalog({"Apple", "1984"});
  startProgram();
  // Moves to F first, so that arriving at A is the work of the search and not simply where the
  // program started.
  click(contents(), catalog::bookId::firstLetter + 5);
  pressKey('N', AltKey);
  typeKeys("1");
  EXPECT_EQ(contents().letter(), 'A');
  // Digits sort ahead of letters, so 1984 comes before Apple in the first cell.
  EXPECT_EQ(contents().binder().cell(0).text(), "1984");
  EXPECT_EQ(contents().binder().cell(0).colors(), kHighlight);
}

TEST_F(ContentsWindowTest, CellsCannotBeEdited) {
  writeCatalog({"Alpha|Ann|Poems"});
  startProgram();
  contents().focusItem(firstCell);
  typeKeys("xyz");
  pressKey(VK_DELETE);
  EXPECT_EQ(contents().binder().cell(0).text(), "Alpha");
}

// Committing the page at every turn and at the end must never change what is stored.
TEST_F(ContentsWindowTest, ClosingLeavesEveryStoredByteAsItWas) {
  // The entries are picked to show any loss on the way through the cells: a title of 121
  // characters, a tab and a line break inside fields, the five bytes Windows-1252 leaves
  // undefined, bytes above 0x7F, and a record with fourteen fields filled.
  const std::string longTitle = "A" + std::string(120, 'x');
  writeCatalog({longTitle + "|" + std::string(200, 'y'), "Tab\there|line\r\nbreak|\x81\x8D\x8F\x90\x9D",
                "\xC4rger|\x80\xFF|", "Alpha|Ann|Poems|co|2nd|300|isbn|1999|Pub|(c)|12|Shelf 3|notes|critics"});
  // Taken from the file as the catalogue code wrote it, so the comparison covers only what the
  // running window does to it.
  const std::string before = readFile(dir.file("DATA.dat"));
  startProgram();
  pressKey(VK_NEXT);
  pressKey('T', ControlKey);
  pressKey(VK_PRIOR, ControlKey);
  closeProgram();
  EXPECT_EQ(readFile(dir.file("DATA.dat")), before);
  EXPECT_EQ(readFile(dir.file("DATA.$$$")), before);
}

TEST_F(ContentsWindowTest, EscapeNeverClosesTheWindow) {
  writeCatalog({"Alpha"});
  startProgram();
  pressKey(VK_ESCAPE);
  EXPECT_TRUE(contents().isVisible());
}

TEST_F(ContentsWindowTest, ExitClosesTheProgramAndSaves) {
  writeCatalog({"Alpha"});
  startProgram();
  // Removed after the start, so that finding it again proves a save on exit.
  std::filesystem::remove(dir.file("DATA.$$$"));
  click(contents(), catalog::bookId::exit);
  processEvents();
  EXPECT_FALSE(frame->exists());
  EXPECT_TRUE(std::filesystem::exists(dir.file("DATA.$$$")));
}

TEST_F(ContentsWindowTest, AnUnreadableFileIsKeptAsideBeforeTheFirstSave) {
  // The first literal needs its length of 5 spelled out, since it holds zero bytes at which a
  // conversion from a plain C string would stop.
  const std::string damaged = std::string("\x20\xFE\x00\x00\x00", 5) + "\x05\x00";
  testsupport::writeFile(dir.file("DATA.dat"), damaged);
  ui.expectMessageBox("WARNING").withText("Data file corrupted or in the wrong format!\rFile not loaded.");
  startProgram();
  ui.expectMessageBox("INFORMATION");
  closeProgram();
  int aside = 0;
  // The name has a varying end, so files are matched by prefix. There must be exactly one copy,
  // with the damaged bytes unchanged.
  for (const std::string& name : dir.entries())
    if (name.rfind("DATA.dat.unread-", 0) == 0) {
      ++aside;
      EXPECT_EQ(readFile(dir.file(name)), damaged);
    }
  EXPECT_EQ(aside, 1);
  // The original name now holds a new catalogue without records.
  EXPECT_EQ(readFile(dir.file("DATA.dat")).size(), 187u);
}

TEST_F(ContentsWindowTest, LoadSavesTheCatalogueAndStartsANewNamedFile) {
  writeCatalog({"Alpha"});
  startProgram();
  // Both answers are lined up before Alt+O: the chosen file does not exist, so the warning follows
  // the file dialog.
  ui.expectFileDialog(dir.file("Other.Books.dat"));
  ui.expectMessageBox("WARNING").withText("Cannot open the data file!\rA new file will be created.");
  pressKey('O', AltKey);
  EXPECT_EQ(frame->caption(), "TOMEVOX - " + dir.file("Other.Books.dat"));
  EXPECT_TRUE(shownTitles().empty());
  EXPECT_TRUE(std::filesystem::exists(dir.file("DATA.$$$")));
  closeProgram();
  EXPECT_TRUE(std::filesystem::exists(dir.file("Other.Books.dat")));
  // The name must be kept as chosen, in its case and with its inner dot, so no upper-case twin may
  // appear.
  EXPECT_FALSE(std::filesystem::exists(dir.file("OTHER.BOOKS.DAT")));
}

TEST_F(ContentsWindowTest, LoadKeepsACatalogueThatCouldNotBeSavedAndSaysWhy) {
  writeCatalog({"Alpha"});
  startProgram();
  auto record = std::make_unique<catalog::CatalogRecord>();
  for (const char* field : {"Beta", "Ann", "Novel"}) record->appendField(field);
  for (int f = 3; f < catalog::kFieldCount; ++f) record->appendField("");
  // Added straight to the catalogue in memory, so Beta is not in the file yet and a failed save
  // would lose it.
  ASSERT_EQ(contents().catalog().addRecord(std::move(record)), nullptr);
  {
    // Limited to the inner block: saving fails for this Load only, and closeProgram below can
    // write Beta to disk.
    FullDisk full;
    ui.expectFileDialog(dir.file("Other.dat"));
    // Two boxes in this order: first the failed save itself, then the reason why Load stopped.
    ui.expectMessageBox("ERROR").withText(kSaveError);
    ui.expectMessageBox("ERROR").withText("The open catalogue could not be saved to " + dir.file("DATA.dat") +
                                          ", so no other file was loaded: its unsaved records would have been "
                                          "lost.\rMake room on the disk or allow writing to its folder, then "
                                          "choose Load again.");
    pressKey('O', AltKey);
  }
  EXPECT_EQ(frame->caption(), "TOMEVOX - " + dir.file("DATA.dat"));
  EXPECT_EQ(contents().catalog().letter('B').count(), 1);
  closeProgram();
  EXPECT_NE(readFile(dir.file("DATA.dat")).find("Beta"), std::string::npos);
}

// A catalogue that a failed save would lose nothing of does not stop Load; the caption
// then shows the new file's folder as the file system spells it.
TEST_F(ContentsWindowTest, LoadGoesAheadWhenNothingUnsavedWouldBeLost) {
  writeCatalog({"Alpha"});
  const std::string folder = dir.file("caf\xC3\xA9");  // "café" in UTF-8
  std::filesystem::create_directory(folder);
  startProgram();
  {
    FullDisk full;
    ui.expectFileDialog(folder + "/Other.dat");
    // The save fails here too, but Alpha is already on disk, so after the one error Load continues
    // with the usual warning for a new file.
    ui.expectMessageBox("ERROR").withText(kSaveError);
    ui.expectMessageBox("WARNING").withText("Cannot open the data file!\rA new file will be created.");
    pressKey('O', AltKey);
  }
  EXPECT_EQ(frame->caption(), "TOMEVOX - " + platform::fromUtf8(folder + "/Other.dat"));
  // Checks the byte itself, independently of fromUtf8: the two UTF-8 bytes C3 A9 must have become
  // the single Windows-1252 byte E9.
  EXPECT_NE(frame->caption().find("caf\xE9/Other.dat"), std::string::npos);
  EXPECT_TRUE(shownTitles().empty());
}

TEST_F(ContentsWindowTest, HelpOpensTheHelpDocument) {
  writeCatalog({"Alpha"});
  startProgram();
  click(contents(), catalog::bookId::help);
  // An ASSERT, because the next line reads element 0, which does not exist if no help was
  // requested.
  ASSERT_EQ(ui.helpRequests().size(), 1u);
  EXPECT_EQ(ui.helpRequests()[0].fileName, "tomevox.hlp");
}
