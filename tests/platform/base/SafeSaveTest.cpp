#include "platform/base/SafeSave.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "FaultyFileSystem.h"
#include "ForwardingFileSystem.h"
#include "RecordingFileSystem.h"
#include "TempDir.h"

using testsupport::FaultMode;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
using platform::SaveResult;

namespace {

SaveResult save(const std::string& path, const std::string& bytes, platform::Backup backup,
                platform::FileSystem& fs = platform::FileSystem::host()) {
  return platform::replaceFile(
      path, backup,
      [&](platform::ByteSink& sink) {
        return sink.write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
      },
      fs);
}

unsigned modeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

}  // namespace

TEST(BackupName, IsMadeFromTheFileNameNeverFromADirectory) {
  struct Case {
    const char* path;
    const char* want;
  };
  const Case cases[] = {
      {"/home/u/DATA.dat", "/home/u/DATA.$$$"},
      {"/home/u/my.books.dat", "/home/u/my.$$$"},
      {"/home/my.dir/DATA", "/home/my.dir/DATA$$$"},
      {"DATA.dat", "DATA.$$$"},
      {"/x/.hidden", "/x/.$$$"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(platform::backupNameOf(c.path), c.want);
  }
}

TEST(ReplaceFile, KeepsOnlyTheNewestBackup) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  ASSERT_EQ(SaveResult::Saved, save(data, "one", platform::Backup::Keep));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"DATA.dat"});
  ASSERT_EQ(SaveResult::Saved, save(data, "two", platform::Backup::Keep));
  ASSERT_EQ(SaveResult::Saved, save(data, "three", platform::Backup::Keep));
  EXPECT_EQ(readFile(data), "three");
  EXPECT_EQ(readFile(dir.file("DATA.$$$")), "two");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DATA.$$$", "DATA.dat"}));
}

TEST(ReplaceFile, WithoutBackupLeavesNoOtherFile) {
  TempDir dir;
  ASSERT_EQ(SaveResult::Saved, save(dir.file("color.lst"), "a", platform::Backup::None));
  ASSERT_EQ(SaveResult::Saved, save(dir.file("color.lst"), "b", platform::Backup::None));
  EXPECT_EQ(readFile(dir.file("color.lst")), "b");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"color.lst"});
}

// Fails every single file operation of a save in turn, once and for good. A failure before
// the new file is in place leaves the previous files byte for byte as they were; a failure
// after it leaves the new file and the older backup. The older backup is never lost and
// nothing is left over.
TEST(ReplaceFile, AnyFailedStepLeavesThePreviousFilesIntact) {
  for (const FaultMode mode : {FaultMode::Transient, FaultMode::Persistent}) {
    for (const bool hadBackup : {false, true}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << (mode == FaultMode::Transient ? "transient" : "persistent")
                                        << " fault at call " << n << (hadBackup ? " with backup" : ""));
        TempDir dir;
        const std::string data = dir.file("DATA.dat");
        writeFile(data, "previous data");
        if (hadBackup) writeFile(dir.file("DATA.$$$"), "older backup");

        testsupport::FaultyFileSystem fs(n, mode);
        const SaveResult result = save(data, "new data", platform::Backup::Keep, fs);
        if (!fs.failed()) {
          ASSERT_EQ(result, SaveResult::Saved);
          EXPECT_EQ(readFile(data), "new data");
          EXPECT_EQ(readFile(dir.file("DATA.$$$")), "previous data");
          break;
        }
        const std::vector<std::string> withBackup = {"DATA.$$$", "DATA.dat"};
        EXPECT_EQ(dir.entries(), hadBackup ? withBackup : std::vector<std::string>{"DATA.dat"});
        if (hadBackup) {
          EXPECT_EQ(readFile(dir.file("DATA.$$$")), "older backup");
        }
        ASSERT_NE(result, SaveResult::Saved);
        EXPECT_EQ(readFile(data), result == SaveResult::Failed ? "previous data" : "new data");
      }
    }
  }
}

// A backup name taken by something a file cannot replace does not stop the save.
TEST(ReplaceFile, SavesTheFileWhenItsBackupCannotBeMade) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  writeFile(data, "previous data");
  std::filesystem::create_directory(dir.file("DATA.$$$"));
  EXPECT_EQ(save(data, "new data", platform::Backup::Keep), SaveResult::SavedWithoutBackup);
  EXPECT_EQ(readFile(data), "new data");
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("DATA.$$$")));
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DATA.$$$", "DATA.dat"}));
}

