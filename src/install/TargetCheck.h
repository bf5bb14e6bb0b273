// Checking and creating the target directory the user confirmed in the install dialog:
// drive letter, free space, DOS directory-name rules, creation of the directory and of the
// entries' subdirectories. The result names the problem; the install dialog shows its box
// (and asks the "already exists" question itself).
#pragma once

#include <string>
#include <string_view>

#include "install/Alert.h"
#include "install/Disk.h"
#include "install/DriveMap.h"
#include "install/FileList.h"
#include "install/InstallMode.h"

namespace installer {

enum class TargetProblem {
  None,
  InvalidDriveLetter,    // A:, B: or no letter at all
  NoSuchDrive,           // a letter that stands for no folder, or for one that is not there
  NotEnoughSpace,        // on the target's file system; also when its free space cannot be read
  InvalidDirectoryName,  // see validDirectoryName
  CannotCreate,          // a directory could not be made and does not exist
  AlreadyExists,         // the directory is there already: the user decides
};

struct TargetCheck {
  TargetProblem problem = TargetProblem::None;
  std::string target;  // the checked directory, ending with '\'
};

// True for a path ending with '\' that DOS accepts as a directory: "X:" first, none of the
// characters blank " + , ; < = > [ ] | %, and no name longer than 8 characters.
bool validDirectoryName(std::string_view path);

enum class Creation { Made, Failed };

// Makes every directory along `path` (which ends with '\'); only the deepest one counts,
// so Failed also means it was there already. A path with no name below the root makes nothing.
[[nodiscard]] Creation createDirectoryPath(std::string_view path, const DriveMap& drives, Disk& disk);

// Bytes the list needs free on the target drive: the entries' space figures, in kilobytes.
std::int64_t requiredSpace(const FileList& list);

// Checks `boxText` as the target of entry `confirmEntry` and creates what is missing.
[[nodiscard]] TargetCheck checkTarget(const FileList& list, InstallMode mode, int confirmEntry,
                                      std::string_view boxText, const DriveMap& drives, Disk& disk);

// The box that reports a problem; for AlreadyExists the OK / Cancel question.
Alert targetAlert(TargetProblem problem);

}  // namespace installer
