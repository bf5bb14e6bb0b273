// Ending the program politely (a logout's SIGTERM, SIGHUP, SIGINT) from every modal state
// of both windows, with one, two and three signals: whatever runs unwinds, the frame closes
// as Alt+F4 closes it, and the files left hold everything, what could not be saved in the
// rescue folder. Also the rescue of a full letter's record and Exit after a failed save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/contents/PageBinder.h"
#include "catalog/data/Rescue.h"
#include "catalog/details/DetailDialog.h"
#include "catalog/lists/ListsDialog.h"
#include "platform/base/FileLock.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Message.h"

using namespace platform::ui;
using namespace platform::testing;
using testsupport::readFile;
namespace fs = std::filesystem;
using testsupport::retitle;

namespace {

namespace book = catalog::bookId;
namespace details = catalog::detailId;

// Two records are enough to see the order: Alpha retitled to Omega files behind Beta.
const std::vector<std::string> kCatalogue = {"Alpha", "Beta"};
const std::string kDamaged = std::string("\x20\xFE\x00\x00\x00", 5) + "\x05\x00";
constexpr const char* kCannotOpen = "Cannot open the data file!\rA new file will be created.";
constexpr const char* kPageNotReadQuestion = "Could not read data from the current page!\rDo you want to quit anyway?";
constexpr const char* kStayQuestion =
    "The catalogue could not be saved.\rDo you want to quit anyway? (No keeps the program open.)";

// Keeps the notices of a load, so that titlesIn can tell a clean load from one that complained.
class RecordedNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& n) override { texts.push_back(n.text); }
  std::vector<std::string> texts;
};

// The titles a data file holds, read by the program's own loader; nothing when unreadable.
std::optional<std::vector<std::string>> titlesIn(const std::string& path) {
  RecordedNotices notices;
  catalog::CatalogFile file(notices);
  file.loadFrom(path);
  // A notice counts as a failure even when the status is usable. The result is then nullopt, which
  // differs from the empty list of a readable file without records.
  if (file.status() != catalog::FileStatus::Usable || !notices.texts.empty()) return std::nullopt;
  std::vector<std::string> titles;
  for (const catalog::LetterCollection& letter : file.letters())
    for (int i = 0; i < letter.count(); ++i) titles.emplace_back(letter.at(i).title());
  return titles;
}

// Adds to the fixture a rescue place of its own and a data folder that can be taken away and
// brought back. The steps are public because the rows of the table are lambdas outside the class.
class ProgramEndTest : public testsupport::CatalogFixture {
 public:
  // The steps the table's rows take.
  void start() { startProgram(); }
  platform::ui::Window& contentsWindow() { return contents(); }
  void contentsFocus() { contents().focusItem(book::firstCell); }
  // With the focus on the first cell the details window opens on Alpha. The window is modal, so
  // this returns after it has closed.
  void openDetails() {
    contentsFocus();
    click(contents(), book::details);
  }
  // Posted, not sent: the close is handled when the test next processes events, after the row's
  // step has returned.
  void altF4() { frame->post(WM_SYSCOMMAND, SC_CLOSE); }
  // Every save into the data file's folder fails from now on, as on a removed drive; the
  // working directory (the lists and colours) stays where the program is.
  void loseFolder() {
    // Renaming the folder makes the data file's full path invalid, while the process keeps the
    // renamed folder as its working directory.
    fs::rename(dir.path(), moved());
    moved_ = true;
  }