TEST(ReplaceFile, KeepExistingMakesABackupOnlyWhereThereIsNone) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  writeFile(data, "first");
  ASSERT_EQ(save(data, "second", platform::Backup::KeepExisting), SaveResult::Saved);
  EXPECT_EQ(readFile(dir.file("DATA.$$$")), "first");
  ASSERT_EQ(save(data, "third", platform::Backup::KeepExisting), SaveResult::Saved);
  EXPECT_EQ(readFile(dir.file("DATA.$$$")), "first");
  EXPECT_EQ(readFile(data), "third");
}

// The order is what makes a save survive a crash at any moment: the new bytes are on the
// device before any name changes, the data file never goes missing, and the directory is
// synced after the renames.
TEST(ReplaceFile, StepsComeInTheOrderThatSurvivesACrash) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  writeFile(data, "previous data");
  testsupport::RecordingFileSystem fs;
  ASSERT_EQ(save(data, "new data", platform::Backup::Keep, fs), SaveResult::Saved);
  EXPECT_EQ(fs.steps, (std::vector<std::string>{"create temp1", "write temp1", "attributes temp1", "sync temp1",
                                                "close temp1", "link DATA.dat temp2", "rename temp1 DATA.dat",
                                                "rename temp2 DATA.$$$", "sync directory"}));

  testsupport::RecordingFileSystem withoutBackup;
  ASSERT_EQ(save(dir.file("color.lst"), "colours", platform::Backup::None, withoutBackup), SaveResult::Saved);
  EXPECT_EQ(withoutBackup.steps, (std::vector<std::string>{"create temp1", "write temp1", "sync temp1",
                                                           "close temp1", "rename temp1 color.lst",
                                                           "sync directory"}));
}

// Records the renames, the directory sync and what is held, and holds through the host.
class HoldingFileSystem final : public testsupport::ForwardingFileSystem {
 public:
  std::vector<std::string> steps;
  int rename(const std::string& from, const std::string& to) override {
    steps.push_back("rename to " + platform::baseNameOf(to));
    return ForwardingFileSystem::rename(from, to);
  }
  int syncDirectory(const std::string& directory) override {
    steps.push_back("sync directory");
    return ForwardingFileSystem::syncDirectory(directory);
  }
  int hold(const std::string& path) override {
    steps.push_back("hold " + platform::baseNameOf(path));
    return host().hold(path);
  }
  void release(int held) override {
    steps.push_back(held >= 0 ? "release" : "release nothing");
    host().release(held);
  }
};

// Freeing the older backup is what a save need not wait for, but it must be the older
// one that is held, and let go only once the renames are durable.
TEST(ReplaceFile, LetsTheOlderBackupGoOnlyAfterTheRenamesAreDurable) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  writeFile(data, "previous data");
  writeFile(dir.file("DATA.$$$"), "older backup");
  HoldingFileSystem fs;
  ASSERT_EQ(save(data, "new data", platform::Backup::Keep, fs), SaveResult::Saved);
  EXPECT_EQ(fs.steps, (std::vector<std::string>{"rename to DATA.dat", "hold DATA.$$$", "rename to DATA.$$$",
                                                "sync directory", "release"}));
  EXPECT_EQ(readFile(data), "new data");
  EXPECT_EQ(readFile(dir.file("DATA.$$$")), "previous data");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DATA.$$$", "DATA.dat"}));

  // Without an older backup there is nothing to hold.
  writeFile(dir.file("OTHER.dat"), "y");
  HoldingFileSystem second;
  ASSERT_EQ(save(dir.file("OTHER.dat"), "z", platform::Backup::Keep, second), SaveResult::Saved);
  EXPECT_EQ(second.steps, (std::vector<std::string>{"rename to OTHER.dat", "hold OTHER.$$$", "rename to OTHER.$$$",
                                                    "sync directory", "release nothing"}));
}

