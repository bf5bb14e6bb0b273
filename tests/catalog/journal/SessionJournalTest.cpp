#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "JournalFixture.h"
#include "RecordingFileSystem.h"
#include "catalog/journal/CatalogChange.h"

namespace {

using journaltest::record;
using journaltest::Saved;
namespace fs = std::filesystem;

std::string question(int kept, int unreadable = 0) { return catalog::recoveryQuestion(kept, unreadable); }

class SessionJournalTest : public journaltest::JournalTest {
 protected:
  // A data file of three records, saved by an earlier session that ended.
  void SetUp() override {
    start();
    file(record({"Dune", "Herbert", "Novel"}));
    file(record({"Emma", "Austen", "Novel"}));
    file(record({"Dune", "Herbert", "Novel", "Ace"}));
    end();
    start();
  }

 public:
  void replaceItemsOf(catalog::ListKind kind, std::string_view without) {
    catalog::ListItems items;
    for (const catalog::ListKind k : catalog::kListKinds) items[catalog::slotOf(k)] = session->lists().list(k).items;
    ASSERT_TRUE(items[catalog::slotOf(kind)].remove(without));
    session->replacePickItems(items);
  }
};

// Every kind of change the windows make; the start after a kill asks, and Yes gives what
// the session had.
TEST_F(SessionJournalTest, AStartAfterAKillAsksAndYesReplaysEveryCompletedChange) {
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
      {"one of two equal titles deleted", [](auto& t) {
         t.catalog().setLetter('D');
         t.session->deleteRecord(0);
       }},
      {"a paste", [](auto& t) { t.file(t.catalog().letter('W').at(0).copy()); }},
      {"a list value added", [](auto& t) { ASSERT_TRUE(t.session->addPickValue(catalog::ListKind::Publishers, "Penguin")); }},
      {"a list value deleted", [](auto& t) { t.replaceItemsOf(catalog::ListKind::Authors, "Herbert"); }},
      {"the colours", [](auto& t) {
         catalog::ColorScheme colours = t.session->colours();
         colours[3] = (colours[3] + 1) % catalog::kPaletteSize;
         t.session->setColours(colours);
       }},
  };
  Saved before = saved();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.make(*this);
    EXPECT_NE(saved(), before) << "the step changed nothing";
    before = saved();
  }
  kill();
  start(true);
  EXPECT_EQ(questions, std::vector<std::string>{question(static_cast<int>(std::size(steps)))});
  EXPECT_EQ(saved(), before);
}

// What a window holds out of its letter is still filed as far as the journal knows; one
// taken out and filed back unchanged is no change at all.
TEST_F(SessionJournalTest, ARecordHeldOutIsNoDeletionAndAnUnchangedOneIsNoChange) {
  Saved want = saved();
  std::unique_ptr<catalog::CatalogRecord> shown = take("Emma");
  file(record({"Walden", "Thoreau"}));
  file(take("Walden"));
  want.letters['W' - 'A'] = {std::string(record({"Walden", "Thoreau"})->storedFields())};
  kill();
  shown.reset();
  start(true);
  EXPECT_EQ(questions, std::vector<std::string>{question(1)});
  EXPECT_EQ(saved().letters, want.letters);
}

TEST_F(SessionJournalTest, ACleanEndRemovesTheJournalAndAnUnfinishedChangeIsNone) {
  file(record({"Walden"}));
  EXPECT_TRUE(fs::exists(journalFile()));
  end();
  EXPECT_FALSE(fs::exists(journalFile()));
  start();
  const Saved ended = saved();
  std::unique_ptr<catalog::CatalogRecord> out = take("Emma");
  kill();
  out.reset();
  start();
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(saved(), ended);
}

TEST_F(SessionJournalTest, ATornTailReplaysTheChangesBeforeItAndSaysSo) {
  file(record({"Walden"}));
  const Saved whole = saved();
  file(record({"Ulysses"}));
  kill();
  const std::string bytes = testsupport::readFile(journalFile());
  testsupport::writeFile(journalFile(), bytes.substr(0, bytes.size() - 3));
  start(true);
  EXPECT_EQ(questions, std::vector<std::string>{question(1, 1)});
  EXPECT_EQ(questions[0],
            "The last session on this catalogue ended without saving. 1 change was kept. 1 change at its end could "
            "not be read.\rApply them now?");
  EXPECT_EQ(saved(), whole);
}

// No: the catalogue with the changes goes to a rescue folder; the catalogue stays as its
// file has it, and the journal goes.
TEST_F(SessionJournalTest, NoKeepsTheChangedCatalogueInARescueFolder) {
  const Saved before = saved();
  file(record({"Walden"}));
  const Saved changed = saved();
  kill();
  start(false);
  EXPECT_EQ(questions.size(), 1U);
  EXPECT_EQ(saved(), before);
  EXPECT_FALSE(fs::exists(journalFile()));
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(dir.file("state/tomevox"))) folders.push_back(entry.path());
  ASSERT_EQ(folders.size(), 1U);
  catalog::CatalogFile rescued(notices);
  rescued.loadFrom((folders[0] / catalog::kRescuedCatalogueName).string());
  EXPECT_EQ(journaltest::lettersOf(rescued), changed.letters);
}

