/*
 * Tests the installation logic without windows: a recording view stands in for the install dialog
 * and a recording link for the program that makes the menu items. The order of calls is fixed.
 * start() locates the program files, builds the Installation and lets it fill the view;
 * continuePressed() checks the directory and, once the last entry is settled, starts the timer;
 * copyStep() is then called once per tick until the view records an end. The tests change the
 * list, view, link or file system between these calls and compare what was recorded and what lies
 * on disk.
 */
#include "install/Installation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "RecordingView.h"
#include "TestMachine.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

const std::string kData = INSTALL_TEST_DATA;

class InstallationTest : public ::testing::Test {
 protected:
  InstallationTest() {
    list.defaultDirectory = "C:\\TOMEVOX\\";
    list.entries.push_back(testing::makeEntry("Tomevox", "Tomevox Catalogue", "", "readme.txt",
                                              {"readme.tx_", "DATA.dat", "help.hlp"}));
    writeFile(t.machine.sourceDirectory + "/readme.tx_", readFile(kData + "/readme.tx_"));
    writeFile(t.machine.sourceDirectory + "/DATA.dat", "empty catalogue");
    writeFile(t.machine.sourceDirectory + "/help.hlp", "<html>help</html>");
  }

  // Tests edit the list before calling this. Calling it again replaces the previous Installation,
  // destroying it first, but leaves the view, the link and the disk as they are, so tests that
  // repeat a run reset those themselves.
  Installation& start(InstallMode mode) {
    EXPECT_EQ(locateProgramFiles(list, t.machine.sourceDirectory, t.files), FileListError::None);
    installation.emplace(list, mode, t.machine, link);
    installation->setUp(view);
    return *installation;
  }
  // Ticks the timer until the dialog ends (at most `limit` ticks).
  int tickToTheEnd(int limit = 50) {
    int ticks = 0;
    while (view.ended.empty() && ticks < limit) {
      installation->copyStep(view);
      ++ticks;
    }
    return ticks;
  }
  std::string installed(std::string_view dosFile) { return readFile(t.host(dosFile)); }

  testing::TestMachine t;
  FileList list;
  testing::RecordingView view;
  testing::RecordingLink link;
  // Declared after the machine, list and link it is built from, so it is destroyed before them. It
  // works on the fixture's own list: the tests read inPlace there after Continue. It is optional
  // because it can be built only once a test has finished preparing the list.
  std::optional<Installation> installation;
  const std::string original = readFile(kData + "/readme.txt");
};

TEST_F(InstallationTest, FirstTimeCopiesOneFilePerTickWhileTheBarGrows) {
  start(InstallMode::firstTime);
  EXPECT_EQ(view.directory, "C:\\TOMEVOX\\");
  EXPECT_EQ(view.message,
            "The program will be installed to the directory listed below. If you want to install the program to a "
            "different directory than the one listed, change it now. Press Continue button to proceed or Exit "
            "Installation button to abort the Installer.");
  installation->continuePressed(view);
  EXPECT_EQ(view.caption, "Tomevox Catalogue");
  EXPECT_EQ(view.timersStarted, 1);

  // Three files take five ticks: one per file, one with the full bar, one to finish.
  EXPECT_EQ(tickToTheEnd(), 5);
  // 0 and 4 are shown before the first tick; 33, 67 and 100 follow the three files, and the last
  // 100 comes from the tick that holds the full bar.
  EXPECT_EQ(view.progress, (std::vector<int>{0, 4, 33, 67, 100, 100}));
  EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Ok});
  EXPECT_EQ(installed("C:\\TOMEVOX\\readme.txt"), original);
  EXPECT_EQ(installed("C:\\TOMEVOX\\DATA.dat"), "empty catalogue");
  EXPECT_EQ(link.sent, (std::vector<std::string>{"[CreateGroup(Tomevox)]",
                                                 "[AddItem(C:\\TOMEVOX\\readme.txt,Tomevox Catalogue)]"}));
  EXPECT_TRUE(view.alerts.empty());
}

