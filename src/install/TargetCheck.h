// Checking and creating the target directory the user confirmed in the install dialog:
// drive letter, free space, DOS directory-name rules, creation of the directory and of the
// entries' subdirectories. The result names the problem; the install dialog shows its box
// (and asks the "already exists" question itself).
#pragma once

#include <cstdint>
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
  NotWritable,           // a directory is there but cannot be written
  AlreadyExists,         // the directory is there already: the user decides
};

struct TargetCheck {
  TargetProblem problem = TargetProblem::None;
  std::string target;     // the checked directory, ending with '\'
  std::string directory;  // the directory the problem is about, when it is about one
  int error = 0;          // the errno behind CannotCreate and NotWritable
  std::int64_t needed = 0, free = 0;  // bytes, for NotEnoughSpace
};

// True for a path ending with '\' that DOS accepts as a directory: "X:" first, none of the
// characters blank " + , ; < = > [ ] | %, and no name longer than 8 characters.
bool validDirectoryName(std::string_view path);

// Makes every directory along `path` (which ends with '\'): 0 when the deepest one was
// made, EEXIST when it was there already, else the errno of the first level that could not
// be made. A path with no name below the root makes nothing.
[[nodiscard]] int createDirectoryPath(std::string_view path, const DriveMap& drives, Disk& disk);

// Bytes the list needs free on a file system with blocks of `blockSize` bytes: its files'
// lengths each rounded up to whole blocks, and never less than the entries' space figures
// (kilobytes) say.
std::int64_t requiredSpace(const FileList& list, std::int64_t blockSize);

// Checks `boxText` as the target of entry `confirmEntry` and creates what is missing.
[[nodiscard]] TargetCheck checkTarget(const FileList& list, InstallMode mode, int confirmEntry,
                                      std::string_view boxText, const DriveMap& drives, Disk& disk);

// The box that reports a problem, naming its directory and cause; for AlreadyExists the
// OK / Cancel question.
Alert targetAlert(const TargetCheck& check);

}  // namespace installer