// A journal whose data file was saved since (or replaced by another) belongs to other
// records: it is not replayed, and it is kept aside rather than removed.
TEST_F(SessionJournalTest, AJournalOfAnotherDataFileIsSetAsideUnreplayed) {
  file(record({"Walden"}));
  const std::string journalBytes = testsupport::readFile(journalFile());
  ASSERT_TRUE(session->save());  // a save whose end never came to remove the journal
  const Saved saved_ = saved();
  kill();
  start();
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(saved(), saved_);
  EXPECT_FALSE(fs::exists(journalFile()));
  std::vector<std::string> aside;
  for (const std::string& name : dir.entries())
    if (name.starts_with(".DATA.dat.journal.unread-")) aside.push_back(name);
  ASSERT_EQ(aside.size(), 1U);
  EXPECT_EQ(testsupport::readFile(dir.file(aside[0])), journalBytes);
}

// Another copy holds the data file's lock: this one may not touch its journal.
TEST_F(SessionJournalTest, AJournalWhileAnotherCopyHoldsTheLockIsLeftAlone) {
  file(record({"Walden"}));
  kill();
  const std::string before = testsupport::readFile(journalFile());
  catalog::CatalogSession other(notices);
  ASSERT_TRUE(other.lockDataFile());
  catalog::CatalogSession second(notices);
  EXPECT_FALSE(second.lockDataFile());
  second.load();
  second.takeUpLastSession([](const std::string&) {
    ADD_FAILURE() << "asked without the lock";
    return true;
  });
  EXPECT_EQ(second.catalog().letter('W').count(), 0);
  EXPECT_EQ(testsupport::readFile(journalFile()), before);
}

// After Yes the replayed changes are only in memory: the new session's journal starts
// with them, so a second kill loses nothing either.
TEST_F(SessionJournalTest, ASessionTakenUpKeepsTheReplayedChangesThroughASecondKill) {
  file(record({"Walden"}));
  kill();
  start(true);
  file(record({"Ulysses"}));
  const Saved both = saved();
  kill();
  start(true);
  EXPECT_EQ(questions, std::vector<std::string>{question(2)});
  EXPECT_EQ(saved(), both);
}

// Loading another data file saves the records but not the lists: the next file's journal
// keeps what changed in them since their files were read.
TEST_F(SessionJournalTest, ListChangesBeforeALoadAreKeptByTheNextFilesJournal) {
  ASSERT_TRUE(session->addPickValue(catalog::ListKind::Location, "Attic"));
  ASSERT_EQ(session->loadAnother(dir.file("OTHER.dat")), catalog::LoadAnother::Loaded);
  session->takeUpLastSession([](const std::string&) { return true; });
  const auto attic = saved().lists;
  kill();
  start();
  ASSERT_EQ(session->loadAnother(dir.file("OTHER.dat")), catalog::LoadAnother::Loaded);
  session->takeUpLastSession([](const std::string&) { return true; });
  EXPECT_EQ(saved().lists, attic);
}

// The power goes at a random moment of a session: the recording file system drops every
// write not yet synced, and the journal then replays to a state the session had, never
// less than it had two seconds before.
TEST_F(SessionJournalTest, APowerCutReplaysToAStateTheSessionHad) {
  kill();
  std::mt19937 random(20261225);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    fs::remove(journalFile());
    testsupport::RecordingFileSystem disk;
    std::vector<Saved> states;
    std::size_t durable = 0;  // the state two seconds old at the cut
    {
      catalog::CatalogSession powered(notices, {}, disk);
      ASSERT_TRUE(powered.lockDataFile());
      powered.load();
      powered.takeUpLastSession([](const std::string&) { return true; });
      states.push_back(journaltest::savedOf(powered));
      const int edits = std::uniform_int_distribution<int>(1, 12)(random);
      for (int i = 0; i < edits; ++i) {
        ASSERT_EQ(powered.fileRecord(record({"Power " + std::to_string(round) + "-" + std::to_string(i)})), nullptr);
        states.push_back(journaltest::savedOf(powered));
        if (i == edits / 2) {
          std::this_thread::sleep_for(std::chrono::milliseconds(2100));
          durable = states.size() - 1;
        }
      }
      disk.powerCut();
    }
    start(true);
    const auto found = std::find(states.begin(), states.end(), saved());
    ASSERT_NE(found, states.end()) << "a state the session never had";
    EXPECT_GE(static_cast<std::size_t>(found - states.begin()), durable) << "lost what was two seconds old";
    kill();
  }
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
