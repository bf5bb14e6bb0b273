// Kills a session that makes edits of every kind, each committed to its journal, with
// SIGKILL at random moments, hundreds of times; after each kill the next start finds the
// journal and replays it to exactly what the session had after the last edit it reported
// done (or the one after it, done but not yet reported), and a rescue folder written
// from it instead (the answer No) reads back the same.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "JournalFixture.h"
#include "ReportingChild.h"
#include "ScriptedSession.h"
#include "catalog/data/Rescue.h"

namespace {

using journaltest::Saved;
using journaltest::savedOf;

// The last step the session reported done before it died.
int lastReported(int out) {
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out, buffer, sizeof buffer)) > 0;) all.append(buffer, static_cast<std::size_t>(n));
  ::close(out);
  const auto end = all.rfind('\n');
  if (end == std::string::npos) return 0;
  const auto begin = all.rfind('\n', end - 1);
  return std::atoi(all.c_str() + (begin == std::string::npos ? 0 : begin + 1));
}

class JournalKillTest : public journaltest::JournalTest {
 protected:
  // The base files: the data file, the lists and colours as a first run leaves them.
  void writeBase() {
    start();
    journaltest::fillBase(*catalog);
    catalog->save();
    (void)catalog::savePickLists();
    catalog::SaveColorScheme();
    journal->discard();
    kill();
  }
  // What the session had after `steps` steps.
  Saved after(int steps) {
    start();
    journal.reset();
    for (int step = 1; step <= steps; ++step) journaltest::runStep(*catalog, step);
    return savedOf(*catalog);
  }
};

TEST_F(JournalKillTest, AStartAfterAKillReplaysExactlyTheEditsDoneAndNothingElse) {
  constexpr int kKills = 200;
  writeBase();
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(testing::Message() << "kill " << round);
    std::filesystem::remove(catalog::journalFileOf("DATA.dat"));
    const testsupport::ReportingChild session =
        testsupport::startReporting(TOMEVOX_JOURNAL_KILL_SESSION, dir.path().string());
    ASSERT_GT(session.pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_EQ(::kill(session.pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(session.pid, &status, 0), session.pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the session stopped by itself, status " << status;
    const int reported = lastReported(session.out);

    const catalog::FoundJournal found = restartAndReplay();
    ASSERT_EQ(found.unreadable, 0);
    const Saved replayed = savedOf(*catalog);
    // No: the same catalogue kept in a rescue folder.
    const std::string rescue = dir.file("rescue");
    std::filesystem::create_directory(rescue);
    ASSERT_TRUE(catalog::writeRescueFiles(rescue, catalog.get()));
    catalog::CatalogFile rescued(notices);
    rescued.loadFrom(rescue + "/" + catalog::kRescuedCatalogueName);
    ASSERT_EQ(savedOf(rescued).letters, replayed.letters);
    std::filesystem::remove_all(rescue);
    catalog.reset();

    // A step that changed nothing (an edit with nothing to edit) leaves no change behind.
    ASSERT_TRUE(replayed == after(reported) || replayed == after(reported + 1))
        << found.changes.size() << " changes replayed, " << reported << " steps reported";
    kill();
  }
}

}  // namespace
