// Writing the listed files: where an entry's files go, and writing (and expanding) one file
// under a hidden name beside its place so that a failure never leaves a half-written file
// behind, keeping the user's data files that are already there. PendingFiles then puts all
// of them in place at once.
#pragma once

#include <string>
#include <string_view>

#include "install/Alert.h"
#include "install/FileList.h"
#include "install/InstallMode.h"
#include "install/Machine.h"

namespace installer {

class PendingFiles;

enum class CopyResult { Copied, Kept, Failed };

// Why a file could not be installed.
enum class CopyFailure {
  None,
  Missing,     // the distribution's file cannot be read
  Damaged,     // its compressed data or its stored name character are broken
  NoSpace,     // the target's file system is full (or the user's quota is used up)
  NotAllowed,  // the target directory or file may not be written
  Other,       // any other error of the file system, in `error`
};

struct FileCopy {
  CopyResult result = CopyResult::Failed;
  CopyFailure failure = CopyFailure::None;
  int error = 0;           // the errno behind Other
  std::string listedName;  // the name in the distribution
  std::string target;      // the DOS path of the installed file, when its name is known
};

// The DOS directory entry `entry`'s files go to, ending with '\': in the in-place upgrade
// the entry's own confirmed directory, otherwise the install dialog's directory followed
// by the entry's subdirectory.
std::string entryTargetDirectory(const FileList& list, int entry, InstallMode mode, std::string_view boxText);

// True for a name the user's data live in: it begins with "data", or the three characters
// after its first '.' are DAT, CNT, SHR, LST, CMB, CAT or STD (letter case ignored).
bool isDataFileName(std::string_view name);

// Which of the entry's listed files the k-th copy step installs: the listed order, except
// that the program file comes last, so that the old program is replaced only once every
// other file is in place.
int fileOfCopyStep(const ProgramEntry& entry, int step);

// Writes file `file` of entry `entry` for `targetDirectory` (DOS form), expanding it when
// it is compressed, and adds it to `pending`: nothing in the target changes yet. An existing
// data file is Kept. The entry's program file is made executable; in an in-place upgrade
// the old program will keep its backup name.
[[nodiscard]] FileCopy stageListedFile(const FileList& list, int entry, int file, const std::string& targetDirectory,
                                       Machine& machine, PendingFiles& pending);

// The failure an errno of a write stands for.
CopyFailure failureOf(int error);

// The box that tells which file could not be installed, and why.
Alert copyFailureAlert(const FileCopy& copy);

// The program file's backup name: the part after its first '.' becomes "ex$" ("CAT.EXE"
// -> "CAT.ex$", "tomevox" -> "tomevox.ex$").
std::string programBackupName(std::string_view programFile);

}  // namespace installer
