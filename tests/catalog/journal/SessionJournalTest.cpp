#include <gtest/gtest.h>

#include "JournalFixture.h"
#include "catalog/journal/CatalogChange.h"
#include "platform/base/JournalFile.h"

namespace {

using journaltest::record;
using journaltest::savedOf;

class SessionJournalTest : public journaltest::JournalTest {
 protected:
  // A data file of three records, saved by an earlier session that ended.
  void SetUp() override {
    start();
    file(record({"Dune", "Herbert", "Novel"}));
    file(record({"Emma", "Austen", "Novel"}));
    file(record({"Dune", "Herbert", "Novel", "Ace"}));
    catalog->save();
    journal->discard();
    kill();
    start();
  }
};

// Every kind of change the windows make, each committed as it completes; the start after
// a kill replays them all to what the session had.
TEST_F(SessionJournalTest, AStartAfterAKillReplaysEveryCompletedChange) {
  struct Step {
    const char* name;
    std::function<void(SessionJournalTest&)> make;
  };
  const Step steps[] = {
      {"a new record", [](auto& t) { t.file(record({"Walden", "Thoreau", "Essay"})); }},
      {"an edit", [](auto& t) {
         auto edited = t.take("Emma");
         edited->setField(catalog::RecordField::author, "Jane Austen");
         t.file(std::move(edited));
       }},
      {"one of two equal titles deleted", [](auto& t) { t.take("Dune").reset(); }},
      {"a paste", [](auto& t) { t.file(t.catalog->letter('W').at(0).copy()); }},
      {"an import", [](auto& t) {
         for (int i = 0; i < 50; ++i) t.file(record({"Imported " + std::to_string(i), "Many"}));
       }},
      {"a list value added and one deleted", [](auto&) {
         ASSERT_TRUE(catalog::addPickValue(catalog::ListKind::Publishers, "Penguin"));
         catalog::pickList(catalog::ListKind::Authors).items.remove("Unknown");
       }},
      {"the colours", [](auto&) { catalog::colorScheme()[3] = 9; }},
  };
  std::vector<journaltest::Saved> after;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.make(*this);
    journal->commit();
    after.push_back(savedOf(*catalog));
    EXPECT_NE(after.size() > 1 ? after[after.size() - 2] : journaltest::Saved{}, after.back());
  }
  kill();
  const catalog::FoundJournal found = restartAndReplay();
  EXPECT_EQ(found.kind, catalog::FoundJournal::Kind::Changes);
  EXPECT_EQ(found.changes.size(), std::size(steps));
  EXPECT_EQ(found.unreadable, 0);
  EXPECT_EQ(savedOf(*catalog), after.back());
}

// What the details window holds out of its letter is still filed as far as the journal
// knows; a record taken out and filed back unchanged is no change at all.
TEST_F(SessionJournalTest, ARecordHeldByAWindowIsNoDeletionAndAnUnchangedOneIsNoChange) {
  const journaltest::Saved before = savedOf(*catalog);
  std::unique_ptr<catalog::CatalogRecord> shown = take("Emma");
  const catalog::CatalogRecord* held[] = {shown.get()};
  file(record({"Walden", "Thoreau"}));
  journal->commit(held);
  auto page = take("Walden");
  file(std::move(page));
  journal->commit(held);
  kill();
  shown.reset();
  const catalog::FoundJournal found = restartAndReplay();
  ASSERT_EQ(found.changes.size(), 1U);
  journaltest::Saved want = before;
  want.letters['W' - 'A'] = {std::string(record({"Walden", "Thoreau"})->storedFields())};
  EXPECT_EQ(savedOf(*catalog), want);
}

TEST_F(SessionJournalTest, AChangeStillOpenWhenTheSessionIsKilledIsNotReplayed) {
  const journaltest::Saved before = savedOf(*catalog);
  take("Emma").reset();  // not committed yet
  kill();
  const catalog::FoundJournal found = restartAndReplay();
  EXPECT_EQ(found.kind, catalog::FoundJournal::Kind::None);
  EXPECT_EQ(savedOf(*catalog), before);
}

