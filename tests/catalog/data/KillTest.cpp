// Kills a program that saves a catalogue over and over at random moments, hundreds of
// times, and checks after each kill that the data file and its backup each hold one
// whole generation: a save is either complete or has not happened.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "CatalogTesting.h"
#include "KillGeneration.h"
#include "ReportingChild.h"
#include "TempDir.h"
#include "catalog/data/DataFile.h"

namespace {

using testsupport::readFile;

// The stored bytes of generation `g`, as a save writes them.
std::string generationBytes(int g) {
  catalogtest::RecordedNotices notices;
  catalog::CatalogFile catalog(notices);
  catalogtest::fillGeneration(catalog, g);
  platform::MemorySink sink;
  EXPECT_TRUE(catalog::encodeDataFile(sink, catalog.letters(), catalog::Sorting::Sorted, 0, 0));
  return {sink.bytes().begin(), sink.bytes().end()};
}

// The generation whose whole file `bytes` is, or 0.
int wholeGeneration(const std::string& bytes) {
  platform::FileBytes image(bytes.begin(), bytes.end());
  catalog::RecordSerials serials;
  catalog::DecodedDataFile decoded = catalog::decodeDataFile(std::move(image), catalog::Sorting::Sorted, serials);
  if (decoded.error != catalog::LoadError::None || decoded.letters[0].empty()) return 0;
  const std::string_view author = decoded.letters[0].at(0).field(catalog::RecordField::author);
  const int g = std::atoi(std::string(author.substr(author.find(' ') + 1)).c_str());
  return g > 0 && generationBytes(g) == bytes ? g : 0;
}

// Starts the saver on `dir` and returns its pid once it has completed one save.
pid_t startSaver(const std::string& dir) {
  const testsupport::ReportingChild saver = testsupport::startReporting(TOMEVOX_KILL_TEST_SAVER, dir);
  if (saver.out >= 0) ::close(saver.out);  // it says nothing after "ready"
  return saver.pid;
}

}  // namespace

TEST(KillTest, AKilledSaveLeavesTheDataFileAndBackupEachOneWholeGeneration) {
  constexpr int kKills = 300;
  testsupport::TempDir dir;
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
  int lastGeneration = 0;
  pid_t killed = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE(testing::Message() << "kill " << kill);
    const pid_t pid = startSaver(dir.path().string());
    ASSERT_GT(pid, 0);
    // The saver's first save has removed what the killed one left behind.
    const std::string leftBehind = ".tvx-" + std::to_string(killed) + "-";
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      ASSERT_NE(e.path().filename().string().rfind(leftBehind, 0), 0u) << e.path();
    killed = pid;
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself, status " << status;

    const int data = wholeGeneration(readFile(dir.file("DATA.dat")));
    ASSERT_GT(data, lastGeneration) << "DATA.dat is not one whole, newer generation";
    if (std::filesystem::exists(dir.file("DATA.$$$"))) {
      const int backup = wholeGeneration(readFile(dir.file("DATA.$$$")));
      ASSERT_GT(backup, 0) << "DATA.$$$ is not one whole generation";
      // Equal when the save was killed after the backup took the old file's place and
      // before the new file took it.
      ASSERT_LE(backup, data);
    } else {
      ASSERT_EQ(data, 1) << "only the very first save leaves no backup";
    }
    lastGeneration = data;
  }
}