TEST(ReplaceFile, KeepsTheModeAndGroupOfTheFileItReplaces) {
  for (const unsigned mode : {0600u, 0444u, 0640u, 0755u}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    TempDir dir;
    const std::string data = dir.file("DATA.dat");
    writeFile(data, "previous data");
    // Another group where this user may give one (always for root); else the group the
    // file was made with.
    [[maybe_unused]] const int regrouped = ::chown(data.c_str(), static_cast<uid_t>(-1), ::getegid() + 1);
    ASSERT_EQ(::chmod(data.c_str(), mode), 0);
    struct stat before {};
    ASSERT_EQ(::stat(data.c_str(), &before), 0);
    ASSERT_EQ(save(data, "new data", platform::Backup::Keep), SaveResult::Saved);
    EXPECT_EQ(readFile(data), "new data");
    EXPECT_EQ(modeOf(data), mode);
    EXPECT_EQ(modeOf(dir.file("DATA.$$$")), mode);
    struct stat after {};
    ASSERT_EQ(::stat(data.c_str(), &after), 0);
    EXPECT_EQ(after.st_gid, before.st_gid);
  }
}

// A file reached through a symbolic link (into a synced folder, say) gets the new bytes;
// the link stays, and the save's own files are made beside the file, not the link.
TEST(ReplaceFile, SavesThroughASymbolicLink) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("synced"));
  std::filesystem::create_directory(dir.file("work"));
  const std::string target = dir.file("synced/books.dat");
  const std::string link = dir.file("work/DATA.dat");
  writeFile(target, "previous data");
  std::filesystem::create_symlink("../synced/books.dat", link);
  ASSERT_EQ(save(link, "new data", platform::Backup::Keep), SaveResult::Saved);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(readFile(target), "new data");
  EXPECT_EQ(readFile(dir.file("synced/books.$$$")), "previous data");
  EXPECT_EQ(std::filesystem::read_symlink(link), "../synced/books.dat");
  std::vector<std::string> work;
  for (const auto& e : std::filesystem::directory_iterator(dir.file("work"))) work.push_back(e.path().filename());
  EXPECT_EQ(work, std::vector<std::string>{"DATA.dat"});

  // A link to a file that is not there yet: the file is made where the link points.
  std::filesystem::create_symlink("../synced/new.lst", dir.file("work/color.lst"));
  ASSERT_EQ(save(dir.file("work/color.lst"), "colours", platform::Backup::None), SaveResult::Saved);
  EXPECT_EQ(readFile(dir.file("synced/new.lst")), "colours");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("work/color.lst")));

  // Links that lead round in a circle are refused, and nothing is made.
  std::filesystem::create_symlink("loop.b", dir.file("work/loop.a"));
  std::filesystem::create_symlink("loop.a", dir.file("work/loop.b"));
  EXPECT_EQ(save(dir.file("work/loop.a"), "x", platform::Backup::Keep), SaveResult::Failed);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("work/loop.a")));
}

// A directory whose path leaves only a few bytes below the system's limit.
TEST(ReplaceFile, SavesInADirectoryWithAVeryLongPath) {
  TempDir dir;
  std::string deep = dir.path().string();
  const std::string part(200, 'd');
  while (deep.size() + 1 + part.size() < 4080) deep += "/" + part;
  deep += "/" + std::string(4080 - deep.size() - 1, 'e');
  ASSERT_EQ(deep.size(), 4080u);
  std::filesystem::create_directories(deep);
  const std::string data = deep + "/DATA.dat";
  ASSERT_EQ(save(data, "one", platform::Backup::Keep), SaveResult::Saved);
  ASSERT_EQ(save(data, "two", platform::Backup::Keep), SaveResult::Saved);
  const auto bytes = platform::FileSystem::host().readAll(data);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "two");
  const auto backup = platform::FileSystem::host().readAll(deep + "/DATA.$$$");
  ASSERT_TRUE(backup);
  EXPECT_EQ(std::string(backup->begin(), backup->end()), "one");
}

TEST(KeepAside, PreservesTheBytesUnderAFreshNameEachTime) {
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  writeFile(data, "unreadable");
  const std::string first = platform::keepAside(data);
  const std::string second = platform::keepAside(data);
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_NE(first.find("DATA.dat.unread-"), std::string::npos);
  EXPECT_EQ(readFile(first), "unreadable");
  EXPECT_EQ(readFile(second), "unreadable");
  EXPECT_EQ(readFile(data), "unreadable");
}

// A damaged file reached through a link is kept beside the file, not as a second link
// that the next save would leave pointing to the new bytes.
TEST(KeepAside, KeepsTheBytesOfTheFileALinkPointsTo) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("synced"));
  writeFile(dir.file("synced/books.dat"), "unreadable");
  std::filesystem::create_symlink("synced/books.dat", dir.file("DATA.dat"));
  const std::string aside = platform::keepAside(dir.file("DATA.dat"));
  ASSERT_EQ(aside.rfind(dir.file("synced/books.dat.unread-"), 0), 0u) << aside;
  EXPECT_FALSE(std::filesystem::is_symlink(aside));
  ASSERT_EQ(SaveResult::Saved, save(dir.file("DATA.dat"), "new data", platform::Backup::None));
  EXPECT_EQ(readFile(aside), "unreadable");
}