// The first entry gives 4, 33, 67, 100, 100 as usual. The second has a single file, so its bar
// jumps from 10 straight to 100. Each entry goes into its own subdirectory of the chosen directory
// and sends its own group and item commands, four in all.
TEST_F(InstallationTest, AFurtherEntryStartsItsBarAtTenPercent) {
  list.entries[0].subdirectory = "ONE\\";
  list.entries.push_back(testing::makeEntry("G", "Second", "TWO\\", "help.hlp", {"help.hlp"}));
  start(InstallMode::firstTime);
  installation->continuePressed(view);
  tickToTheEnd();
  EXPECT_EQ(view.progress, (std::vector<int>{0, 4, 33, 67, 100, 100, 10, 100, 100}));
  EXPECT_EQ(view.caption, "Second");
  EXPECT_EQ(installed("C:\\TOMEVOX\\ONE\\readme.txt"), original);
  EXPECT_EQ(installed("C:\\TOMEVOX\\TWO\\help.hlp"), "<html>help</html>");
  EXPECT_EQ(link.sent.size(), 4u);
}

TEST_F(InstallationTest, UpgradeInPlaceReplacesTheProgramKeepsTheDataAndAddsNoGroup) {
  writeFile(t.host("C:\\APPS\\readme.txt"), "old program");
  writeFile(t.host("C:\\APPS\\DATA.dat"), "the user's catalogue");
  start(InstallMode::upgradeInPlace);
  EXPECT_EQ(view.directory, "C:\\APPS\\");
  EXPECT_EQ(view.caption, "UPGRADE installation:  Tomevox Catalogue");
  EXPECT_EQ(view.message,
            "The program is already installed on your computer in the directory listed below. If you want to "
            "replace the old version of the program press Continue button (your data WILL NOT BE overwritten) or "
            "Exit Installation button to abort the Installer");
  EXPECT_EQ(view.sounds, std::vector<NoticeIcon>{NoticeIcon::Stop});

  installation->continuePressed(view);
  // Continue with the directory unchanged marks the entry as replaced in place, which is what
  // later keeps the user's data and skips the menu.
  EXPECT_TRUE(list.entries[0].inPlace);
  tickToTheEnd();
  EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Ok});
  EXPECT_EQ(installed("C:\\APPS\\readme.txt"), original);
  EXPECT_EQ(installed("C:\\APPS\\DATA.dat"), "the user's catalogue");
  EXPECT_EQ(installed("C:\\APPS\\help.hlp"), "<html>help</html>");
  EXPECT_EQ(installed("C:\\APPS\\readme.ex$"), "old program");
  EXPECT_EQ(link.connections, 0);
  // True although the link was never used: an in-place upgrade needs no new item, so none is
  // missing.
  EXPECT_TRUE(installation->menuItemsMade());
}

// The old program stays in place until the very last file of the upgrade: Exit
// Installation at any tick before, or a file that fails, leaves it as it was.
TEST_F(InstallationTest, AnUpgradeThatEndsEarlyLeavesTheOldProgramInPlace) {
  writeFile(t.machine.sourceDirectory + "/notes.tx_", readFile(kData + "/readme.tx_").substr(0, 60));
  list.entries[0].files.push_back("notes.tx_");  // damaged, and listed after the program
  // Each pass restarts the upgrade and abandons it after that many ticks; 0 stops right after
  // Continue.
  for (const int ticks : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(ticks);
    writeFile(t.host("C:\\APPS\\readme.txt"), "old program");
    view = {};
    start(InstallMode::upgradeInPlace);
    installation->continuePressed(view);
    for (int i = 0; i < ticks; ++i) installation->copyStep(view);
    EXPECT_EQ(installed("C:\\APPS\\readme.txt"), "old program");
    EXPECT_FALSE(fs::exists(t.host("C:\\APPS\\readme.ex$")));
  }
  // The third tick met the damaged file, told which and why, and failed the installation.
  ASSERT_EQ(view.alerts.size(), 1u);
  EXPECT_EQ(view.alerts[0].text,
            "Could not install the file C:\\APPS\\notes.txt!\rThe file notes.tx_ of the installation disk is damaged.");
  EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Cancel});
}

