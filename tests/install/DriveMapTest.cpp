/*
 * Checks how DOS paths with drive letters are matched to host folders, and where the menu folders
 * lie. A DriveMap is filled by hand or from the environment, then asked in both directions: host
 * path for a DOS path, drive for a host path. The environment tests change variables of the whole
 * process, so they unset the optional ones once they have been read.
 */
#include "install/DriveMap.h"
#include "install/Machine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace installer {
namespace {

TEST(DriveMap, TurnsDosPathsIntoHostPathsBelowTheDrivesFolder) {
  DriveMap drives;
  drives.map('C', "/home/ann");
  drives.map('d', "/mnt/data/");
  struct Case {
    const char* dos;
    std::optional<std::string> host;
  };
  // A final backslash is dropped, "." vanishes and ".." removes the level before it, so A\.\B\..\C
  // gives A/C. A '/' inside a DOS name is refused, as the host would take it for a further level.
  const Case cases[] = {
      {"C:\\", "/home/ann"},
      {"C:", "/home/ann"},
      {"c:\\APPS\\TOMEVOX\\", "/home/ann/APPS/TOMEVOX"},
      {"C:\\APPS\\tomevox", "/home/ann/APPS/tomevox"},
      {"D:\\X\\", "/mnt/data/X"},
      {"C:\\A\\.\\B\\..\\C\\", "/home/ann/A/C"},
      {"C:\\..\\..\\etc\\", "/home/ann/etc"},  // DOS: the root's parent is the root
      {"C:\\CAF\xC9\\", "/home/ann/CAF\xC3\x89"},  // names become UTF-8
      {"C:\\A/B\\", std::nullopt},
      {"E:\\APPS\\", std::nullopt},
      {"\\APPS\\", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dos);
    EXPECT_EQ(drives.hostPath(c.dos), c.host);
  }
}

TEST(DriveMap, FindsTheDriveOfAHostPath) {
  DriveMap drives;
  drives.map('C', "/home/ann");
  // D lies inside C's folder, so both match a path below it; the deeper folder has to win.
  drives.map('D', "/home/ann/disk-d");
  EXPECT_EQ(drives.driveOf("/home/ann/dist/install"), 'C');
  EXPECT_EQ(drives.driveOf("/home/ann/disk-d/dist/install"), 'D');
  // /home/anna begins with the letters of /home/ann but is another folder: matching goes by whole
  // path levels.
  EXPECT_EQ(drives.driveOf("/home/anna/install"), std::nullopt);
  EXPECT_EQ(drives.driveOf("/tmp/install"), std::nullopt);
}

TEST(DriveMap, HomeIsCAndTheSettingMapsFurtherLetters) {
  ::setenv("HOME", "/home/ann", 1);
  ::setenv("TOMEVOX_DRIVES", "D=/mnt/d;bad;E=relative;c=/srv/dos-c;F:=/x", 1);
  // Malformed parts are skipped without ending the reading: "c=" comes after two of them and still
  // replaces the C taken from HOME.
  const DriveMap drives = DriveMap::fromEnvironment();
  ::unsetenv("TOMEVOX_DRIVES");
  EXPECT_EQ(drives.folderOf('C'), "/srv/dos-c");
  EXPECT_EQ(drives.folderOf('D'), "/mnt/d");
  EXPECT_EQ(drives.folderOf('E'), std::nullopt);
  EXPECT_EQ(drives.folderOf('F'), std::nullopt);
  EXPECT_EQ(DriveMap::fromEnvironment().folderOf('C'), "/home/ann");
}

TEST(MenuFolders, FollowTheXdgVariablesWhenTheyHoldAbsolutePaths) {
  ::setenv("HOME", "/home/ann", 1);
  ::setenv("XDG_DATA_HOME", "/data/ann", 1);
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
  const MenuFolders folders = MenuFolders::fromEnvironment();
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(folders.dataHome, "/data/ann");
  // XDG_CONFIG_HOME holds a relative path, so it is ignored in favour of the default below HOME.
  EXPECT_EQ(folders.configHome, "/home/ann/.config");
  EXPECT_EQ(MenuFolders::fromEnvironment().dataHome, "/home/ann/.local/share");
}

}  // namespace
}  // namespace installer
