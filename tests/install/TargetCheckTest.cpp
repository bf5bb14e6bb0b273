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
  for (const char* box : {"A:\\TEST\\", "B:\\", "", "\\APPS\\", "1:\\X\\"}) {
    SCOPED_TRACE(box);
    EXPECT_EQ(check(list, box).problem, TargetProblem::InvalidDriveLetter);
  }
}

TEST_F(CheckTargetTest, NeedsTheSpaceOfAllEntriesAndFailsAnUnreadableDrive) {
  const FileList list = listWith({"A\\", "B\\"});  // 200 kilobytes
  t.disk.freeBytes = 200 * 1024 - 1;
  EXPECT_EQ(check(list, "C:\\APPS\\").problem, TargetProblem::NotEnoughSpace);
  t.disk.freeBytes = 200 * 1024;
  EXPECT_EQ(check(list, "C:\\APPS\\").problem, TargetProblem::None);
  t.disk.freeBytes = -1;
  EXPECT_EQ(check(list, "C:\\OTHER\\").problem, TargetProblem::NotEnoughSpace);
}

TEST_F(CheckTargetTest, MeasuresTheFileSystemTheTargetWillBeMadeOn) {
  const FileList list = listWith({""});  // 100 kilobytes
  t.disk.freeBytes.reset();
  std::filesystem::create_directories(t.host("C:\\FULL\\"));
  t.disk.volumes[t.host("C:\\")] = 1 << 30;
  t.disk.volumes[t.host("C:\\FULL\\")] = 1024;  // another file system mounted there
  EXPECT_EQ(check(list, "C:\\FULL\\CAT\\NEW\\").problem, TargetProblem::NotEnoughSpace);
  EXPECT_EQ(check(list, "C:\\CAT\\").problem, TargetProblem::None);
  EXPECT_EQ(check(list, "Q:\\UNMAPPED\\").problem, TargetProblem::NoSuchDrive);
  t.machine.drives.map('E', t.folder / "unplugged");
  EXPECT_EQ(check(list, "E:\\CAT\\").problem, TargetProblem::NoSuchDrive);
  EXPECT_EQ(targetAlert(TargetProblem::NoSuchDrive).text, "Invalid disk drive letter! That drive does not exist.");
}

TEST_F(CheckTargetTest, RefusesInvalidNamesBeforeMakingAnything) {
  const FileList list = listWith({""});
  for (const char* box : {"C:\\MY DIR\\", "C:\\A+B\\", "C:\\LONGNAME9\\"}) {
    SCOPED_TRACE(box);
    EXPECT_EQ(check(list, box).problem, TargetProblem::InvalidDirectoryName);
  }
  EXPECT_EQ(std::filesystem::directory_iterator(t.host("C:\\"))->path().filename(), ".keep");
}

TEST_F(CheckTargetTest, MakesTheWholePathAndTakesItWithoutFinalBackslash) {
  const FileList list = listWith({""});
  const TargetCheck result = check(list, "C:\\APPS\\TOOLS");
  EXPECT_EQ(result.problem, TargetProblem::None);
  EXPECT_EQ(result.target, "C:\\APPS\\TOOLS\\");
  EXPECT_TRUE(isDirectory("C:\\APPS\\TOOLS\\"));
}

TEST_F(CheckTargetTest, MakesTheEntriesSubdirectoriesOutsideTheInPlaceUpgrade) {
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
  EXPECT_FALSE(std::filesystem::exists(t.host("C:\\ELSE\\C:")));
}

TEST_F(CheckTargetTest, AnExistingDirectoryIsAQuestionAndOneThatCannotBeMadeAnError) {
  const FileList list = listWith({""});
  ASSERT_EQ(check(list, "C:\\APPS\\").problem, TargetProblem::None);
  EXPECT_EQ(check(list, "C:\\APPS\\").problem, TargetProblem::AlreadyExists);

  t.disk.refusedFolders.insert(t.host("C:\\LOCKED"));
  EXPECT_EQ(check(list, "C:\\LOCKED\\").problem, TargetProblem::CannotCreate);
  testing::writeFile(t.host("C:\\FILE"), "a file, not a folder");
  EXPECT_EQ(check(list, "C:\\FILE\\").problem, TargetProblem::CannotCreate);
}

TEST_F(CheckTargetTest, TheFoundInstallationIsNotMadeAgain) {
  FileList list = listWith({""});
  std::filesystem::create_directories(t.host("C:\\OLD\\"));
  list.entries[0].inPlace = true;
  list.entries[0].subdirectory = "C:\\OLD\\";
  EXPECT_EQ(check(list, "C:\\OLD\\", InstallMode::upgradeInPlace).problem, TargetProblem::None);
}

TEST_F(CheckTargetTest, AListWithoutEntriesNeedsNoTarget) {
  EXPECT_EQ(check(FileList{}, "A:\\").problem, TargetProblem::None);
}

TEST(TargetCheck, ProblemsHaveTheirBoxes) {
  EXPECT_EQ(targetAlert(TargetProblem::InvalidDriveLetter).caption, "INFO");
  EXPECT_EQ(targetAlert(TargetProblem::NotEnoughSpace).text, "Not enough space on the hard disk! ");
  EXPECT_EQ(targetAlert(TargetProblem::InvalidDirectoryName).text,
            "Invalid directory name! Please use the following format: C:\\MYDIR\\");
  EXPECT_EQ(targetAlert(TargetProblem::CannotCreate).icon, NoticeIcon::Stop);
  EXPECT_EQ(targetAlert(TargetProblem::AlreadyExists).icon, NoticeIcon::Information);
}

}  // namespace
}  // namespace installer
