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
    journaltest::fillBase(*session);
    end();
  }
  // What the session had after `steps` steps (worked out by a copy without the lock, so
  // without a journal).
  Saved after(int steps) {
    catalog::CatalogSession worked(notices);
    worked.load();
    for (int step = 1; step <= steps; ++step) journaltest::runStep(worked, step);
    return savedOf(worked);
  }
  // The rescue folders made, each removed once read.
  std::vector<std::filesystem::path> rescueFolders() const {
    std::vector<std::filesystem::path> folders;
    if (std::filesystem::exists(dir.file("state/tomevox")))
      for (const auto& entry : std::filesystem::directory_iterator(dir.file("state/tomevox"))) folders.push_back(entry.path());
    return folders;
  }
};

TEST_F(JournalKillTest, AStartAfterAKillGivesExactlyTheEditsDoneAndNothingElse) {
  constexpr int kKills = 200;
  writeBase();
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE(testing::Message() << "kill " << round);
    std::filesystem::remove(journalFile());
    const testsupport::ReportingChild child =
        testsupport::startReporting(TOMEVOX_JOURNAL_KILL_SESSION, dir.path().string());
    ASSERT_GT(child.pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_EQ(::kill(child.pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child.pid, &status, 0), child.pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the session stopped by itself, status " << status;
    const int reported = lastReported(child.out);
    const bool journaled = std::filesystem::exists(journalFile());
    const std::string journal = journaled ? testsupport::readFile(journalFile()) : std::string();

    // No: the catalogue with the changes in a rescue folder, the data file as it was.
    start(false);
    const Saved unchanged = saved();
    kill();
    std::optional<Saved> rescued;
    for (const std::filesystem::path& folder : rescueFolders()) {
      catalog::CatalogFile file(notices);
      file.loadFrom((folder / catalog::kRescuedCatalogueName).string());
      rescued = Saved{journaltest::lettersOf(file), {}, {}};
      std::filesystem::remove_all(folder);
    }
    // Yes, on the same journal.
    if (journaled) testsupport::writeFile(journalFile(), journal);
    start(true);
    const Saved replayed = saved();
    kill();

    ASSERT_EQ(unchanged, after(0));
    if (rescued) {
      ASSERT_EQ(rescued->letters, replayed.letters);
    }
    // A step that changed nothing (an edit with nothing to edit) leaves no change behind.
    ASSERT_TRUE(replayed == after(reported) || replayed == after(reported + 1)) << reported << " steps reported";
  }
}

}  // namespace
