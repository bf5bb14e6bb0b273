/*
 * Runs a catalogue session without any window: loading, filtering, importing, switching files,
 * saving and rescuing records. The fixture gives the session its own data folder, working
 * directory and state home, all temporary. Tests write a data file with a separate CatalogFile,
 * act on the session, then read the result back from disk through another CatalogFile, so what was
 * stored is checked apart from what the session holds in memory. Tests that need existing records
 * must write the file before the session loads it.
 */
#include "catalog/session/CatalogSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "CatalogTesting.h"
#include "TempDir.h"
#include "TextioTesting.h"
#include "catalog/data/Rescue.h"
#include "platform/base/FileLock.h"

using catalog::CatalogSession;
using catalog::ListKind;
using catalogtest::makeRecord;
using catalogtest::titlesOf;
using testsupport::TempDir;
using Texts = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// A session on a folder that is not the working directory, with rescue folders made in a
// state home of the test's own.
class CatalogSessionTest : public testing::Test {
 protected:
  // The members are built before this body runs, so the session is constructed while the old
  // XDG_STATE_HOME still stands; what it looks up later finds the test's folder. The old value is
  // copied because setenv may invalidate the pointer getenv returned.
  CatalogSessionTest() {
    if (const char* state = std::getenv("XDG_STATE_HOME")) savedState_ = state;
    setenv("XDG_STATE_HOME", stateHome.path().c_str(), 1);
  }
  // A variable that was not set before is removed again rather than left empty, so later tests in
  // the same process see the environment unchanged.
  ~CatalogSessionTest() override {
    if (savedState_) setenv("XDG_STATE_HOME", savedState_->c_str(), 1);
    else unsetenv("XDG_STATE_HOME");
  }

  // Writes the folder's DATA.dat with these titles, each with the author after "|".
  void writeCatalog(std::initializer_list<std::pair<const char*, const char*>> entries) {
    // The helper has a notice sink of its own, so `notices` records what the session reports and
    // nothing from the preparation.
    catalogtest::RecordedNotices quiet;
    catalog::CatalogFile file(quiet, catalog::Sorting::Sorted, platform::CaseMode::Insensitive,
                              platform::FileSystem::host(), folder.file("DATA.dat"));
    file.startEmpty();
    for (const auto& [title, author] : entries) catalogtest::file(file, makeRecord({title, author}));
    file.save();
    // ASSERT leaves this helper but not the calling test; the failure is still recorded against
    // the test.
    ASSERT_EQ(file.status(), catalog::FileStatus::Usable);
  }
  // Reads the file from disk with a fresh CatalogFile, so unsaved changes in the session do not
  // show. Titles come letter by letter, in the order each letter holds them.
  Texts storedTitles(const std::string& path) {
    catalogtest::RecordedNotices quiet;
    catalog::CatalogFile file(quiet, catalog::Sorting::Sorted, platform::CaseMode::Insensitive,
                              platform::FileSystem::host(), path);
    file.load();
    Texts titles;
    for (const auto& letter : file.letters())
      for (const std::string& t : titlesOf(letter)) titles.push_back(t);
    return titles;
  }
  // Records hidden by a filter are not among the letters, so this lists what passes the filter.
  Texts shownTitles() {
    Texts titles;
    for (const auto& letter : open.catalog().letters())
      for (const std::string& t : titlesOf(letter)) titles.push_back(t);
    return titles;
  }
  // Every author but `refused` passes the filter.
  catalog::FilterSelections allAuthorsBut(const char* refused) {
    // Each list starts with all its present values selected, so the session must have loaded its
    // records first; a value missing from the selections would hide its records too.
    catalog::FilterSelections selections;
    for (const ListKind kind : catalog::kListKinds) selections[catalog::slotOf(kind)] = open.lists().list(kind).items;
    selections[catalog::slotOf(ListKind::Authors)].remove(refused);
    return selections;
  }
  std::vector<fs::path> rescueFolders() const {
    std::vector<fs::path> folders;
    const fs::path state = stateHome.path() / "tomevox";
    // The state folder may not exist when nothing was rescued, and directory_iterator throws on a
    // missing path.
    if (fs::exists(state))
      for (const auto& entry : fs::directory_iterator(state)) folders.push_back(entry.path());
    return folders;
  }