// Whichever call of the file system fails (a full disk, a lost device), and at whichever
// tick the dialog is closed, the installation that was there stays exactly as it was.
TEST_F(InstallationTest, AFailedOrAbandonedCopyLeavesTheOldInstallationAsItWas) {
  using Files = std::map<std::string, std::string>;
  const Files before = {{"readme.txt", "old program"}, {"help.hlp", "old help"}, {"readme.ex$", "older program"}};
  // Empties the folder before refilling it, so nothing left by an earlier pass can hide or cause a
  // difference in the next.
  const auto lay = [&] {
    fs::remove_all(t.host("C:\\APPS\\"));
    for (const auto& [name, bytes] : before) writeFile(t.host("C:\\APPS\\" + name), bytes);
  };
  // Reads whatever is in the folder, not just the expected names, so a stray temporary file also
  // makes the comparison fail. The map makes the result independent of the order in which the
  // directory is listed.
  const auto contents = [&] {
    Files files;
    for (const auto& entry : fs::directory_iterator(t.host("C:\\APPS\\")))
      files[entry.path().filename()] = readFile(entry.path());
    return files;
  };

  // Makes the nth file system call fail, for n = 1, 2, 3 and so on, with a fresh folder each time.
  // If a full run made 12 calls, passes 1 to 12 would each lose one and pass 13 would run
  // undisturbed and leave the loop.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    lay();
    view = {};
    // Reset before start(), so that n counts from the beginning of this run and not across passes.
    t.files.calls = 0;
    t.files.failAt = n;
    start(InstallMode::upgradeInPlace);
    installation->continuePressed(view);
    tickToTheEnd();
    if (t.files.calls < n) break;  // nothing failed any more
    // Stops the test if the number of calls keeps growing, since the loop has no other upper
    // bound.
    ASSERT_LT(n, 80);
    // A failed hard link is made up for by a copy; every other failure ends the installation.
    if (view.ended == std::vector<DialogEnd>{DialogEnd::Ok}) continue;
    EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Cancel});
    ASSERT_EQ(view.alerts.size(), 1u);
    EXPECT_TRUE(view.alerts[0].text.starts_with("Could not install the file C:\\APPS\\")) << view.alerts[0].text;
    // Compared while the Installation still exists, so a failing step has to undo its work itself
    // and not leave that to the destructor.
    EXPECT_EQ(contents(), before);
  }
  // The undisturbed last pass is a complete upgrade. The backup now holds the program just
  // replaced, no longer the older one, and help.hlp is replaced without a backup.
  EXPECT_EQ(contents(), (Files{{"readme.txt", original},
                               {"help.hlp", "<html>help</html>"},
                               {"DATA.dat", "empty catalogue"},
                               {"readme.ex$", "old program"}}));

  // The call counter is not reset in the loop below, so a failure number left in place could still
  // be reached there.
  t.files.failAt.reset();
  for (const int ticks : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(ticks);
    lay();
    view = {};
    start(InstallMode::upgradeInPlace);
    installation->continuePressed(view);
    for (int i = 0; i < ticks; ++i) installation->copyStep(view);
    // Destroying the Installation is what closing the dialog amounts to. Anything an unfinished
    // copy has put into the folder must be gone after this, before the contents are compared.
    installation.reset();  // the dialog is closed
    EXPECT_EQ(contents(), before);
  }
}

// The folder exists, which would normally lead to the question about an existing directory. The
// single alert shows that the write check comes first and ends the dialog without asking.
TEST_F(InstallationTest, ADirectoryThatCannotBeWrittenIsRefusedBeforeTheQuestion) {
  fs::create_directories(t.host("C:\\TOMEVOX\\"));
  t.disk.readOnlyFolders = {t.host("C:\\TOMEVOX")};
  start(InstallMode::firstTime);
  installation->continuePressed(view);
  ASSERT_EQ(view.alerts.size(), 1u);
  EXPECT_EQ(view.alerts[0].text, "Could not write to the directory!\rC:\\TOMEVOX\\\rRead-only file system.");
  EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Cancel});
  EXPECT_EQ(view.timersStarted, 0);
}

