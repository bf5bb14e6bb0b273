// What the installer works on: the directory its distribution lies in, how drive letters
// map to host folders, where the desktop menu lives, and the seams to the disks. Built once
// from the environment by the program; tests build their own around temporary folders.
#pragma once

#include <string>

#include "install/Disk.h"
#include "install/DriveMap.h"
#include "platform/base/FileSystem.h"

namespace installer {

// The freedesktop base folders the menu entries go to.
struct MenuFolders {
  std::string dataHome;    // $XDG_DATA_HOME, else ~/.local/share
  std::string configHome;  // $XDG_CONFIG_HOME, else ~/.config
  static MenuFolders fromEnvironment();
};

struct Machine {
  explicit Machine(Disk& disk = Disk::host(), platform::FileSystem& files = platform::FileSystem::host())
      : disk(disk), files(files) {}

  std::string executablePath;   // host path of the running installer
  std::string sourceDirectory;  // host path of the distribution: the installer's directory
  DriveMap drives;
  MenuFolders menu;
  Disk& disk;
  platform::FileSystem& files;

  // The running installer on the real disks, with the environment's settings.
  static Machine fromEnvironment();
};

}  // namespace installer
