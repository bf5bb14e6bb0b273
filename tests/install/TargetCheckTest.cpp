/*
 * Tries the check that stands between the directory typed by the user and the copying. It looks at
 * the drive letter, the directory's name, the free space, and whether the folders can be made and
 * written, and it reports one problem, which becomes the text of a box. A successful check also
 * makes the target and the entries' subdirectories, so a second check of the same path in one test
 * finds them there. Drives are folders of a temporary machine, and its disk can be told to refuse
 * or to run short.
 */
#include "install/TargetCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TestMachine.h"

namespace installer {
namespace {

TEST(TargetCheck, ValidDirectoryNamesFollowTheDosRules) {
  struct Case {
    const char* path;
    bool valid;
  };
  // The limit of eight characters covers a whole part with its dot and extension: DIR.EXT has
  // seven and passes, 12345678 just fits, LONGNAME9 has nine and DIRNAME.EXT eleven, so both fail.
  const Case cases[] = {
      {"C:\\", true},          {"C:\\APPS\\", true},       {"c:\\apps\\tools\\", true},
      {"C:\\DIR.EXT\\", true}, {"C:\\12345678\\", true},   {"C:\\MY DIR\\", false},
      {"C:\\A+B\\", false},    {"C:\\LONGNAME9\\", false}, {"C:\\DIRNAME.EXT\\", false},
      {"C:\\A\"B\\", false},   {"C:\\A,B\\", false},       {"C:\\A;B\\", false},
      {"C:\\A<B\\", false},    {"C:\\A=B\\", false},       {"C:\\A>B\\", false},
      {"C:\\A[B\\", false},    {"C:\\A]B\\", false},       {"C:\\A|B\\", false},
      {"1:\\", false},         {"CC\\", false},            {"C\\", false},
      {"C:\\100%\\", false},   {"C:\\%HOME%\\", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(validDirectoryName(c.path), c.valid);
  }
}

class CheckTargetTest : public ::testing::Test {
 protected:
  FileList listWith(std::initializer_list<std::string> subdirectories) {
    FileList list;
    for (const auto& sub : subdirectories) {
      ProgramEntry& e = list.entries.emplace_back();
      e.subdirectory = sub;
      // Kilobytes for each entry, so a list of two needs 200.
      e.spaceFigure = 100;
    }
    return list;
  }
  TargetCheck check(const FileList& list, std::string_view box, InstallMode mode = InstallMode::firstTime,
                    int entry = 0) {
    return checkTarget(list, mode, entry, box, t.machine.drives, t.disk);
  }
  bool isDirectory(std::string_view dos) { return std::filesystem::is_directory(t.host(dos)); }

  testing::TestMachine t;
};

TEST_F(CheckTargetTest, RefusesDrivesAAndBAndThoseWithoutLetter) {
  const FileList list = listWith({""});
  // The last three hold no drive letter: an empty box, a path without a drive, and a digit in the
  // letter's place.
  for (const char* box : {"A:\\TEST\\", "B:\\", "", "\\APPS\\", "1:\\X\\"}) {
    SCOPED_TRACE(box);
    EXPECT_EQ(check(list, box).problem, TargetProblem::InvalidDriveLetter);
  }
}

TEST_F(CheckTargetTest, NeedsTheSpaceOfAllEntriesAndFailsAnUnreadableDrive) {
  const FileList list = listWith({"A\\", "B\\"});  // 200 kilobytes
  // One byte short of 204800; the exact amount below is enough. The test disk has blocks of one
  // byte unless told otherwise, so rounding adds nothing here.
  t.disk.freeBytes = 200 * 1024 - 1;
  EXPECT_EQ(check(list, "C:\\APPS\\").problem, TargetProblem::NotEnoughSpace);
  t.disk.freeBytes = 200 * 1024;
  EXPECT_EQ(check(list, "C:\\APPS\\").problem, TargetProblem::None);
  // A negative figure stands for free space that could not be read. It counts as too little, but
  // the box then says so instead of giving numbers.
  t.disk.freeBytes = -1;
  const TargetCheck unreadable = check(list, "C:\\OTHER\\");
  EXPECT_EQ(unreadable.problem, TargetProblem::NotEnoughSpace);
  EXPECT_EQ(targetAlert(unreadable).text,
            "Not enough space on the hard disk! \rC:\\OTHER\\\rIts free space cannot be read.");
}

// Every file takes whole blocks of the file system: many small files need more than their
// lengths add up to.
TEST_F(CheckTargetTest, CountsTheBlocksOfTheTargetsFileSystem) {
  FileList list = listWith({""});
  list.entries[0].spaceFigure = 1339;
  list.entries[0].fileLengths.assign(1339, 1024);  // 1339 KB in files of 1 KB
  struct Case {
    std::int64_t block, freeKilobytes;
    bool enough;
  };
  // In blocks of 4096 bytes each file of 1 KB takes 4 KB, so 1339 files need 5356 KB and 1344 are
  // too few. In blocks of 1024 they need just 1339.
  const Case cases[] = {
      {1024, 1344, true},
      {4096, 1344, false},
      {4096, 1339 * 4, true},
      {512, 1338, false},  // never less than the stated figure
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    t.disk.blockBytes = c.block;
    t.disk.freeBytes = c.freeKilobytes * 1024;
    // The first case that fits makes the directory, so a later one reports it as existing; only
    // the verdict on space is compared.
    EXPECT_EQ(check(list, "C:\\APPS\\").problem != TargetProblem::NotEnoughSpace, c.enough);
  }
  t.disk.blockBytes = 4096;
  // The extra 100 bytes do not fill a kilobyte, so the box still says 1344 KB.
  t.disk.freeBytes = 1344 * 1024 + 100;
  EXPECT_EQ(targetAlert(check(list, "C:\\APPS\\")).text,
            "Not enough space on the hard disk! \rC:\\APPS\\\r5356 KB are needed, 1344 KB are free.");
}

TEST_F(CheckTargetTest, MeasuresTheFileSystemTheTargetWillBeMadeOn) {
  const FileList list = listWith({""});  // 100 kilobytes
  // Without a fixed figure the test disk answers with the volume mounted deepest at or above the
  // folder it is asked about.
  t.disk.freeBytes.reset();
  std::filesystem::create_directories(t.host("C:\\FULL\\"));
  t.disk.volumes[t.host("C:\\")] = 1 << 30;
  t.disk.volumes[t.host("C:\\FULL\\")] = 1024;  // another file system mounted there
  // CAT and NEW do not exist yet, so their space is that of FULL: 1 KB against the 100 needed. The
  // root of C: has plenty, and measuring there would wrongly pass.
  EXPECT_EQ(check(list, "C:\\FULL\\CAT\\NEW\\").problem, TargetProblem::NotEnoughSpace);
  EXPECT_EQ(check(list, "C:\\CAT\\").problem, TargetProblem::None);
  EXPECT_EQ(check(list, "Q:\\UNMAPPED\\").problem, TargetProblem::NoSuchDrive);
  // The letter is mapped, but its folder was never made: a mapping alone does not make a drive.
  t.machine.drives.map('E', t.folder / "unplugged");
  EXPECT_EQ(check(list, "E:\\CAT\\").problem, TargetProblem::NoSuchDrive);
  EXPECT_EQ(targetAlert(check(list, "Q:\\UNMAPPED\\")).text,
            "Invalid disk drive letter! That drive does not exist.");
}

TEST_F(CheckTargetTest, RefusesInvalidNamesBeforeMakingAnything) {
  const FileList list = listWith({""});
  for (const char* box : {"C:\\MY DIR\\", "C:\\A+B\\", "C:\\LONGNAME9\\"}) {
    SCOPED_TRACE(box);
    EXPECT_EQ(check(list, box).problem, TargetProblem::InvalidDirectoryName);
  }
  // The test machine puts .keep into the drive's folder when it sets the drive up.
  EXPECT_EQ(std::filesystem::directory_iterator(t.host("C:\\"))->path().filename(), ".keep");
}

TEST_F(CheckTargetTest, MakesTheWholePathAndTakesItWithoutFinalBackslash) {
  const FileList list = listWith({""});
  const TargetCheck result = check(list, "C:\\APPS\\TOOLS");
  EXPECT_EQ(result.problem, TargetProblem::None);
  // Later steps append names to the target, so it comes back with its final backslash.
  EXPECT_EQ(result.target, "C:\\APPS\\TOOLS\\");
  EXPECT_TRUE(isDirectory("C:\\APPS\\TOOLS\\"));
}

TEST_F(CheckTargetTest, MakesTheEntriesSubdirectoriesOutsideTheInPlaceUpgrade) {
  // The empty third subdirectory stands for an entry that goes straight into the target.
  FileList list = listWith({"ONE\\", "TWO\\DEEP\\", ""});
  EXPECT_EQ(check(list, "D:\\SUITE\\").problem, TargetProblem::None);
  EXPECT_TRUE(isDirectory("D:\\SUITE\\ONE\\"));
  EXPECT_TRUE(isDirectory("D:\\SUITE\\TWO\\DEEP\\"));

  // A single entry's subdirectory is made as well, or its files would have nowhere to go.
  EXPECT_EQ(check(listWith({"CAT\\"}), "C:\\SOLO\\").problem, TargetProblem::None);
  EXPECT_TRUE(isDirectory("C:\\SOLO\\CAT\\"));

  // In the in-place upgrade the subdirectory holds the entry's whole directory instead.
  list.entries[0].subdirectory = "C:\\ELSE\\";
  EXPECT_EQ(check(list, "C:\\ELSE\\", InstallMode::upgradeInPlace).problem, TargetProblem::None);
  // Appending the entry's full path to the target would have made a folder named C: inside it.
  EXPECT_FALSE(std::filesystem::exists(t.host("C:\\ELSE\\C:")));
}

TEST_F(CheckTargetTest, AnExistingDirectoryIsAQuestionAndOneThatCannotBeMadeAnError) {
  const FileList list = listWith({""});
  // This check makes the directory that the next one then finds.
  ASSERT_EQ(check(list, "C:\\APPS\\").problem, TargetProblem::None);
  EXPECT_EQ(check(list, "C:\\APPS\\").problem, TargetProblem::AlreadyExists);

  // The refusal hits a parent on the way down, yet the box names the whole directory that was
  // asked for.
  t.disk.refusedFolders.insert(t.host("C:\\LOCKED"));
  const TargetCheck refused = check(list, "C:\\LOCKED\\DEEP\\");
  EXPECT_EQ(refused.problem, TargetProblem::CannotCreate);
  EXPECT_EQ(targetAlert(refused).text, "Could not create the directory!\rC:\\LOCKED\\DEEP\\\rPermission denied.");
  // A file in the directory's place must not pass for an existing directory, or the user would be
  // asked about installing into it.
  testing::writeFile(t.host("C:\\FILE"), "a file, not a folder");
  const TargetCheck file = check(list, "C:\\FILE\\");
  EXPECT_EQ(file.problem, TargetProblem::CannotCreate);
  EXPECT_EQ(targetAlert(file).text, "Could not create the directory!\rC:\\FILE\\\rNot a directory.");
}

// A directory that is there but cannot be written is refused before the user is asked
// whether to install into it, and so is the directory of a found installation.
TEST_F(CheckTargetTest, ADirectoryThatCannotBeWrittenIsAnError) {
  FileList list = listWith({"SUB\\"});
  std::filesystem::create_directories(t.host("C:\\RO\\SUB\\"));
  for (const char* readOnly : {"C:\\RO", "C:\\RO\\SUB"}) {
    SCOPED_TRACE(readOnly);
    // Replaces the whole set, so one folder at a time is read-only. The box names that folder,
    // which in the second pass is the entry's subdirectory and not the target.
    t.disk.readOnlyFolders = {t.host(readOnly)};
    const TargetCheck result = check(list, "C:\\RO\\");
    EXPECT_EQ(result.problem, TargetProblem::NotWritable);
    EXPECT_EQ(targetAlert(result).text, "Could not write to the directory!\r" + std::string(readOnly) +
                                            "\\\rRead-only file system.");
  }
  list.entries[0].inPlace = true;
  list.entries[0].subdirectory = "C:\\RO\\";
  t.disk.readOnlyFolders = {t.host("C:\\RO")};
  EXPECT_EQ(check(list, "C:\\RO\\", InstallMode::upgradeInPlace).problem, TargetProblem::NotWritable);
}

TEST_F(CheckTargetTest, TheFoundInstallationIsNotMadeAgain) {
  FileList list = listWith({""});
  std::filesystem::create_directories(t.host("C:\\OLD\\"));
  list.entries[0].inPlace = true;
  list.entries[0].subdirectory = "C:\\OLD\\";
  // Outside the upgrade an existing directory raises a question; here it is the installation being
  // upgraded, so there is nothing to ask.
  EXPECT_EQ(check(list, "C:\\OLD\\", InstallMode::upgradeInPlace).problem, TargetProblem::None);
}

TEST_F(CheckTargetTest, AListWithoutEntriesNeedsNoTarget) {
  // Drive A: is refused for other lists, so the empty list must be answered before the box is
  // looked at.
  EXPECT_EQ(check(FileList{}, "A:\\").problem, TargetProblem::None);
}

TEST(TargetCheck, ProblemsHaveTheirBoxes) {
  // Sets only the problem; the other fields keep their defaults, which is enough for the caption,
  // the icon and the fixed texts.
  const auto alertOf = [](TargetProblem problem) {
    TargetCheck check;
    check.problem = problem;
    return targetAlert(check);
  };
  EXPECT_EQ(alertOf(TargetProblem::InvalidDriveLetter).caption, "INFO");
  EXPECT_EQ(alertOf(TargetProblem::InvalidDirectoryName).text,
            "Invalid directory name! Please use the following format: C:\\MYDIR\\");
  EXPECT_EQ(alertOf(TargetProblem::CannotCreate).icon, NoticeIcon::Stop);
  EXPECT_EQ(alertOf(TargetProblem::NotWritable).icon, NoticeIcon::Stop);
  EXPECT_EQ(alertOf(TargetProblem::AlreadyExists).icon, NoticeIcon::Information);
}

}  // namespace
}  // namespace installer
