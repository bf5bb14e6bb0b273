/*
 * Exercises the way of one listed file from the distribution into the target directory. The file
 * is first staged, expanded if it is compressed, under a hidden name beside its target; placing
 * the pending files then gives it its real name. The fixture runs both steps on a temporary
 * machine whose file operations are counted and can be made to fail at a chosen call. Repeating a
 * copy with the failure one call later each time walks it through its points of failure. The
 * remaining tests cover the naming rules, the target directory and the copy order.
 */
#include "install/FileCopy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TestMachine.h"
#include "install/PendingFiles.h"
#include "install/Szdd.h"

namespace installer {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::writeFile;

const std::string kData = INSTALL_TEST_DATA;

class FileCopyTest : public ::testing::Test {
 protected:
  // The tests that ship files put them into this one entry, at index 0. Its program is readme.txt,
  // which decides what is made executable and what gets a backup. The target directory has to
  // exist before anything is staged there.
  FileCopyTest() {
    ProgramEntry& e = list.entries.emplace_back();
    e.programFile = "readme.txt";
    fs::create_directories(t.host("C:\\APPS\\"));
  }
  // Puts `name` into the distribution with the bytes of the fixture `fixture`.
  void ship(const std::string& name, const std::string& bytes) {
    // A file's number for copy() and install() is its position here, so the order of the ship()
    // calls matters.
    list.entries[0].files.push_back(name);
    writeFile(t.machine.sourceDirectory + "/" + name, bytes);
  }
  // Writes the file and puts it in place.
  FileCopy install(int file) {
    // A fresh PendingFiles for each call keeps a failed file of one round from being placed in the
    // next.
    PendingFiles pending;
    const FileCopy copy = stageListedFile(list, 0, file, "C:\\APPS\\", t.machine, pending);
    // Kept and Failed are final at this point; only a Copied file is waiting to be placed.
    if (copy.result != CopyResult::Copied) return copy;
    const FileCopy placed = pending.placeAll(t.files);
    // Staging knows the result and the names, so its answer is returned on success; a failure
    // while placing takes precedence over it.
    return placed.failure == CopyFailure::None ? copy : placed;
  }
  CopyResult copy(int file) { return install(file).result; }
  bool isExecutable(std::string_view name) {
    return (fs::status(t.host("C:\\APPS\\" + std::string(name))).permissions() & fs::perms::owner_exec) !=
           fs::perms::none;
  }
  std::string installed(std::string_view name) { return readFile(t.host("C:\\APPS\\" + std::string(name))); }
  // Names beginning with a dot are listed too, so a temporary file left behind makes a comparison
  // fail. Sorting is needed because the directory is read in no particular order.
  std::vector<std::string> namesInTarget() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(t.host("C:\\APPS\\"))) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TestMachine t;
  FileList list;
  const std::string original = readFile(kData + "/readme.txt");
  const std::string compressed = readFile(kData + "/readme.tx_");
};

