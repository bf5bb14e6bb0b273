#include "platform/base/SafeSave.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FaultyFileSystem.h"
#include "TempDir.h"

using testsupport::FaultMode;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

bool save(const std::string& path, const std::string& bytes, platform::Backup backup,
          platform::FileSystem& fs = platform::FileSystem::host()) {
  return platform::replaceFile(
      path, backup,
      [&](platform::ByteSink& sink) {
        return sink.write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
      },
      fs);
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
  ASSERT_TRUE(save(data, "one", platform::Backup::Keep));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"DATA.dat"});
  ASSERT_TRUE(save(data, "two", platform::Backup::Keep));
  ASSERT_TRUE(save(data, "three", platform::Backup::Keep));
  EXPECT_EQ(readFile(data), "three");
  EXPECT_EQ(readFile(dir.file("DATA.$$$")), "two");
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"DATA.$$$", "DATA.dat"}));
}

TEST(ReplaceFile, WithoutBackupLeavesNoOtherFile) {
  TempDir dir;
  ASSERT_TRUE(save(dir.file("color.lst"), "a", platform::Backup::None));
  ASSERT_TRUE(save(dir.file("color.lst"), "b", platform::Backup::None));
  EXPECT_EQ(readFile(dir.file("color.lst")), "b");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"color.lst"});
}

// Fails every single file operation of a save in turn, once and for good, and checks
// that the previous data file and backup survive byte for byte with nothing left over.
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
        const auto before = dir.entries();

        testsupport::FaultyFileSystem fs(n, mode);
        const bool ok = save(data, "new data", platform::Backup::Keep, fs);
        if (!fs.failed()) {
          ASSERT_TRUE(ok);
          EXPECT_EQ(readFile(data), "new data");
          EXPECT_EQ(readFile(dir.file("DATA.$$$")), "previous data");
          break;
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(dir.entries(), before);
        EXPECT_EQ(readFile(data), "previous data");
        // With every later call failing too, a backup already rotated cannot be put back
        // once the final rename fails; it then holds the unchanged data file.
        if (hadBackup) {
          const std::string backup = readFile(dir.file("DATA.$$$"));
          if (mode == FaultMode::Transient) EXPECT_EQ(backup, "older backup");
          else EXPECT_TRUE(backup == "older backup" || backup == "previous data") << backup;
        }
      }
    }
  }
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

TEST(ReplaceFile, RemovesTemporariesThatAKilledSaveLeftBehind) {
  TempDir dir;
  // pid 1 is alive (kept), a pid beyond the kernel's range is not (removed).
  const std::string dead = dir.file(".DATA.dat.saving-2147483646-1");
  const std::string deadBackup = dir.file(".DATA.$$$.new-2147483646-2");
  const std::string alive = dir.file(".DATA.dat.saving-1-1");
  const std::string unrelated = dir.file(".DATA.dat.notes");
  for (const auto& f : {dead, deadBackup, alive, unrelated}) writeFile(f, "x");
  ASSERT_TRUE(save(dir.file("DATA.dat"), "data", platform::Backup::Keep));
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_FALSE(std::filesystem::exists(deadBackup));
  EXPECT_TRUE(std::filesystem::exists(alive));
  EXPECT_TRUE(std::filesystem::exists(unrelated));
}
