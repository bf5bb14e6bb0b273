// The lock beside a file: one holder at a time, seen by every process, gone with its
// holder; and the rescue folders under the user's state directory.
#include "platform/base/FileLock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/base/RescueFolder.h"

namespace {

using platform::FileLock;
using testsupport::TempDir;

TEST(FileLock, OneHolderAtATimeInAnyProcessAndTheLockFileGoesWithIt) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  std::unique_ptr<FileLock> first;
  ASSERT_EQ(FileLock::tryLock(data, first), FileLock::Outcome::Locked);
  EXPECT_EQ(FileLock::lockFileOf(data), dir.file(".DATA.dat.lock"));

  // The refusal must hold inside one process too, which locks owned by a process, such as fcntl
  // record locks, would not give.
  std::unique_ptr<FileLock> second;
  EXPECT_EQ(FileLock::tryLock(data, second), FileLock::Outcome::HeldElsewhere);
  EXPECT_EQ(second, nullptr);
  // Another process (another session's copy) sees it too.
  const pid_t child = fork();
  // The child answers through its exit status, 0 for refused. It leaves by _exit because returning
  // would run the rest of the test and the destructors of the inherited lock and folder, and a
  // plain exit could flush output buffers copied from the parent.
  if (child == 0) {
    std::unique_ptr<FileLock> other;
    _exit(FileLock::tryLock(data, other) == FileLock::Outcome::HeldElsewhere ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // Destroying the holder is what releases the lock. The lock file must be gone at once, and the
  // pointer that was refused before can then take the lock.
  first.reset();
  EXPECT_FALSE(std::filesystem::exists(FileLock::lockFileOf(data)));
  EXPECT_EQ(FileLock::tryLock(data, second), FileLock::Outcome::Locked);
}

// A folder that does not exist gives Unavailable, kept apart from HeldElsewhere so that a caller
// does not mistake it for another holder.
TEST(FileLock, NoRoomForTheLockFileMeansNoLock) {
  std::unique_ptr<FileLock> lock;
  EXPECT_EQ(FileLock::tryLock("/nonexistent-folder/DATA.dat", lock), FileLock::Outcome::Unavailable);
}

// A child process's id once it has ended: no process has it (until the ids wrap).
pid_t goneProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  // Waiting also reaps the child. Until then it would be a zombie that still has its id, and a
  // check for a live process would find it.
  waitpid(child, nullptr, 0);
  return child;
}

// The host is the first line of the owner text; with no line break the whole text is returned.
std::string hostOf(const std::string& ownerText) { return ownerText.substr(0, ownerText.find('\n')); }

// True only when a forked child was refused with HeldElsewhere. A child that got the lock, found
// it unavailable or crashed gives false.
bool heldInAnotherProcess(const std::string& data) {
  const pid_t child = fork();
  if (child == 0) {
    std::unique_ptr<FileLock> other;
    _exit(FileLock::tryLock(data, other) == FileLock::Outcome::HeldElsewhere ? 0 : 1);
  }
  int status = -1;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Where no flock can be had on the lock path (here it is a directory), the owner file
// holds the lock as exclusively, and goes with its holder.
TEST(FileLock, WithoutAPlainLockFileTheOwnerFileHoldsTheLock) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  std::filesystem::create_directory(FileLock::lockFileOf(data));
  std::unique_ptr<FileLock> first;
  ASSERT_EQ(FileLock::tryLock(data, first), FileLock::Outcome::Locked);
  EXPECT_EQ(testsupport::readFile(FileLock::ownerFileOf(data)), FileLock::ownerText());
  std::unique_ptr<FileLock> second;
  EXPECT_EQ(FileLock::tryLock(data, second), FileLock::Outcome::HeldElsewhere);
  EXPECT_TRUE(heldInAnotherProcess(data));
  first.reset();
  EXPECT_FALSE(std::filesystem::exists(FileLock::ownerFileOf(data)));
  EXPECT_EQ(FileLock::tryLock(data, second), FileLock::Outcome::Locked);
}

// A FIFO under the owner file's name is read without waiting and, naming no process,
// holds the file as a folder there would.
TEST(FileLock, AFifoInPlaceOfTheOwnerFileIsNeverWaitedOn) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  ASSERT_EQ(::mkfifo(FileLock::ownerFileOf(data).c_str(), 0600), 0);
  std::unique_ptr<FileLock> lock;
  // Opening a FIFO for reading normally blocks until a writer comes, so a blocking open here would
  // hang the test rather than fail it.
  EXPECT_EQ(FileLock::tryLock(data, lock), FileLock::Outcome::HeldElsewhere);
  EXPECT_FALSE(lock);
}

