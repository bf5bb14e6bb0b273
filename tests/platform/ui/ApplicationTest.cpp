// The application: the per-user single-instance lock.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/Message.h"

namespace platform::ui {
namespace {

using platform::testing::processEvents;
using platform::testing::testApplication;

class SingleInstanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tomevox-lock-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory = pattern;
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    // The value is copied, since the setenv below may invalidate the pointer that getenv returned.
    saved = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_RUNTIME_DIR", directory.c_str(), 1);
  }
  void TearDown() override {
    if (saved) {
      setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
    } else {
      // A variable that was not set is removed again, because setting it to an empty string would
      // not restore the same state.
      unsetenv("XDG_RUNTIME_DIR");
    }
    std::filesystem::remove_all(directory);
  }
  std::string directory;
  std::optional<std::string> saved;
};

TEST_F(SingleInstanceTest, SecondCopyIsRefusedWhileTheFirstHoldsTheLock) {
  EXPECT_TRUE(acquireSingleInstance("LockTestA"));
  // Both calls come from this one process, so a lock that kept out only other processes would not
  // be enough.
  EXPECT_FALSE(acquireSingleInstance("LockTestA"));
  EXPECT_TRUE(acquireSingleInstance("LockTestB"));
  EXPECT_TRUE(std::filesystem::exists(directory + "/LockTestA.lock"));
}

TEST_F(SingleInstanceTest, LockGoesWithTheProcessThatHeldIt) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The byte tells the parent that the attempt is over and how it went. Without it the parent
    // could try for the lock before the child holds it.
    const char held = acquireSingleInstance("LockTestC") ? 1 : 0;
    (void)!write(ready[1], &held, 1);
    // The child stays alive with the lock until the parent kills it. It must not return from here,
    // or a second copy of the test run would go on.
    pause();
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  EXPECT_EQ(held, 1);
  EXPECT_FALSE(acquireSingleInstance("LockTestC"));
  kill(child, SIGKILL);
  // kill only sends the signal. Waiting makes sure the process is gone, and its lock with it,
  // before the next attempt.
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(acquireSingleInstance("LockTestC"));
  close(ready[0]);
  close(ready[1]);
}

TEST_F(SingleInstanceTest, ADirectoryOthersCanWriteToIsNotUsed) {
  // mkdtemp makes the directory for its owner alone, and chmod, unlike mkdir, is not narrowed by
  // the umask.
  chmod(directory.c_str(), 0777);
  EXPECT_TRUE(acquireSingleInstance("LockTestD"));
  EXPECT_FALSE(std::filesystem::exists(directory + "/LockTestD.lock"));
  // The fallback directory is made of the name in lower case and the user id: for user 1000 it is
  // /tmp/locktestd-1000. The lock file inside keeps the name's own case.
  EXPECT_TRUE(std::filesystem::exists("/tmp/locktestd-" + std::to_string(getuid()) + "/LockTestD.lock"));
  // TearDown removes only the fixture's directory, so this one is cleared here.
  std::filesystem::remove_all("/tmp/locktestd-" + std::to_string(getuid()));
}

}  // namespace
}  // namespace platform::ui
