/*
 * Checks the search for an earlier copy of a program on the drives of the test machine. The tests
 * lay out folders with put() and compare the directory that find() returns, which ends in a
 * backslash, or nullopt when nothing acceptable exists. Several of them place a second copy where
 * a wrong order or a missed rule would show up as a different result.
 */
#include "install/InstalledCopySearch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "TestMachine.h"

namespace installer {
namespace {

class SearchTest : public ::testing::Test {
 protected:
  void put(std::string_view dosFile) { testing::writeFile(t.host(dosFile), "program"); }
  std::optional<std::string> find() { return findInstalledCopy("CAT.EXE", t.machine); }
  testing::TestMachine t;
};

TEST_F(SearchTest, FindsTheProgramDepthFirstOnCBeforeD) {
  put("D:\\APPS\\CAT.EXE");
  put("C:\\APPS\\TOOLS\\CAT.EXE");
  put("C:\\ZZZ\\CAT.EXE");
  EXPECT_EQ(find(), "C:\\APPS\\TOOLS\\");
}

TEST_F(SearchTest, TheRootItselfIsSearchedFirst) {
  put("C:\\CAT.EXE");
  put("C:\\APPS\\CAT.EXE");
  EXPECT_EQ(find(), "C:\\");
}

TEST_F(SearchTest, SearchesTheInstallersOwnDriveFirst) {
  put("C:\\APPS\\CAT.EXE");
  put("D:\\APPS\\CAT.EXE");
  t.machine.executablePath = t.host("D:\\DIST\\install");
  EXPECT_EQ(find(), "D:\\APPS\\");
}

TEST_F(SearchTest, SkipsWhatADosListingOfDirectoriesWouldNotShow) {
  put("C:\\OLD.V1\\CAT.EXE");           // a name with an extension
  put("C:\\.HIDDEN\\CAT.EXE");          // a name beginning with '.'
  put("C:\\LONGERNAME\\CAT.EXE");       // longer than a DOS name
  put("C:\\MY DIR\\CAT.EXE");           // a character DOS names cannot hold
  put("C:\\100%\\CAT.EXE");             // one the target check refuses
  put("C:\\APPS\\cat.exe");             // another name on this host
  std::filesystem::create_directories(t.host("C:\\APPS\\CAT.EXE\\"));  // a folder, not the program
  EXPECT_EQ(find(), std::nullopt);
  // Shows that the skipped folders do not stop the search from going on to the next drive.
  put("D:\\FOUND\\CAT.EXE");
  EXPECT_EQ(find(), "D:\\FOUND\\");
}

// Both links are on C:, which is searched before D:, so following either one would return a
// directory there instead.
TEST_F(SearchTest, DoesNotFollowSymbolicLinks) {
  put("D:\\REAL\\CAT.EXE");
  ASSERT_EQ(::symlink(t.host("D:\\REAL").c_str(), t.host("C:\\LINK").c_str()), 0);
  ASSERT_EQ(::symlink(t.host("D:\\REAL\\CAT.EXE").c_str(), t.host("C:\\CAT.EXE").c_str()), 0);
  EXPECT_EQ(find(), "D:\\REAL\\");
}

TEST_F(SearchTest, SkipsFoldersItCannotRead) {
  put("C:\\LOCKED\\CAT.EXE");
  put("C:\\OPEN\\CAT.EXE");
  t.disk.unreadableFolders.insert(t.host("C:\\LOCKED"));
  EXPECT_EQ(find(), "C:\\OPEN\\");
}

TEST_F(SearchTest, KeepsToPathsAnEntryCanHold) {
  // Grows by 9 characters from 2 until it reaches 83. Each name has a valid length of eight, so
  // only the total length can rule the path out.
  std::string deep = "C:";
  while (deep.size() < 80) deep += "\\ABCDEFGH";
  put(deep + "\\CAT.EXE");
  EXPECT_EQ(find(), std::nullopt);
}

}  // namespace
}  // namespace installer