 protected:
  ProgramEndTest() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // Copied into a string because setenv may overwrite what getenv points to. The optional keeps
    // an unset variable apart from an empty one.
    savedState_ = state != nullptr ? std::optional<std::string>(state) : std::nullopt;
    // Rescue folders are made below this variable's folder, so the tests must not use the one of
    // the user who runs them.
    setenv("XDG_STATE_HOME", stateHome_.path().c_str(), 1);
  }
  ~ProgramEndTest() override {
    // The folder goes back to its own name before the base class clears it away.
    findFolderAgain();
    if (savedState_) setenv("XDG_STATE_HOME", savedState_->c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
  }

  void findFolderAgain() {
    // The flag makes a second call harmless: a test may bring the folder back itself, and the
    // destructor calls this again.
    if (moved_) fs::rename(moved(), dir.path());
    moved_ = false;
  }
  std::string moved() const { return dir.path().string() + ".moved"; }
  // The path of a file in the working directory, under whichever name the folder has at the
  // moment.
  std::string workFile(const std::string& name) const {
    return (moved_ ? moved() : dir.path().string()) + "/" + name;
  }

  // The rescue folders made, oldest first.
  std::vector<fs::path> rescueFolders() const {
    std::vector<fs::path> folders;
    const fs::path state = stateHome_.path() / "tomevox";
    // The folder does not exist until a first rescue, and iterating over a missing folder would
    // throw.
    if (!fs::exists(state)) return folders;
    for (const auto& entry : fs::directory_iterator(state)) folders.push_back(entry.path());
    // A directory is listed in no fixed order.
    std::sort(folders.begin(), folders.end());
    return folders;
  }

 private:
  // As a member it is made before the constructor's body runs, which needs its path.
  testsupport::TempDir stateHome_;  // outside the working directory, which may go
  std::optional<std::string> savedState_;
  bool moved_ = false;
};

// What the test prepares before a row's step. For Catalogue it also starts the program; the other
// two leave the start to the row, which must first queue the box that comes up during it.
enum class Start { Catalogue, NoDataFile, DamagedDataFile };
// Whether the end must leave a rescue folder with the catalogue in it, or none.
enum class Rescued { Nothing, Catalogue };

// One modal state and what must be on disk after the program was ended in it.
struct EndCase {
  const char* name;
  Start start;
  // Brings the program into the state and has the modal thing there end the program with
  // `signals` signals.
  std::function<void(ProgramEndTest&, UiDriver&, int signals)> reach;
  std::vector<std::string> stored;  // the titles DATA.dat holds afterwards
  Rescued rescued = Rescued::Nothing;
};