TEST_F(FileCopyTest, ExpandsACompressedFileUnderItsOriginalName) {
  ship("readme.tx_", compressed);
  ASSERT_EQ(copy(0), CopyResult::Copied);
  EXPECT_EQ(installed("readme.txt"), original);
  EXPECT_EQ(namesInTarget(), std::vector<std::string>{"readme.txt"});
  // It is the entry's program, so it can be started.
  EXPECT_NE(fs::status(t.host("C:\\APPS\\readme.txt")).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(FileCopyTest, CopiesAnUncompressedFileAsItIs) {
  // The length is given because the text holds a zero byte after "MZ", where a plain conversion
  // would stop. The 21 bytes are the 20 written ones and the literal's closing zero.
  ship("plain.bin", std::string("MZ\0\1\2 not compressed", 21));
  ASSERT_EQ(copy(0), CopyResult::Copied);
  EXPECT_EQ(installed("plain.bin"), std::string("MZ\0\1\2 not compressed", 21));
  // It is not the entry's program, so it must not become executable.
  EXPECT_EQ(fs::status(t.host("C:\\APPS\\plain.bin")).permissions() & fs::perms::owner_exec, fs::perms::none);
}

TEST_F(FileCopyTest, NamesTheExpandedFileAsThePlatformDoes) {
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(compressed.data()),
                                            compressed.size());
  EXPECT_EQ(expandedName("readme.tx_", bytes), "readme.txt");
  EXPECT_EQ(expandedName("README.TXT", bytes), "README.TXT");  // only a final '_' is replaced
  std::string noCharacter = compressed;
  // Offset 9 of the compressed header holds the character that the final '_' stands for. A zero
  // there means that none was stored, and the listed name is kept, underscore included.
  noCharacter[9] = '\0';
  const std::span<const std::uint8_t> unnamed(reinterpret_cast<const std::uint8_t*>(noCharacter.data()),
                                              noCharacter.size());
  EXPECT_EQ(expandedName("readme.txt_", unnamed), "readme.txt_");
  // Without a compressed header there is nothing to replace the '_' with, so an uncompressed file
  // keeps its name.
  EXPECT_EQ(expandedName("plain_", std::span<const std::uint8_t>()), "plain_");
  // Only a letter or digit is ever stored; anything else marks the file as damaged.
  for (const char stored : {'.', '/', '-', '_', ' ', '\x01', '\xE9'}) {
    std::string odd = compressed;
    odd[9] = stored;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(odd.data()), odd.size());
    // The answer is no name at all, unlike the unchanged name for a zero byte, so that the caller
    // can refuse the file.
    EXPECT_EQ(expandedName("x_", bytes), std::nullopt) << static_cast<int>(stored);
  }
}

TEST_F(FileCopyTest, KeepsTheUsersDataFilesAndReplacesTheProgramsFiles) {
  for (const char* name : {"DATA.dat", "color.lst", "author.cmb", "notes.CAT", "data", "readme.txt"})
    writeFile(t.host("C:\\APPS\\" + std::string(name)), "the user's");
  for (const char* name : {"DATA.dat", "color.lst", "author.cmb", "notes.CAT", "data"}) ship(name, "shipped");
  ship("readme.tx_", compressed);
  // Files 0 to 4 are data files and 5 is the program. All six names are already in the target, so
  // only the kind of name decides which are kept.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(copy(i), CopyResult::Kept) << i;
  EXPECT_EQ(copy(5), CopyResult::Copied);
  for (const char* name : {"DATA.dat", "color.lst", "author.cmb", "notes.CAT", "data"})
    EXPECT_EQ(installed(name), "the user's") << name;
  EXPECT_EQ(installed("readme.txt"), original);
}

TEST_F(FileCopyTest, ADataFileThatIsNotThereYetIsCopied) {
  ship("DATA.dat", "empty catalogue");
  EXPECT_EQ(copy(0), CopyResult::Copied);
  EXPECT_EQ(installed("DATA.dat"), "empty catalogue");
}

TEST_F(FileCopyTest, AnythingUnderTheHiddenNameIsReplacedNotWrittenThrough) {
  ship("notes.txt", "new notes");
  writeFile(t.folder / "elsewhere", "not the installer's");
  // The link sits exactly where the new file is staged. Opening that name for writing without
  // removing it first would follow the link and overwrite "elsewhere".
  fs::create_symlink(t.folder / "elsewhere", t.host("C:\\APPS\\.notes.txt.installing"));
  ASSERT_EQ(copy(0), CopyResult::Copied);
  EXPECT_EQ(installed("notes.txt"), "new notes");
  EXPECT_EQ(readFile(t.folder / "elsewhere"), "not the installer's");
  EXPECT_EQ(namesInTarget(), std::vector<std::string>{"notes.txt"});
}

TEST(FileCopy, DataFileNames) {
  // A name that begins with "data" in either case counts whatever follows, hence database.exe.
  // Otherwise the extension decides: x.DATA counts because it begins with a known one, while x.da
  // is too short.
  for (const char* name : {"DATA.dat", "database.exe", "Data", "x.dat", "x.DATA", "x.cnt", "x.shr", "x.lst",
                           "x.cmb", "x.cat", "x.std"})
    EXPECT_TRUE(isDataFileName(name)) << name;
  // "lst" has no dot, "mydata.txt" has the word in the wrong place, and in "x.b.lst" a known
  // ending after a second dot is not enough.
  for (const char* name : {"tomevox", "x.da", "x.exe", "x.hlp", "lst", "mydata.txt", "x.b.lst"})
    EXPECT_FALSE(isDataFileName(name)) << name;
}

