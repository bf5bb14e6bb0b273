#include "install/TargetCheck.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/base/AsciiCase.h"

namespace installer {
namespace {

constexpr std::size_t kMaxNameLength = 8;

// The deepest directory along `path` (a host path below the drive's folder `root`) that
// exists already; `root` itself at the highest.
std::string nearestExistingDirectory(std::string path, const std::string& root, Disk& disk) {
  while (path.size() > root.size() && !disk.canEnter(path)) path.resize(std::max(path.find_last_of('/'), root.size()));
  return path;
}

// Whole kilobytes, as the box shows them: a need rounded up, free space down.
std::string kilobytesUp(std::int64_t bytes) { return std::to_string((bytes + 1023) / 1024); }
std::string kilobytesDown(std::int64_t bytes) { return std::to_string(bytes / 1024); }

std::int64_t roundedUp(std::int64_t bytes, std::int64_t block) { return (bytes + block - 1) / block * block; }

// Every DOS directory the list's files go to, the confirmed one first.
std::vector<std::string> targetDirectories(const FileList& list, InstallMode mode, const std::string& target) {
  std::vector<std::string> directories = {target};
  // In the in-place upgrade each entry has a full directory of its own, confirmed one by one.
  if (mode != InstallMode::upgradeInPlace)
    for (const auto& entry : list.entries)
      if (!entry.subdirectory.empty()) directories.push_back(target + entry.subdirectory);
  return directories;
}

// A problem with `directory`, of `check`'s kind.
TargetCheck& fail(TargetCheck& check, TargetProblem problem, std::string directory, int error = 0) {
  check.problem = problem;
  check.directory = std::move(directory);
  check.error = error;
  return check;
}

}  // namespace

bool validDirectoryName(std::string_view path) {
  if (path.size() < 3) return false;
  const unsigned char first = platform::upperAscii(static_cast<unsigned char>(path[0]));
  if (first < 'A' || first > 'Z' || path[1] != ':') return false;
  // A '%' could not be written portably in the menu entry that starts the program.
  if (path.find_first_of(" \"+,;<=>[]|%") != std::string_view::npos) return false;
  std::size_t previous = 1;  // the colon
  for (std::size_t i = 2; i < path.size(); ++i) {
    if (path[i] != '\\') continue;
    if (i - previous > kMaxNameLength + 1) return false;
    previous = i;
  }
  return true;
}

int createDirectoryPath(std::string_view path, const DriveMap& drives, Disk& disk) {
  const auto first = path.find('\\');
  int last = 0;
  for (auto slash = path.find('\\', first == std::string_view::npos ? path.size() : first + 1);
       slash != std::string_view::npos; slash = path.find('\\', slash + 1)) {
    const auto host = drives.hostPath(path.substr(0, slash));
    last = host ? disk.makeDirectory(*host) : EINVAL;
    if (last != 0 && last != EEXIST) return last;
  }
  return last;
}

std::int64_t requiredSpace(const FileList& list, std::int64_t blockSize) {
  std::int64_t kilobytes = 0;
  std::int64_t blocks = 0;
  for (const auto& entry : list.entries) {
    if (entry.spaceFigure > 0) kilobytes += entry.spaceFigure;
    for (const auto length : entry.fileLengths) blocks += roundedUp(length, blockSize);
  }
  return std::max(kilobytes * 1024, blocks);
}

TargetCheck checkTarget(const FileList& list, InstallMode mode, int confirmEntry, std::string_view boxText,
                        const DriveMap& drives, Disk& disk) {
  TargetCheck check;
  if (list.lastEntry() < 0) return check;
  assert(confirmEntry >= 0 && confirmEntry <= list.lastEntry() && "entry out of range");
  check.target = withBackslash(boxText);

  const unsigned char letter = platform::upperAscii(static_cast<unsigned char>(check.target[0]));
  if (letter < 'C' || letter > 'Z') {
    check.problem = TargetProblem::InvalidDriveLetter;
    return check;
  }
  const auto root = drives.folderOf(static_cast<char>(letter));
  if (!root || !disk.canEnter(*root)) {
    check.problem = TargetProblem::NoSuchDrive;
    return check;
  }
  // The target may lie on another file system than its drive's folder: what counts is the
  // one it will be made on, that of its deepest directory that exists already.
  const auto host = drives.hostPath(check.target);
  const std::string measured = host ? nearestExistingDirectory(*host, *root, disk) : *root;
  check.free = host ? disk.freeSpace(measured) : -1;
  check.needed = requiredSpace(list, std::max<std::int64_t>(disk.blockSize(measured), 1));
  if (check.free < 0 || check.free < check.needed) return fail(check, TargetProblem::NotEnoughSpace, check.target);
  if (!validDirectoryName(check.target)) {
    check.problem = TargetProblem::InvalidDirectoryName;
    return check;
  }

  // Everything is made and found writable before the user is asked about an existing directory.
  const bool found = list.entries[static_cast<std::size_t>(confirmEntry)].inPlace;
  bool existed = false;
  for (const auto& directory : targetDirectories(list, mode, check.target)) {
    const bool foundInstallation = found && directory == check.target;
    const int made = foundInstallation ? EEXIST : createDirectoryPath(directory, drives, disk);
    if (made != 0 && made != EEXIST) return fail(check, TargetProblem::CannotCreate, directory, made);
    const auto hostDirectory = drives.hostPath(directory);
    const int unwritable = hostDirectory ? disk.writeError(*hostDirectory) : EINVAL;
    if (unwritable == ENOENT || unwritable == ENOTDIR || unwritable == EINVAL)
      return fail(check, TargetProblem::CannotCreate, directory, unwritable);
    if (unwritable != 0) return fail(check, TargetProblem::NotWritable, directory, unwritable);
    existed = existed || (made == EEXIST && !foundInstallation);
  }
  if (existed) check.problem = TargetProblem::AlreadyExists;
  return check;
}

Alert targetAlert(const TargetCheck& check) {
  const auto because = [&](std::string_view firstLine) {
    return std::string(firstLine) + "\r" + check.directory + "\r" + std::strerror(check.error) + ".";
  };
  switch (check.problem) {
    case TargetProblem::None: break;
    case TargetProblem::InvalidDriveLetter:
      return {"Invalid disk drive letter!", "INFO", NoticeIcon::Stop, AlertOwner::InstallDialog};
    case TargetProblem::NoSuchDrive:
      return {"Invalid disk drive letter! That drive does not exist.", "INFO", NoticeIcon::Stop,
              AlertOwner::InstallDialog};
    case TargetProblem::NotEnoughSpace: {
      std::string text = "Not enough space on the hard disk! \r" + check.directory + "\r";
      text += check.free < 0 ? std::string("Its free space cannot be read.")
                             : kilobytesUp(check.needed) + " KB are needed, " + kilobytesDown(check.free) + " KB are free.";
      return {text, "ERROR", NoticeIcon::Stop, AlertOwner::InstallDialog};
    }
    case TargetProblem::InvalidDirectoryName:
      return {"Invalid directory name! Please use the following format: C:\\MYDIR\\", "ERROR", NoticeIcon::Stop,
              AlertOwner::InstallDialog};
    case TargetProblem::CannotCreate:
      return {because("Could not create the directory!"), "ERROR", NoticeIcon::Stop, AlertOwner::InstallDialog};
    case TargetProblem::NotWritable:
      return {because("Could not write to the directory!"), "ERROR", NoticeIcon::Stop, AlertOwner::InstallDialog};
    case TargetProblem::AlreadyExists:
      return {"Directory that you have specified already exists.\rPress CANCEL button to specify the different "
              "directory.\rPress OK button to continue installation (your data WILL NOT BE overwritten).",
              "INFO", NoticeIcon::Information, AlertOwner::InstallDialog};
  }
  assert(false && "no box for a target without problem");
  return {};
}

}  // namespace installer