TEST_F(InstallationTest, UpgradeInPlaceIntoAnotherDirectoryMakesItAndAddsTheItem) {
  writeFile(t.host("C:\\APPS\\readme.txt"), "old program");
  start(InstallMode::upgradeInPlace);
  // Typed without a final backslash, which is accepted: the menu command below contains
  // D:\NEWCAT\readme.txt. Leaving the directory that was found turns the upgrade into a separate
  // installation, so the old copy stays untouched and a menu item is added.
  view.directory = "D:\\NEWCAT";
  installation->continuePressed(view);
  EXPECT_FALSE(list.entries[0].inPlace);
  tickToTheEnd();
  EXPECT_EQ(installed("D:\\NEWCAT\\readme.txt"), original);
  EXPECT_EQ(installed("C:\\APPS\\readme.txt"), "old program");
  EXPECT_EQ(link.sent.back(), "[AddItem(D:\\NEWCAT\\readme.txt,Tomevox Catalogue)]");
}

TEST_F(InstallationTest, UpgradeWithoutAnEarlierCopyProposesTheDefaultDirectory) {
  list.entries[0].subdirectory = "CAT\\";
  start(InstallMode::upgradeInPlace);
  EXPECT_EQ(view.directory, "C:\\TOMEVOX\\CAT\\");
  EXPECT_EQ(view.caption, "FIRST installation:  Tomevox Catalogue");
  EXPECT_EQ(view.message,
            "The program has not been found on your computer. It will be installed to the directory listed below. "
            "Press Continue button to proceed or Exit Installation button to abort the Installer.");
}

// With two entries, the first Continue only settles entry 0 and shows entry 1; copying starts
// after the second. The entries can differ in kind: entry 0 is a first installation with a menu
// item, entry 1 an upgrade in place that keeps a backup and sends no menu command.
TEST_F(InstallationTest, EachEntryOfAnInPlaceUpgradeIsConfirmedInTurn) {
  list.entries.push_back(testing::makeEntry("G", "Second", "TWO\\", "help.hlp", {"help.hlp"}));
  writeFile(t.host("D:\\HELP\\help.hlp"), "old help");
  start(InstallMode::upgradeInPlace);
  installation->continuePressed(view);  // entry 0, not found: into C:\TOMEVOX\ as proposed
  EXPECT_EQ(installation->confirmEntry(), 1);
  EXPECT_EQ(view.directory, "D:\\HELP\\");
  EXPECT_EQ(view.caption, "UPGRADE installation:  Second");
  EXPECT_EQ(view.timersStarted, 0);
  installation->continuePressed(view);
  EXPECT_EQ(view.timersStarted, 1);
  tickToTheEnd();
  EXPECT_EQ(installed("C:\\TOMEVOX\\readme.txt"), original);
  EXPECT_EQ(installed("D:\\HELP\\help.hlp"), "<html>help</html>");
  EXPECT_EQ(installed("D:\\HELP\\help.ex$"), "old help");
  EXPECT_EQ(link.sent, (std::vector<std::string>{"[CreateGroup(Tomevox)]",
                                                 "[AddItem(C:\\TOMEVOX\\readme.txt,Tomevox Catalogue)]"}));
}

TEST_F(InstallationTest, UpgradeToANewDirectoryProposesNewBelowTheDefault) {
  start(InstallMode::upgradeToNewDirectory);
  EXPECT_EQ(view.directory, "C:\\TOMEVOX\\NEW\\");
  installation->continuePressed(view);
  tickToTheEnd();
  EXPECT_EQ(installed("C:\\TOMEVOX\\NEW\\readme.txt"), original);
}

TEST_F(InstallationTest, ATargetProblemEndsTheDialogAfterItsBox) {
  start(InstallMode::firstTime);
  view.directory = "A:\\TEST\\";
  installation->continuePressed(view);
  ASSERT_EQ(view.alerts.size(), 1u);
  EXPECT_EQ(view.alerts[0].text, "Invalid disk drive letter!");
  EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Cancel});
  EXPECT_EQ(view.timersStarted, 0);
}