TEST_F(FileCopyTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  ship("readme.tx_", compressed);
  writeFile(t.host("C:\\APPS\\readme.txt"), "version 1");
  // Round n makes the nth file operation fail. When n passes the number of operations a copy
  // needs, nothing fails, the copy succeeds and the loop ends.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    t.files.calls = 0;
    t.files.failAt = n;
    const CopyResult result = copy(0);
    if (result == CopyResult::Copied) break;
    ASSERT_EQ(result, CopyResult::Failed);
    // This also prepares the next round, which starts from the same old file without writing it
    // again.
    EXPECT_EQ(installed("readme.txt"), "version 1");
    EXPECT_EQ(namesInTarget(), std::vector<std::string>{"readme.txt"});
    // Ends the test if the copy never succeeds, which would otherwise loop for ever.
    ASSERT_LT(n, 50) << t.files.calls;
  }
  EXPECT_EQ(installed("readme.txt"), original);
}

TEST_F(FileCopyTest, AFailureTellsWhichFileAndWhy) {
  // Half of the file still holds the whole header, so the target name is known and the message can
  // give the full path; only the expansion fails.
  ship("readme.tx_", compressed.substr(0, compressed.size() / 2));
  // Listed but never written. Its stored character cannot be read, so the message has to use the
  // listed name.
  list.entries[0].files.push_back("missing.ex_");
  std::string oddName = compressed;
  oddName[9] = '/';  // it could lead out of the target
  ship("odd_", oddName);
  ship("notes.txt", "notes");
  writeFile(t.host("C:\\APPS\\readme.txt"), "version 1");

  struct Case {
    int file;
    std::optional<int> error;  // of the first call that writes
    CopyFailure failure;
    std::string text;
  };
  const std::string notes = "Could not install the file C:\\APPS\\notes.txt!\r";
  // The numbers follow the order in which the files were listed above. Rows without an error fail
  // because of the file itself; the others ship a good file and let the first write fail with the
  // given code. ENOSPC and EDQUOT share one message, as do EROFS and EACCES, and other codes fall
  // back to the system's text.
  const Case cases[] = {
      {0, {}, CopyFailure::Damaged,
       "Could not install the file C:\\APPS\\readme.txt!\rThe file readme.tx_ of the installation disk is damaged."},
      {1, {}, CopyFailure::Missing,
       "Could not install the file missing.ex_!\rThe file missing.ex_ is missing from the installation disk."},
      {2, {}, CopyFailure::Damaged, "Could not install the file odd_!\rThe file odd_ of the installation disk is damaged."},
      {3, ENOSPC, CopyFailure::NoSpace, notes + "There is no space left on the hard disk."},
      {3, EDQUOT, CopyFailure::NoSpace, notes + "There is no space left on the hard disk."},
      {3, EROFS, CopyFailure::NotAllowed, notes + "You are not allowed to write to its directory."},
      {3, EACCES, CopyFailure::NotAllowed, notes + "You are not allowed to write to its directory."},
      {3, EIO, CopyFailure::Other, notes + "Input/output error."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    t.files.calls = 0;
    t.files.failAt = c.error ? std::optional<int>(1) : std::nullopt;
    t.files.failWith = c.error;
    const FileCopy result = install(c.file);
    EXPECT_EQ(result.result, CopyResult::Failed);
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_EQ(copyFailureAlert(result), (Alert{c.text, "ERROR", NoticeIcon::Stop, AlertOwner::InstallDialog}));
  }
  // The rounds share one target directory, so a single look at the end shows that none of them
  // left a file behind.
  EXPECT_EQ(namesInTarget(), std::vector<std::string>{"readme.txt"});
  EXPECT_EQ(installed("readme.txt"), "version 1");
}

TEST(FileCopy, TargetDirectoryOfAnEntry) {
  FileList list;
  list.entries.push_back(testing::makeEntry("G", "T", "CAT\\", "CAT.EXE"));
  // The entry's subdirectory is appended to the chosen directory, which gets a backslash first if
  // it lacks one.
  EXPECT_EQ(entryTargetDirectory(list, 0, InstallMode::firstTime, "C:\\APPS"), "C:\\APPS\\CAT\\");
  EXPECT_EQ(entryTargetDirectory(list, 0, InstallMode::upgradeToNewDirectory, "C:\\APPS\\NEW\\"),
            "C:\\APPS\\NEW\\CAT\\");
  // For an upgrade in place the subdirectory holds the full path of the installed program, and the
  // chosen directory has no influence.
  list.entries[0].subdirectory = "D:\\OLD";
  EXPECT_EQ(entryTargetDirectory(list, 0, InstallMode::upgradeInPlace, "ignored"), "D:\\OLD\\");
}

// The name is cut at its first dot, not its last, before ".ex$" is added: "a.b.c" gives "a.ex$".
TEST(FileCopy, ProgramBackupNames) {
  EXPECT_EQ(programBackupName("CAT.EXE"), "CAT.ex$");
  EXPECT_EQ(programBackupName("tomevox"), "tomevox.ex$");
  EXPECT_EQ(programBackupName("a.b.c"), "a.ex$");
}

// However the file system fails, the upgraded program is at its place and can be started:
// the old one until the new one is complete, then the new one, with the old as backup.
TEST_F(FileCopyTest, AnUpgradeNeverLeavesTheProgramMissing) {
  ship("readme.tx_", compressed);
  // This is what asks for a backup: the installed readme.txt is kept as readme.ex$.
  list.entries[0].inPlace = true;
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    // A failure can leave the backup a second name of the program: both are made anew.
    for (const auto& name : namesInTarget()) fs::remove(t.host("C:\\APPS\\" + name));
    writeFile(t.host("C:\\APPS\\readme.txt"), "version 1");
    // The old program has to be executable beforehand, as the check after the copy holds for
    // failed rounds too, where the old file stays.
    fs::permissions(t.host("C:\\APPS\\readme.txt"), fs::perms::owner_all);
    // An older backup is present so that replacing it is tested as well.
    writeFile(t.host("C:\\APPS\\readme.ex$"), "version 0");
    t.files.calls = 0;
    t.files.failAt = n;
    const CopyResult result = copy(0);
    ASSERT_TRUE(isExecutable("readme.txt"));
    EXPECT_EQ(namesInTarget(), (std::vector<std::string>{"readme.ex$", "readme.txt"}));
    if (result == CopyResult::Copied) {
      EXPECT_EQ(installed("readme.txt"), original);
    } else {
      EXPECT_EQ(result, CopyResult::Failed);
      EXPECT_EQ(installed("readme.txt"), "version 1");
    }
    // Success alone does not end the loop: a copy can succeed although a call failed, for example
    // when a refused hard link is made up for by copying. Only fewer than n calls prove that
    // nothing was made to fail.
    if (t.files.calls < n) break;  // nothing failed any more
    ASSERT_LT(n, 50);
  }
  EXPECT_EQ(installed("readme.txt"), original);
  EXPECT_EQ(installed("readme.ex$"), "version 1");
}

TEST_F(FileCopyTest, TheBackupIsACopyWhereTheFileSystemHasNoHardLinks) {
  ship("readme.tx_", compressed);
  list.entries[0].inPlace = true;
  writeFile(t.host("C:\\APPS\\readme.txt"), "version 1");
  // The backup is normally a second link to the old program. Where links are refused its bytes
  // have to be copied, with the same outcome.
  t.files.noHardLinks = true;
  ASSERT_EQ(copy(0), CopyResult::Copied);
  EXPECT_EQ(installed("readme.ex$"), "version 1");
  EXPECT_EQ(installed("readme.txt"), original);
}

TEST(FileCopy, TheProgramFileIsCopiedLast) {
  ProgramEntry entry = testing::makeEntry("G", "T", "", "p", {"a", "p_", "b", "c"});
  entry.programFileIndex = 1;
  std::vector<int> order;
  // With the program at index 1, step 0 gives file 0, steps 1 and 2 skip ahead to files 2 and 3,
  // and the last step returns to file 1.
  for (int step = 0; step < 4; ++step) order.push_back(fileOfCopyStep(entry, step));
  EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 1}));
}

}  // namespace
}  // namespace installer
