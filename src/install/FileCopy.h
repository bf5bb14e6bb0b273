// Putting the listed files in place: where an entry's files go, copying (and expanding) one
// file so that a failure never leaves a half-written file behind, keeping the user's data
// files that are already there, and keeping the old program file of an in-place upgrade.
#pragma once

#include <string>
#include <string_view>

#include "install/FileList.h"
#include "install/InstallMode.h"
#include "install/Machine.h"

namespace installer {

enum class CopyResult { Copied, Kept, Failed };

// The DOS directory entry `entry`'s files go to, ending with '\': in the in-place upgrade
// the entry's own confirmed directory, otherwise the install dialog's directory followed
// by the entry's subdirectory.
std::string entryTargetDirectory(const FileList& list, int entry, InstallMode mode, std::string_view boxText);

// True for a name the user's data live in: it begins with "data", or the three characters
// after its first '.' are DAT, CNT, SHR, LST, CMB, CAT or STD (letter case ignored).
bool isDataFileName(std::string_view name);

// Copies file `file` of entry `entry` into `targetDirectory` (DOS form), expanding it when
// it is compressed; an existing data file is Kept. The new file takes its place only when
// complete, and the entry's program file is made executable.
[[nodiscard]] CopyResult copyListedFile(const FileList& list, int entry, int file, const std::string& targetDirectory,
                                        Machine& machine);

// The program file's backup name: the part after its first '.' becomes "ex$" ("CAT.EXE"
// -> "CAT.ex$", "tomevox" -> "tomevox.ex$").
std::string programBackupName(std::string_view programFile);

// Moves the found installation's program file to its backup name, replacing an older
// backup. Failures are ignored: the upgrade goes on without a backup.
void backupProgramFile(const ProgramEntry& entry, Machine& machine);

}  // namespace installer