TEST_F(InstallationTest, CancelOnTheExistingDirectoryQuestionWaitsForAnotherDirectory) {
  fs::create_directories(t.host("C:\\TOMEVOX\\"));
  start(InstallMode::firstTime);
  // Answers are used in order: the first Continue is refused and leaves the dialog open with no
  // timer. The second meets the same directory, asks again and is accepted.
  view.answers = {false, true};
  installation->continuePressed(view);
  EXPECT_TRUE(view.ended.empty());
  EXPECT_EQ(view.timersStarted, 0);
  installation->continuePressed(view);
  EXPECT_EQ(view.alerts.size(), 2u);
  EXPECT_EQ(view.alerts[1].caption, "INFO");
  EXPECT_EQ(view.timersStarted, 1);
}

TEST_F(InstallationTest, AFileThatCannotBeCopiedIsNamedAndFailsTheInstallation) {
  // Goes in as the third of four files, so two good ones precede it. The empty folder checked
  // below shows that the whole list is examined before copying begins.
  list.entries[0].files.insert(list.entries[0].files.begin() + 2, "missing.ex_");
  start(InstallMode::firstTime);
  installation->continuePressed(view);
  tickToTheEnd();
  EXPECT_EQ(view.alerts, (std::vector<Alert>{{"Could not install the file missing.ex_!\rThe file missing.ex_ is "
                                              "missing from the installation disk.",
                                              "ERROR", NoticeIcon::Stop, AlertOwner::InstallDialog}}));
  EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Cancel});
  // Found before the first file is copied.
  EXPECT_EQ(view.timersStarted, 0);
  EXPECT_TRUE(fs::is_empty(t.host("C:\\TOMEVOX\\")));
  EXPECT_TRUE(link.sent.empty());
}

TEST_F(InstallationTest, KnowsWhetherTheMenuItemsWereMade) {
  struct Case {
    bool reachable, accepts, made;
  };
  // A menu that cannot be reached or that refuses the commands does not fail the installation: the
  // dialog ends with Ok in each case and only menuItemsMade() differs. The passes share one
  // machine, so the directory already exists from the second one on.
  for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    link = {};
    link.reachable = c.reachable;
    link.accepts = c.accepts;
    view = {};
    start(InstallMode::firstTime);
    installation->continuePressed(view);
    view.answers = {true};
    tickToTheEnd();
    EXPECT_EQ(view.ended, std::vector<DialogEnd>{DialogEnd::Ok});
    EXPECT_EQ(installation->menuItemsMade(), c.made);
  }
}

TEST_F(InstallationTest, TicksDuringAMessageBoxOfTheLastStepDoNothing) {
  link.reachable = false;
  start(InstallMode::firstTime);
  installation->continuePressed(view);
  // Imitates a message box that runs its own message loop: the timer goes on firing, so copyStep()
  // is entered again before the outer call has returned.
  struct NestedView : testing::RecordingView {
    Installation* installation = nullptr;
    void show(const Alert& alert) override {
      RecordingView::show(alert);
      installation->copyStep(*this);  // the timer keeps ticking while the box is up
      installation->copyStep(*this);
    }
  };
  // Ticks before the last step copy the files.
  for (int i = 0; i < 4; ++i) installation->copyStep(view);
  NestedView nested;
  nested.installation = &*installation;
  installation->copyStep(nested);
  EXPECT_EQ(nested.alerts.size(), 1u);
  EXPECT_EQ(nested.ended, std::vector<DialogEnd>{DialogEnd::Ok});
  installation->copyStep(nested);
  // A late tick after the end must not end the dialog a second time.
  EXPECT_EQ(nested.ended.size(), 1u);
}

TEST_F(InstallationTest, ContinueDuringTheCopyDoesNotStartItAgain) {
  start(InstallMode::firstTime);
  installation->continuePressed(view);
  installation->copyStep(view);
  installation->continuePressed(view);
  EXPECT_EQ(view.timersStarted, 1);
  // Of the five ticks one is already used, so four remain; a restarted copy would need all five
  // again.
  EXPECT_EQ(tickToTheEnd(), 4);
}

TEST(Progress, RoundsToTheNearestPercent) {
  EXPECT_EQ(progressPercent(1, 3), 33);
  EXPECT_EQ(progressPercent(2, 3), 67);
  EXPECT_EQ(progressPercent(3, 3), 100);
  // 12.5 is rounded up to 13, so halves go upward and are not cut off.
  EXPECT_EQ(progressPercent(1, 8), 13);
}

}  // namespace
}  // namespace installer
