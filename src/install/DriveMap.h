// Drive letters of the installer's DOS-form paths ("C:\APPS\TOMEVOX\") and the host folders
// they stand for. C: is the user's home folder; the setting TOMEVOX_DRIVES
// ("C=/srv/dos-c;D=/mnt/data") maps letters to other folders. Paths stay in DOS form
// throughout the installer and become host paths only at the file-system call.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

class DriveMap {
 public:
  // C: is $HOME; then each "X=/folder" of TOMEVOX_DRIVES, separated by ';', maps a letter.
  static DriveMap fromEnvironment();

  // Makes drive `letter` stand for the absolute host folder `folder`.
  void map(char letter, std::string folder);

  // The host folder of a drive letter (either case), or nothing when it is not mapped.
  std::optional<std::string> folderOf(char letter) const;

  // The host path of a DOS path "X:\A\B\", or nothing when its drive is not mapped or a
  // name holds a character the host cannot take. "." and ".." resolve as DOS does, never
  // above the drive's root; names become UTF-8.
  std::optional<std::string> hostPath(std::string_view dosPath) const;

  // The drive whose folder holds `hostPath` (the deepest such folder), or nothing.
  std::optional<char> driveOf(std::string_view hostPath) const;

 private:
  std::map<char, std::string> folders_;
};

// The user's home folder: $HOME, else the one the password database names.
std::string homeFolder();

// "X" with a backslash appended unless it already ends with one.
std::string withBackslash(std::string_view dosPath);

}  // namespace installer