TEST(FileLock, AnOwnerFileIsStaleOnlyWhenItsProcessIsKnownToBeGone) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  const std::string me = FileLock::ownerText();
  const std::string host = hostOf(me);
  // The last line with its line break. The search starts before the final character so as not to
  // find the closing break: in "h\n12\n99\n", of 8 characters, it starts at 6, finds the break at
  // 4 and yields "99\n".
  const std::string start = me.substr(me.rfind('\n', me.size() - 2) + 1);
  struct Case {
    const char* name;
    std::string owner;
    FileLock::Outcome want;
  };
  // The second row pairs the live parent's id with this process's own start line, so the id alone
  // must not count as proof of life. An id from another host cannot be checked here, and an empty
  // file names nobody yet, so both count as held.
  const Case cases[] = {
      {"a process of this machine that is gone", host + "\n" + std::to_string(goneProcess()) + "\n" + start,
       FileLock::Outcome::Locked},
      {"its id taken by a later process", host + "\n" + std::to_string(getppid()) + "\n" + start,
       FileLock::Outcome::Locked},
      {"a live process of this machine", me, FileLock::Outcome::HeldElsewhere},
      {"a process of another machine", "elsewhere.example\n" + std::to_string(goneProcess()) + "\n" + start,
       FileLock::Outcome::HeldElsewhere},
      {"being written", "", FileLock::Outcome::HeldElsewhere},
  };
  for (const bool withFlock : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (withFlock ? " beside a working flock" : " alone"));
      // Clears whatever the round before left on the lock path, file or directory. A directory put
      // there then rules out flock and leaves the owner file to decide alone.
      std::filesystem::remove_all(FileLock::lockFileOf(data));
      if (!withFlock) std::filesystem::create_directory(FileLock::lockFileOf(data));
      testsupport::writeFile(FileLock::ownerFileOf(data), c.owner);
      std::unique_ptr<FileLock> lock;
      EXPECT_EQ(FileLock::tryLock(data, lock), c.want);
      // A stale owner file that was taken over must now name this process. With a working flock
      // the test asks nothing about its text.
      if (c.want == FileLock::Outcome::Locked && !withFlock) {
        EXPECT_EQ(testsupport::readFile(FileLock::ownerFileOf(data)), me);
      }
      // The lock goes before its owner file is removed. A refused attempt leaves the planted file
      // in place, so the removal is needed for those rows.
      lock.reset();
      std::filesystem::remove(FileLock::ownerFileOf(data));
    }
  }
}

// Keeps the two environment variables that decide the state directory and puts them back after
// each test, since changes to them would otherwise reach later tests in the same process.
class RescueFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"XDG_STATE_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // An unset variable is kept apart from an empty one, so that TearDown can unset it again.
      // The text is copied because a later setenv may invalidate what getenv returned.
      saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  TempDir dir;
};

TEST_F(RescueFolderTest, EachRescueGetsANewPrivateFolderUnderTheStateDirectory) {
  setenv("XDG_STATE_HOME", dir.file("state").c_str(), 1);
  const std::string first = platform::makeRescueFolder("tomevox");
  const std::string second = platform::makeRescueFolder("tomevox");
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(std::filesystem::path(first).parent_path(), std::filesystem::path(dir.file("state/tomevox")));
  // Searching backwards from position 0 can only match at the start, so this asks whether the name
  // begins with "rescue-".
  EXPECT_EQ(std::filesystem::path(first).filename().string().rfind("rescue-", 0), 0U);
  struct stat info {};
  ASSERT_EQ(stat(first.c_str(), &info), 0);
  // The mask leaves the permission bits alone: everything for the owner, nothing for group or
  // others.
  EXPECT_EQ(info.st_mode & 0777, 0700U);
}

TEST_F(RescueFolderTest, WithoutAnAbsoluteStateHomeTheHomeDirectoryIsUsed) {
  setenv("HOME", dir.path().c_str(), 1);
  // An empty or relative value counts as no value at all, the same as the unset variable tried
  // after the loop.
  for (const char* state : {"", "relative/state"}) {
    SCOPED_TRACE(state);
    setenv("XDG_STATE_HOME", state, 1);
    EXPECT_EQ(platform::stateDirectory("tomevox"), dir.file(".local/state/tomevox"));
  }
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(platform::stateDirectory("tomevox"), dir.file(".local/state/tomevox"));
  // Nothing else in this test makes the folder, so asking for its name must also create it.
  EXPECT_TRUE(std::filesystem::is_directory(dir.file(".local/state/tomevox")));
}

}  // namespace