// A row queues its dialogs from the outermost to the one that ends the program, then does what
// opens the first. The signals go out while that last dialog is up, so the dialogs below it have
// to unwind as well.
const EndCase kCases[] = {
    {"DeleteConfirm", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // The question is still unanswered when the end comes, so Alpha must not be deleted.
       ui.expectMessageBox("CONFIRM").endProgramWhileShown(n);
       t.contentsFocus();
       click(t.contentsWindow(), book::remove);
     },
     kCatalogue},
    {"LoadFileDialog", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       ui.expectFileDialogEndingProgram(n);
       click(t.contentsWindow(), book::load);
     },
     kCatalogue},
    {"LoadCannotOpenBox", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // NEW.dat does not exist, which is what brings up the box.
       ui.expectFileDialog("NEW.dat");
       ui.expectMessageBox("WARNING").withText(kCannotOpen).endProgramWhileShown(n);
       click(t.contentsWindow(), book::load);
     },
     kCatalogue},
    {"SearchDialog", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       ui.expectDialog("SEARCH_DLG").endProgramWhileShown(n);
       click(t.contentsWindow(), book::search);
     },
     kCatalogue},
    {"SearchNotFoundBox", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // This dialog runs to its OK; the program ends in the box that follows it.
       ui.expectDialog("SEARCH_DLG").run([](Dialog& d) {
         d.setItemText(100, "zzz");
         click(d, IDOK);
       });
       ui.expectMessageBox("INFORMATION").endProgramWhileShown(n);
       click(t.contentsWindow(), book::search);
     },
     kCatalogue},
    {"SearchNoTextNotice", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       ui.expectDialog("SEARCH_DLG").run([](Dialog& d) {
         d.setItemText(100, "");
         click(d, IDOK);
       });
       ui.expectMessageBox("INFORMATION").withText("No text specified!").endProgramWhileShown(n);
       click(t.contentsWindow(), book::search);
     },
     kCatalogue},
    {"ListsDialogRefusal", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       ui.expectDialog("CATEGORIES_DLG").run([&ui, n](Dialog& d) {
         auto& list = dynamic_cast<platform::ui::ListBox&>(*d.control(catalog::listsId::list));
         // Unknown is an entry that the dialog refuses to delete, which brings up the warning.
         list.setSelectedIndex(list.findStringExact("Unknown"));
         ui.expectMessageBox("WARNING").endProgramWhileShown(n);
         click(d, catalog::listsId::remove);
       });
       click(t.contentsWindow(), book::lists);
     },
     kCatalogue},
    {"ListsDialog", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       ui.expectDialog("CATEGORIES_DLG").endProgramWhileShown(n);
       click(t.contentsWindow(), book::lists);
     },
     kCatalogue},
    {"DetailsWindow", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // The edit has not been confirmed with OK, yet the end files it: Alpha is stored as Omega,
       // behind Beta.
       ui.expectDialog("DETAIL_DLG").run([](Dialog& d) { retitle(d, "Omega"); }).endProgramWhileShown(n);
       t.openDetails();
     },
     {"Beta", "Omega"}},
    {"DetailsDeleteConfirm", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // Neither the delete nor the edit is settled when the end comes. The record stays, and its
       // new title is filed.
       ui.expectDialog("DETAIL_DLG").run([&ui, n](Dialog& d) {
         retitle(d, "Omega");
         ui.expectMessageBox("CONFIRM").endProgramWhileShown(n);
         click(d, details::remove);
       });
       t.openDetails();
     },
     {"Beta", "Omega"}},
    // What the details window shows holds nothing to rescue: the end leaves no rescue folder.
    {"DetailsBlankNewRecord", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // The blank record has no title, so it is neither stored nor rescued, and Alpha stays as it
       // was.
       ui.expectDialog("DETAIL_DLG").run([](Dialog& d) { click(d, details::newRecord); }).endProgramWhileShown(n);
       t.openDetails();
     },
     kCatalogue},
    {"DetailsRecordClearedByDelete", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       ui.expectDialog("DETAIL_DLG")
           .run([&ui](Dialog& d) {
             // Yes clears the record in the open window, but the end comes before the window is
             // left, so Alpha is still in the data file.
             ui.expectMessageBox("CONFIRM").answer(IDYES);
             click(d, details::remove);
           })
           .endProgramWhileShown(n);
       t.openDetails();
     },
     kCatalogue},
    {"DetailsSearchDialog", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // The search dialog lies over the details window, so two modal loops have to unwind, and
       // the edit below must still be filed.
       ui.expectDialog("DETAIL_DLG").run([&ui, n](Dialog& d) {
         retitle(d, "Omega");
         ui.expectDialog("SEARCH_DLG").endProgramWhileShown(n);
         click(d, details::search);
       });
       t.openDetails();
     },
     {"Beta", "Omega"}},
    {"DetailsSearchNotFoundBox", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // The inner script closes the search dialog, so the box stands over the details window when
       // the signals arrive.
       ui.expectDialog("DETAIL_DLG").run([&ui, n](Dialog& d) {
         retitle(d, "Omega");
         ui.expectDialog("SEARCH_DLG").run([](Dialog& search) {
           search.setItemText(100, "zzz");
           click(search, IDOK);
         });
         ui.expectMessageBox("INFORMATION").endProgramWhileShown(n);
         click(d, details::search);
       });
       t.openDetails();
     },
     {"Beta", "Omega"}},
    {"DetailsPasteQuestion", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       ui.expectDialog("DETAIL_DLG").run([&ui, n](Dialog& d) {
         retitle(d, "Omega");
         // Sent, so that the copy is done before the paste below; pasting over the record then
         // raises the question.
         d.send(WM_SYSCOMMAND, details::copyRecord);
         ui.expectMessageBox("CONFIRM").endProgramWhileShown(n);
         d.send(WM_SYSCOMMAND, details::pasteRecord);
       });
       t.openDetails();
     },
     {"Beta", "Omega"}},
    {"DetailsEmptyTitleQuestion", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       ui.expectDialog("DETAIL_DLG").run([&ui, n](Dialog& d) {
         // An empty title makes the step to a new record ask first. The end keeps Alpha as it was
         // shown.
         retitle(d, "");
         ui.expectMessageBox("ERROR").endProgramWhileShown(n);
         click(d, details::newRecord);
       });
       t.openDetails();
     },
     kCatalogue},
    {"DetailsWindowMenu", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       ui.expectDialog("DETAIL_DLG").run([&ui, n](Dialog& d) {
         retitle(d, "Omega");
         ui.expectDialog("WINDOW_MENU").endProgramWhileShown(n);
         click(d, details::windowMenuBox);
       });
       t.openDetails();
     },
     {"Beta", "Omega"}},
    {"NothingModal", Start::Catalogue, [](ProgramEndTest&, UiDriver& ui, int n) { ui.raisePoliteEndSignals(n); },
     kCatalogue},
    {"StartUpCannotOpenBox", Start::NoDataFile,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // The box comes up inside start, before the frame is ready for use, so it has to be queued
       // first.
       ui.expectMessageBox("WARNING").withText(kCannotOpen).endProgramWhileShown(n);
       t.start();
     },
     {}},
    {"CloseKeptAsideNotice", Start::DamagedDataFile,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // The first box belongs to the start, which finds the damaged file. The program is ended in
       // the second one, which closing brings up.
       ui.expectMessageBox("WARNING");
       t.start();
       ui.expectMessageBox("INFORMATION").endProgramWhileShown(n);
       t.altF4();
     },
     {}},
    {"CloseSaveErrorBox", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // The folder goes before the close, so the save on closing is the one that fails.
       t.loseFolder();
       ui.expectMessageBox("ERROR").withText("Error Saving data to a file").endProgramWhileShown(n);
       t.altF4();
     },
     kCatalogue, Rescued::Catalogue},
    {"CloseStayQuestion", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       t.loseFolder();
       // The boxes follow one another: the failed save, where the catalogue was rescued, then the
       // question whether to quit. The signals arrive in the last, when the rescue is already
       // done.
       ui.expectMessageBox("ERROR").withText("Error Saving data to a file");
       ui.expectMessageBox("INFORMATION");
       ui.expectMessageBox("ERROR").withText(kStayQuestion).endProgramWhileShown(n);
       t.altF4();
     },
     kCatalogue, Rescued::Catalogue},
    {"FailedSaveWithNothingModal", Start::Catalogue,
     [](ProgramEndTest& t, UiDriver& ui, int n) {
       // No box is up here, so the failed save and the rescue both take place within the polite
       // end.
       t.loseFolder();
       ui.raisePoliteEndSignals(n);
     },
     kCatalogue, Rescued::Catalogue},
};