  TempDir workingDirectory{TempDir::Enter::Yes};
  TempDir folder;
  TempDir stateHome;
  catalogtest::RecordedNotices notices;
  // Declared after the notices and the folder it is built from, so it is constructed after them
  // and destroyed before them.
  CatalogSession open{notices, folder.path().string()};

 private:
  // Empty when XDG_STATE_HOME was not set.
  std::optional<std::string> savedState_;
};

}  // namespace

TEST_F(CatalogSessionTest, RunsWithoutAWindowOnTheFilesOfItsFolder) {
  writeCatalog({{"Emma", "Austen"}, {"Dune", "Herbert"}});
  ASSERT_TRUE(open.lockDataFile());
  open.load();
  EXPECT_EQ(open.catalog().fileName(), folder.file("DATA.dat"));
  EXPECT_EQ(shownTitles(), (Texts{"Dune", "Emma"}));
  // The values the records use joined the lists, and pass the filter.
  EXPECT_EQ(open.lists().list(ListKind::Authors).items.texts(), (Texts{"Austen", "Herbert", "Unknown"}));
  EXPECT_EQ(open.lists().list(ListKind::Authors).selected.texts(), (Texts{"Austen", "Herbert", "Unknown"}));
  EXPECT_EQ(open.colours(), catalog::defaultColorScheme());

  // nullptr is the answer for a record that was taken; "Zen" is later found in the saved file.
  ASSERT_EQ(open.fileRecord(makeRecord({"Zen", "Pirsig"})), nullptr);
  ASSERT_TRUE(open.addPickValue(ListKind::Authors, "Pirsig"));
  EXPECT_TRUE(open.saveEverything());
  EXPECT_EQ(storedTitles(folder.file("DATA.dat")), (Texts{"Dune", "Emma", "Zen"}));
  for (const char* name : {"author.cmb", "book.cmb", "publish.cmb", "location.cmb", "color.lst", "DATA.$$$"})
    EXPECT_TRUE(fs::exists(folder.path() / name)) << name;
  EXPECT_EQ(workingDirectory.entries(), Texts{});  // nothing lands where the process runs
  EXPECT_TRUE(rescueFolders().empty());
  EXPECT_TRUE(notices.seen.empty());
}

TEST_F(CatalogSessionTest, SavingAndLoadingPutTheHiddenRecordsBackFirst) {
  writeCatalog({{"Emma", "Austen"}, {"Dune", "Herbert"}, {"Persuasion", "Austen"}});
  open.load();
  // Hides the two Austen records and leaves Dune.
  open.applyFilter(allAuthorsBut("Austen"));
  EXPECT_EQ(shownTitles(), Texts{"Dune"});
  EXPECT_EQ(open.hidden().count(), 2);

  // Saving has to bring the hidden records back before writing, or the file would lose Emma and
  // Persuasion. It also ends the filter.
  EXPECT_TRUE(open.save());
  EXPECT_EQ(storedTitles(folder.file("DATA.dat")), (Texts{"Dune", "Emma", "Persuasion"}));
  EXPECT_FALSE(open.hidden().active());

  open.applyFilter(allAuthorsBut("Herbert"));
  // deleteRecord counts within the current letter, so index 0 means Emma only after the letter is
  // set to E.
  open.catalog().setLetter('E');
  open.deleteRecord(0);  // Emma, unsaved
  // This load drops the unsaved deletion and the filter together: Emma returns from the file, and
  // the hidden Dune appears once, not twice.
  open.load();
  EXPECT_FALSE(open.hidden().active());
  EXPECT_EQ(shownTitles(), (Texts{"Dune", "Emma", "Persuasion"}));  // the file as saved
}

TEST_F(CatalogSessionTest, AnImportsRecordsJoinTheListsAndTheFilterHidesThoseItRefuses) {
  writeCatalog({{"Dune", "Herbert"}});
  open.load();
  open.applyFilter(allAuthorsBut("Herbert"));
  const catalog::TextTransferOptions options =
      textiotest::withFields(catalog::kTab, 0, {catalog::RecordField::title, catalog::RecordField::author});
  textiotest::MemorySource source("Emma\tAusten\r\nChildren of Dune\tHerbert\r\n");
  platform::NoProgress progress;
  const catalog::ImportOutcome outcome = open.importRecords(source, options, progress);
  // The count covers both records, although the filter hides the Herbert one at once.
  EXPECT_EQ(outcome.added, 2u);
  EXPECT_EQ(shownTitles(), Texts{"Emma"});
  EXPECT_TRUE(open.lists().list(ListKind::Authors).items.contains("Austen"));
  // Austen is new to the list and joins it selected, which is why Emma passes the filter.
  EXPECT_TRUE(open.lists().list(ListKind::Authors).selected.contains("Austen"));
  EXPECT_TRUE(open.save());
  EXPECT_EQ(storedTitles(folder.file("DATA.dat")), (Texts{"Children of Dune", "Dune", "Emma"}));
}

