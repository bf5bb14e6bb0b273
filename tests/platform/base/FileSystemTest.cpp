/*
 * Checks which paths can be read whole and which are refused as special files. Each row goes
 * through readAll, isSpecialFile and openRegularFile, which have to agree on the kind of file.
 */
#include "platform/base/FileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "TempDir.h"

namespace {

// Only regular files are read, and nothing waits: a FIFO with no writer is refused at once.
TEST(FileSystemTest, OnlyRegularFilesAreReadAndNothingWaitsForAWriter) {
  testsupport::TempDir dir(testsupport::TempDir::Enter::Yes);
  testsupport::writeFile("plain", "bytes");
  ASSERT_EQ(::mkfifo("fifo", 0600), 0);
  std::filesystem::create_directory("folder");
  std::filesystem::create_symlink("plain", "link-to-plain");
  std::filesystem::create_symlink("fifo", "link-to-fifo");
  struct Case {
    const char* name;
    bool read;
    bool special;
    int error;  // of openRegularFile
  };
  // A link is judged by its target. A missing path is neither readable nor special, and /dev/zero
  // must be refused before reading because it never ends.
  const Case cases[] = {
      {"plain", true, false, 0},          {"link-to-plain", true, false, 0}, {"fifo", false, true, EINVAL},
      {"link-to-fifo", false, true, EINVAL}, {"folder", false, true, EISDIR}, {"/dev/zero", false, true, EINVAL},
      {"missing", false, false, ENOENT},
  };
  platform::FileSystem& fs = platform::FileSystem::host();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = fs.readAll(c.name);
    EXPECT_EQ(bytes.has_value(), c.read);
    if (bytes) {
      EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "bytes");
    }
    EXPECT_EQ(fs.isSpecialFile(c.name), c.special);
    // Cleared so that an error left by the calls above cannot pass for that of openRegularFile.
    errno = 0;
    const int fd = platform::openRegularFile(c.name);
    EXPECT_EQ(fd >= 0, c.read);
    // errno means something only after a failure, so a successful open counts as 0.
    EXPECT_EQ(fd >= 0 ? 0 : errno, c.error);
    if (fd >= 0) ::close(fd);
  }
}

}  // namespace