// The parameters are the row's index in kCases and the number of signals.
class EveryState : public ProgramEndTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

}  // namespace

TEST_P(EveryState, EndsAndLeavesEveryFile) {
  const EndCase& c = kCases[std::get<0>(GetParam())];
  const int signals = std::get<1>(GetParam());
  if (c.start == Start::Catalogue) writeCatalog(kCatalogue);
  if (c.start == Start::DamagedDataFile) testsupport::writeFile(dir.file("DATA.dat"), kDamaged);
  // Taken before the program touches the file, to be held against the backup or the unsaved file
  // later.
  const std::string original = c.start == Start::NoDataFile ? "" : readFile(dir.file("DATA.dat"));
  if (c.start == Start::Catalogue) startProgram();

  c.reach(*this, ui, signals);
  // Signals and posted closes are handled in the event loop, and one may lead to another, so
  // several turns are run.
  for (int turn = 0; turn < 5; ++turn) processEvents();

  // The frame object must still be there to be asked; it is its window that has to be gone.
  ASSERT_TRUE(frame);
  EXPECT_FALSE(frame->exists());
  if (c.rescued == Rescued::Nothing) {
    // An unreadable file gives nullopt, which is unequal to any list, so it fails even where no
    // titles are expected.
    EXPECT_EQ(titlesIn(dir.file("DATA.dat")), c.stored);
    if (c.start != Start::NoDataFile) {
      // Saving keeps the former data file under this name, byte for byte, also when that file was
      // damaged. Without a data file at the start there is nothing to keep.
      EXPECT_EQ(readFile(dir.file("DATA.$$$")), original);
    }
    EXPECT_TRUE(rescueFolders().empty());
  } else {
    EXPECT_EQ(readFile(workFile("DATA.dat")), original);  // untouched by the failed save
    const std::vector<fs::path> folders = rescueFolders();
    // Exactly one, so a second or third signal must not start another rescue.
    ASSERT_EQ(folders.size(), 1U);
    EXPECT_EQ(titlesIn((folders[0] / catalog::kRescuedCatalogueName).string()), c.stored);
    for (const char* list : {"author.cmb", "book.cmb", "publish.cmb", "location.cmb"})
      EXPECT_TRUE(fs::exists(folders[0] / list)) << list;
    // The user hears where: in a box, or on standard error once the end began.
    std::vector<std::string> told;
    // Where the notice ends up depends on when the signals came, so the boxes shown before the end
    // and the texts recorded after it are searched together.
    for (const auto* boxes : {&ui.messageBoxes(), &ui.messageBoxesAtEnd()})
      for (const RecordedMessageBox& box : *boxes) told.push_back(box.text);
    EXPECT_NE(std::find(told.begin(), told.end(), catalog::rescuedNotice(folders[0].string()).text), told.end());
  }
  for (const char* list : {"author.cmb", "book.cmb", "publish.cmb", "location.cmb"})
    EXPECT_TRUE(fs::exists(workFile(list))) << list;
  EXPECT_EQ(fs::file_size(workFile("color.lst")), 80U);
  if (std::string(c.name) == "LoadCannotOpenBox") {  // the new file holds none of the old one's records
    EXPECT_EQ(titlesIn(dir.file("NEW.dat")), std::vector<std::string>{});
  }
}

