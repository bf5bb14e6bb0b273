// The distribution's file list, "FILES.DAT": which programs to install, the directory the
// installer proposes, and the files each program is made of. The reader takes the file's
// bytes and returns an error value for anything it cannot use; the window layer turns every
// such error into the one message the installer shows for a bad list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "install/Alert.h"
#include "platform/base/FileSystem.h"

namespace installer {

inline constexpr std::size_t kMaxEntries = 8;
inline constexpr std::size_t kMaxFilesPerEntry = 25;
inline constexpr std::size_t kMaxLineLength = 255;
inline constexpr std::size_t kMaxDefaultDirectory = 81;
inline constexpr std::size_t kMaxGroupName = 30;
inline constexpr std::size_t kMaxEntryText = 80;  // title, subdirectory, program file

inline constexpr std::string_view kFileListName = "FILES.DAT";

// One program to install.
struct ProgramEntry {
  std::string groupName;     // the menu group of the program
  std::string programTitle;  // the item's title; also shown in dialog captions
  // Below the chosen directory: empty or ends with '\'. In the in-place upgrade it holds
  // the full target directory the user confirmed.
  std::string subdirectory;
  std::string programFile;  // the program's executable, a bare name
  std::int32_t spaceFigure = 0;  // kilobytes the program needs; never 0
  std::vector<std::string> files;  // bare names in the source directory, in list order
  int programFileIndex = -1;       // which of `files` installs as programFile; -1 until read from the disk
  std::vector<std::int64_t> fileLengths;  // the bytes each of `files` expands to, read with programFileIndex
  std::string foundDirectory;      // where an earlier installation is, with '\', or empty
  bool inPlace = false;            // the upgrade replaces the installation found
};

struct FileList {
  bool upgradeOffered = false;  // ask between first-time installation and upgrade
  std::string defaultDirectory;
  std::vector<ProgramEntry> entries;  // 1 to 8 after a successful read
  std::string problemFile;            // after a failed read: the file at fault

  // Index of the last entry; -1 when there is none.
  int lastEntry() const { return static_cast<int>(entries.size()) - 1; }
};

enum class FileListError {
  None,
  Missing,          // the file cannot be read
  Truncated,        // the file ends before a line it needs, or without "<<"
  LineTooLong,      // a line longer than 255 characters
  NulByte,          // a text file holds no zero bytes
  BadSpaceFigure,   // not a number, 0, or out of 32-bit range
  FieldTooLong,     // a text beyond its field's capacity
  TooManyFiles,     // more than 25 files in one entry
  UnsafeFileName,   // a file name with a directory part, a drive, "." or ".."
  BadSubdirectory,  // a subdirectory that is absolute, climbs with "..", or lacks its final '\'
  ProgramMissing,   // no file of an entry installs as its program file
  BadStoredName,    // a compressed file's stored name character is not a letter or digit
};

// Reads a list from the bytes of "FILES.DAT".
[[nodiscard]] FileListError parseFileList(std::string_view text, FileList& list);

// Reads "FILES.DAT" from `sourceDirectory` (a host path), and finds the file of each entry
// that installs as its program (see locateProgramFiles).
[[nodiscard]] FileListError readFileList(const std::string& sourceDirectory, FileList& list,
                                         platform::FileSystem& fs = platform::FileSystem::host());

// Sets each entry's programFileIndex from the names its files install under, and its
// fileLengths, read from the files in `sourceDirectory`; a file that cannot be read
// installs under its listed name (and counts 0 bytes). ProgramMissing when an entry has no
// such file, BadStoredName for a compressed file whose stored name character is not a
// letter or digit; `problemFile` then names the file.
[[nodiscard]] FileListError locateProgramFiles(FileList& list, const std::string& sourceDirectory,
                                               platform::FileSystem& fs = platform::FileSystem::host());

// The box shown for an error of the list: which file is at fault, and why.
Alert fileListAlert(FileListError error, const FileList& list);

// True for a name that stays inside the directory it is put in: not empty, not "." or
// "..", and without '/', '\', ':' or a zero byte.
bool isPlainFileName(std::string_view name);

}  // namespace installer
