// A large file seen in place keeps the bytes it was read with, whatever another program
// does to the file afterwards; where no lease can be had, the file is read instead.
#include "platform/base/FileView.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "TempDir.h"

namespace {

using platform::FileSystem;

std::string largeText(char seed) {
  std::string text(3 << 20, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(seed + i * 7 % 61);
  return text;
}

std::string textOf(const platform::FileView& view) {
  return {reinterpret_cast<const char*>(view.data()), view.size()};
}

// Some file systems (network ones among them) grant no leases: files there are read.
bool fileSystemGrantsLeases(const char* path) {
  const int fd = ::open(path, O_RDONLY);
  const bool granted = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0;
  if (granted) (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
  if (fd >= 0) ::close(fd);
  return granted;
}

// Another process cuts the file short and writes something else into it, as an editor or a
// copy over the file would; it returns once it is done.
void rewriteFromAnotherProcess(const std::string& path, const std::string& text) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(written && ::close(fd) == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(FileViewTest, ALargeFileSeenInPlaceKeepsItsBytesWhenAnotherProgramRewritesIt) {
  testsupport::TempDir dir(testsupport::TempDir::Enter::Yes);
  const std::string before = largeText('a');
  testsupport::writeFile("large", before);
  if (!fileSystemGrantsLeases("large")) GTEST_SKIP() << "the file system of the test folder grants no leases";
  std::optional<platform::FileView> view = FileSystem::host().viewAll(dir.file("large"));
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->isLeased());
  EXPECT_EQ(textOf(*view), before);

  const std::string after = largeText('A').substr(0, 1000);
  rewriteFromAnotherProcess(dir.file("large"), after);
  EXPECT_EQ(testsupport::readFile("large"), after);
  EXPECT_EQ(textOf(*view), before);
  view.reset();  // the private copy goes as the file's pages would
}

TEST(FileViewTest, AFileOpenForWritingOrASmallOneIsReadInstead) {
  testsupport::TempDir dir(testsupport::TempDir::Enter::Yes);
  const std::string large = largeText('x');
  testsupport::writeFile("large", large);
  testsupport::writeFile("small", "a few bytes");
  {
    const int writer = ::open("large", O_WRONLY);
    ASSERT_GE(writer, 0);
    const auto view = FileSystem::host().viewAll(dir.file("large"));
    ::close(writer);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isLeased());
    EXPECT_EQ(textOf(*view), large);
  }
  const auto small = FileSystem::host().viewAll(dir.file("small"));
  ASSERT_TRUE(small);
  EXPECT_FALSE(small->isLeased());
  EXPECT_EQ(textOf(*small), "a few bytes");
  // Many views at once: more than the program keeps track of are read.
  std::vector<platform::FileView> views;
  for (int i = 0; i < 20; ++i) {
    auto view = FileSystem::host().viewAll(dir.file("large"));
    ASSERT_TRUE(view);
    EXPECT_EQ(textOf(*view), large);
    views.push_back(std::move(*view));
  }
}

}  // namespace