// The range ends at the size of the table, so a new row is run with one, two and three signals
// without a change here.
INSTANTIATE_TEST_SUITE_P(ProgramEnd, EveryState,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kCases))),
                                            ::testing::Values(1, 2, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                           // Gives names such as DeleteConfirm_2Signals. GoogleTest accepts
                           // letters, digits and underscores here and needs unique names, which
                           // binds the names of the rows too.
                           return std::string(kCases[std::get<0>(info.param)].name) + "_" +
                                  std::to_string(std::get<1>(info.param)) + "Signals";
                         });

// The edited record that a full letter refuses at the end is in the rescue folder, and the
// record as it was shown stays in its letter.
TEST_F(ProgramEndTest, ARecordAFullLetterRefusesAtTheEndGoesToTheRescueFolder) {
  std::vector<std::string> entries{"Bob"};
  // Fills Q to its limit. Counting from 100000 gives every title six digits, so they differ and
  // sort in the order they are made.
  for (int i = 0; i < catalog::LetterCollection::kMaxCount; ++i) entries.push_back("Q" + std::to_string(100000 + i));
  writeCatalog(entries);
  startProgram();
  // Bob is the first record and so the one opened. Its new title belongs under Q, which has no
  // place left.
  ui.expectDialog("DETAIL_DLG").run([](Dialog& d) { retitle(d, "Quest"); }).endProgramWhileShown(1);
  openDetails();
  processEvents();
  EXPECT_FALSE(frame->exists());

  // Bob is counted in this total: the refused edit must not cost the record its old place.
  EXPECT_EQ(titlesIn(dir.file("DATA.dat"))->size(), entries.size());
  const std::vector<fs::path> folders = rescueFolders();
  ASSERT_EQ(folders.size(), 1U);
  EXPECT_EQ(titlesIn((folders[0] / catalog::kRescuedRecordsName).string()), std::vector<std::string>{"Quest"});
  EXPECT_FALSE(fs::exists(folders[0] / catalog::kRescuedCatalogueName));  // the catalogue itself was saved
  // The end had begun, so the texts are recorded apart from ordinary boxes: first the refusal,
  // then where the record was put.
  ASSERT_EQ(ui.messageBoxesAtEnd().size(), 2U);
  EXPECT_EQ(ui.messageBoxesAtEnd()[0].text, catalog::letterFullNotice('Q').text);
  EXPECT_EQ(ui.messageBoxesAtEnd()[1].text, catalog::rescuedNotice(folders[0].string()).text);
}