TEST_F(SessionJournalTest, ATornTailReplaysTheChangesBeforeItAndCountsIt) {
  file(record({"Walden"}));
  journal->commit();
  const journaltest::Saved whole = savedOf(*catalog);
  file(record({"Ulysses"}));
  journal->commit();
  kill();
  const std::string path = catalog::journalFileOf("DATA.dat");
  const std::string bytes = testsupport::readFile(path);
  testsupport::writeFile(path, bytes.substr(0, bytes.size() - 3));
  const catalog::FoundJournal found = restartAndReplay();
  EXPECT_EQ(found.changes.size(), 1U);
  EXPECT_EQ(found.unreadable, 1);
  EXPECT_EQ(savedOf(*catalog), whole);
  EXPECT_EQ(catalog::recoveryQuestion(1, 1),
            "The last session on this catalogue ended without saving. 1 change was kept. 1 change at its end could "
            "not be read.\rApply them now?");
}

// A journal whose data file was saved since (or replaced by another) belongs to other
// records: it is not replayed, and it is kept aside rather than removed.
TEST_F(SessionJournalTest, AJournalOfAnotherDataFileIsSetAsideUnreplayed) {
  file(record({"Walden"}));
  journal->commit();
  kill();
  start();
  file(record({"Ulysses"}));
  catalog->save();  // a save whose end never removed the journal
  kill();
  const journaltest::Saved saved = [&] {
    start();
    journal.reset();
    return savedOf(*catalog);
  }();
  const catalog::FoundJournal found = restartAndReplay();
  EXPECT_EQ(found.kind, catalog::FoundJournal::Kind::Unusable);
  EXPECT_TRUE(found.changes.empty());
  EXPECT_EQ(savedOf(*catalog), saved);
  const std::string journalBytes = testsupport::readFile(catalog::journalFileOf("DATA.dat"));
  const std::string aside = catalog::setJournalAside("DATA.dat");
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(testsupport::readFile(aside), journalBytes);
  EXPECT_FALSE(std::filesystem::exists(catalog::journalFileOf("DATA.dat")));
}

// After Yes the replayed changes are only in memory: the new session's journal starts
// with them, so a second kill loses nothing either.
TEST_F(SessionJournalTest, ASessionTakenUpKeepsTheReplayedChangesThroughASecondKill) {
  file(record({"Walden"}));
  journal->commit();
  kill();
  catalog::FoundJournal found = restartAndReplay();
  journal = std::make_unique<catalog::SessionJournal>(*catalog, found.changes);
  file(record({"Ulysses"}));
  journal->commit();
  const journaltest::Saved both = savedOf(*catalog);
  kill();
  found = restartAndReplay();
  EXPECT_EQ(found.changes.size(), 2U);
  EXPECT_EQ(savedOf(*catalog), both);
}

// Loading another data file saves the records but not the lists: the next file's journal
// keeps what changed in them since their files were read.
TEST_F(SessionJournalTest, ListChangesBeforeALoadAreKeptByTheNextFilesJournal) {
  ASSERT_TRUE(catalog::addPickValue(catalog::ListKind::Location, "Attic"));
  journal->commit();
  const catalog::JournalBaseline listFiles = journal->baseline();
  catalog->save();
  journal->discard();
  journal = std::make_unique<catalog::SessionJournal>(*catalog, std::vector<std::string>{}, listFiles, listFiles);
  const journaltest::Saved withAttic = savedOf(*catalog);
  kill();
  const catalog::FoundJournal found = restartAndReplay();
  EXPECT_EQ(found.changes.size(), 1U);
  EXPECT_EQ(savedOf(*catalog), withAttic);
}

TEST(CatalogChange, ReadsBackWhatItWroteAndRefusesWhatItDidNot) {
  catalog::CatalogChange change;
  change.removed = {std::string("\x04\0Dune", 6)};
  change.filed = {std::string("\x04\0Emma\x00\x00", 8), ""};
  change.lists[2] = {{"Ace", "Penguin"}, {"Unknown"}};
  change.colours = catalog::ColorScheme{};
  (*change.colours)[19] = 15;
  const std::string bytes = catalog::encodeChange(change);
  EXPECT_EQ(catalog::decodeChange(bytes), change);
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    const auto read = catalog::decodeChange(bytes.substr(0, cut));
    // A cut at a section's end reads as a smaller change; anywhere else it is refused.
    if (read) {
      EXPECT_NE(*read, change);
    }
  }
  EXPECT_FALSE(catalog::decodeChange("X"));
  catalog::CatalogChange badColour;
  badColour.colours = catalog::ColorScheme{16};
  EXPECT_FALSE(catalog::decodeChange(catalog::encodeChange(badColour)));
}

}  // namespace