TEST_F(CatalogSessionTest, LoadAnotherSwitchesFilesUnlessAnotherCopyHasTheOne) {
  writeCatalog({{"Dune", "Herbert"}});
  {
    catalogtest::RecordedNotices quiet;
    catalog::CatalogFile other(quiet, catalog::Sorting::Sorted, platform::CaseMode::Insensitive,
                               platform::FileSystem::host(), folder.file("OTHER.dat"));
    other.startEmpty();
    catalogtest::file(other, makeRecord({"Walden", "Thoreau"}));
    other.save();
  }
  ASSERT_TRUE(open.lockDataFile());
  open.load();

  std::unique_ptr<platform::FileLock> held;
  // The test plays the other copy by holding the lock itself; locks conflict even within one
  // process.
  ASSERT_EQ(platform::FileLock::tryLock(folder.file("OTHER.dat"), held), platform::FileLock::Outcome::Locked);
  EXPECT_EQ(open.loadAnother(folder.file("OTHER.dat")), catalog::LoadAnother::HeldElsewhere);
  // A refused switch leaves the loaded catalogue as it was.
  EXPECT_EQ(shownTitles(), Texts{"Dune"});
  // The lock must be released here, or the next attempt would be refused as well.
  held.reset();

  EXPECT_EQ(open.loadAnother(folder.file("OTHER.dat")), catalog::LoadAnother::Loaded);
  EXPECT_EQ(shownTitles(), Texts{"Walden"});
  EXPECT_TRUE(open.lists().list(ListKind::Authors).items.contains("Thoreau"));
  // The session holds the new file's lock: another copy is kept off it.
  EXPECT_EQ(platform::FileLock::tryLock(folder.file("OTHER.dat"), held), platform::FileLock::Outcome::HeldElsewhere);
}

TEST_F(CatalogSessionTest, OnlyTitledRecordsWaitForTheRescueFolder) {
  writeCatalog({{"Dune", "Herbert"}});
  open.load();
  open.keepForRescue(std::make_unique<catalog::CatalogRecord>());  // a blank new record
  open.keepForRescue(makeRecord({"", "Austen", "typed"}));       // cleared by Delete, then typed into
  EXPECT_EQ(open.recordsKeptForRescue(), 0);
  open.keepForRescue(makeRecord({"Quest", "Austen"}));
  EXPECT_EQ(open.recordsKeptForRescue(), 1);

  EXPECT_TRUE(open.saveEverything());
  EXPECT_EQ(open.recordsKeptForRescue(), 0);
  const std::vector<fs::path> folders = rescueFolders();
  // ASSERT stops the test before folders[0] is read from an empty list.
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(storedTitles((folders[0] / catalog::kRescuedRecordsName).string()), Texts{"Quest"});
  EXPECT_FALSE(fs::exists(folders[0] / catalog::kRescuedCatalogueName));  // the catalogue was saved
  ASSERT_EQ(notices.seen.size(), 1u);
  EXPECT_EQ(notices.seen[0], catalog::rescuedNotice(folders[0].string()));
}

TEST_F(CatalogSessionTest, ConfirmedPrintOptionsBecomeTheSessionsWithTheirFieldsAndOrientation) {
  catalog::ReportOptions options;
  // Fields 0 and 1 are set to print and the rest are not, so the checks of fields 1 and 2 below
  // sit on either side of the change.
  for (int f = 0; f < catalog::kFieldCount; ++f) options.words[static_cast<std::size_t>(f)] = f < 2 ? 1 : 0;
  options.words[catalog::kPortraitWord] = 0;
  options.words[catalog::kLandscapeWord] = 1;
  open.adoptPrintOptions(options);
  EXPECT_FALSE(open.printSettings().portrait);
  EXPECT_EQ(open.printSettings().options.words, options.words);
  EXPECT_TRUE(open.catalog().isPrintField(1));
  EXPECT_FALSE(open.catalog().isPrintField(2));
}