// A new entry on the contents page that its full letter refuses is said to be refused,
// leaves the page and reaches the rescue folder at the end.
TEST_F(ProgramEndTest, ANewEntryAFullLetterRefusesGoesToTheRescueFolder) {
  std::vector<std::string> entries{"Bob"};
  for (int i = 0; i < catalog::LetterCollection::kMaxCount; ++i) entries.push_back("Q" + std::to_string(100000 + i));
  writeCatalog(entries);
  startProgram();
  // The first cell after Bob's entry, which is the title of the empty second entry.
  const int newEntry = catalog::PageBinder::kFieldsPerEntry;
  contents().binder().cell(newEntry).setText("Quest");
  // Closing reads the page first, and that is where Q refuses the entry. Yes to the question then
  // lets the program quit without it.
  ui.expectMessageBox("ERROR").withText("Not enough memory! Try closing other applications (if any)!");
  ui.expectMessageBox("ERROR").withText(kPageNotReadQuestion).answer(IDYES);
  ui.expectMessageBox("INFORMATION");  // where the rescue folder is
  closeProgram();
  EXPECT_FALSE(frame->exists());

  // Quest is not in the data file, so the total is what was written at the start.
  EXPECT_EQ(titlesIn(dir.file("DATA.dat"))->size(), entries.size());
  const std::vector<fs::path> folders = rescueFolders();
  ASSERT_EQ(folders.size(), 1U);
  EXPECT_EQ(titlesIn((folders[0] / catalog::kRescuedRecordsName).string()), std::vector<std::string>{"Quest"});
}

// Exit after a failed save: the catalogue is rescued at once, and the user may stay and
// exit again once the drive is back.
TEST_F(ProgramEndTest, ExitAfterAFailedSaveOffersToStay) {
  writeCatalog(kCatalogue);
  startProgram();
  loseFolder();
  ui.expectMessageBox("ERROR").withText("Error Saving data to a file");
  ui.expectMessageBox("INFORMATION");
  ui.expectMessageBox("ERROR").withText(kStayQuestion).answer(IDNO);
  click(contents(), book::exit);
  processEvents();
  EXPECT_TRUE(frame->exists());
  // The rescue is made before the question is asked, so the folder is there although the user
  // stays.
  ASSERT_EQ(rescueFolders().size(), 1U);
  EXPECT_EQ(titlesIn((rescueFolders()[0] / catalog::kRescuedCatalogueName).string()), kCatalogue);

  findFolderAgain();
  // No box is queued for this second exit, because the save now succeeds.
  click(contents(), book::exit);
  processEvents();
  EXPECT_FALSE(frame->exists());
  EXPECT_EQ(titlesIn(dir.file("DATA.dat")), kCatalogue);
}

// Load onto a data file that another copy has open changes nothing here.
TEST_F(ProgramEndTest, LoadRefusesADataFileAnotherCopyHasOpen) {
  writeCatalog(kCatalogue);
  startProgram();
  std::unique_ptr<platform::FileLock> otherCopy;
  // The lock is held through otherCopy until the test ends. It is taken on the name, though no
  // data file of that name exists.
  ASSERT_EQ(platform::FileLock::tryLock(dir.file("OTHER.dat"), otherCopy), platform::FileLock::Outcome::Locked);
  ui.expectFileDialog("OTHER.dat");
  ui.expectMessageBox("INFO").withText("Program is already running.");
  click(contents(), book::load);
  // The window keeps its own file, as the refusal comes before anything is switched.
  EXPECT_EQ(contents().catalog().fileName(), dir.file("DATA.dat"));
  EXPECT_FALSE(fs::exists(dir.file("OTHER.dat")));
  // A save would have left a backup under this name.
  EXPECT_FALSE(fs::exists(dir.file("DATA.$$$")));  // not even saved
}