TEST(ReplaceFile, RemovesTemporariesThatAKilledSaveLeftBehind) {
  TempDir dir;
  // pid 1 is alive (kept), a pid beyond the kernel's range is not (removed).
  const std::string dead = dir.file(".tvx-2147483646-1");
  const std::string deadBackup = dir.file(".tvx-2147483646-2");
  const std::string alive = dir.file(".tvx-1-1");
  const std::string unrelated = dir.file(".DATA.dat.notes");
  for (const auto& f : {dead, deadBackup, alive, unrelated}) writeFile(f, "x");
  ASSERT_EQ(SaveResult::Saved, save(dir.file("DATA.dat"), "data", platform::Backup::Keep));
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_FALSE(std::filesystem::exists(deadBackup));
  EXPECT_TRUE(std::filesystem::exists(alive));
  EXPECT_TRUE(std::filesystem::exists(unrelated));
}

// A save killed after its backup step and before its final rename, by a program that is
// started again with the same process id (as a fresh sandbox gives it): the next save
// clears what the killed one left.
TEST(ReplaceFile, TheNextSaveRemovesWhatAKilledSaveOfTheSameIdLeft) {
  struct Killed {};
  class KilledAtTheFinalRename final : public testsupport::ForwardingFileSystem {
   public:
    int rename(const std::string& from, const std::string& to) override {
      if (platform::baseNameOf(to) == "DATA.dat") throw Killed{};
      return ForwardingFileSystem::rename(from, to);
    }
  } killed;
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  ASSERT_EQ(SaveResult::Saved, save(data, "one", platform::Backup::Keep));
  ASSERT_EQ(SaveResult::Saved, save(data, "two", platform::Backup::Keep));
  EXPECT_THROW((void)save(data, "three", platform::Backup::Keep, killed), Killed);
  ASSERT_GT(dir.entries().size(), 2u);
  ASSERT_EQ(SaveResult::Saved, save(data, "four", platform::Backup::Keep));
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DATA.$$$", "DATA.dat"}));
  EXPECT_EQ(readFile(data), "four");
  EXPECT_EQ(readFile(dir.file("DATA.$$$")), "two");
}

// The device may start on a large file while it is still being written, but only on what is
// already written, front to back, and all before the sync that makes it durable.
TEST(ReplaceFile, StartsWritebackOnlyOnWhatIsWrittenBeforeTheSync) {
  class WritebackLog final : public testsupport::ForwardingFileSystem {
   public:
    std::vector<std::string> steps;
    int write(int fd, std::span<const std::uint8_t> bytes) override {
      written += bytes.size();
      return ForwardingFileSystem::write(fd, bytes);
    }
    void startWriteback(int fd, std::uint64_t offset, std::uint64_t length) override {
      steps.push_back(offset == handedOn && offset + length == written ? "writeback of what is written"
                                                                       : "writeback out of order");
      handedOn = offset + length;
      host().startWriteback(fd, offset, length);
    }
    int sync(int fd) override {
      steps.push_back("sync");
      return ForwardingFileSystem::sync(fd);
    }
    std::uint64_t written = 0;
    std::uint64_t handedOn = 0;
  } fs;
  TempDir dir;
  const std::string data = dir.file("DATA.dat");
  const std::vector<std::uint8_t> piece(1 << 20, 'x');
  constexpr int kPieces = 20;
  const SaveResult saved = platform::replaceFile(
      data, platform::Backup::None,
      [&](platform::ByteSink& sink) {
        for (int i = 0; i < kPieces; ++i)
          if (!sink.write(piece)) return false;
        return true;
      },
      fs);
  ASSERT_EQ(saved, SaveResult::Saved);
  EXPECT_EQ(std::filesystem::file_size(data), std::uintmax_t{kPieces} << 20);
  ASSERT_GE(fs.steps.size(), 2u);
  EXPECT_EQ(fs.steps.back(), "sync");
  fs.steps.pop_back();
  for (const std::string& step : fs.steps) EXPECT_EQ(step, "writeback of what is written");
}
