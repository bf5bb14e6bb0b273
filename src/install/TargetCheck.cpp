#include "install/TargetCheck.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "platform/base/AsciiCase.h"

namespace installer {
namespace {

constexpr std::size_t kMaxNameLength = 8;

// Makes `path` (ending with '\') and its subdirectory levels; the directories whose creation
// failed are added to `failed`.
void create(const std::string& path, const DriveMap& drives, Disk& disk, std::vector<std::string>& failed) {
  if (createDirectoryPath(path, drives, disk) == Creation::Failed) failed.push_back(path);
}

// The deepest directory along `path` (a host path below the drive's folder `root`) that
// exists already; `root` itself at the highest.
std::string nearestExistingDirectory(std::string path, const std::string& root, Disk& disk) {
  while (path.size() > root.size() && !disk.canEnter(path)) path.resize(std::max(path.find_last_of('/'), root.size()));
  return path;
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

Creation createDirectoryPath(std::string_view path, const DriveMap& drives, Disk& disk) {
  const auto first = path.find('\\');
  std::optional<Creation> last;
  for (auto slash = path.find('\\', first == std::string_view::npos ? path.size() : first + 1);
       slash != std::string_view::npos; slash = path.find('\\', slash + 1)) {
    const auto host = drives.hostPath(path.substr(0, slash));
    last = host && disk.makeDirectory(*host) ? Creation::Made : Creation::Failed;
  }
  return last.value_or(Creation::Made);
}

std::int64_t requiredSpace(const FileList& list) {
  std::int64_t kilobytes = 0;
  for (const auto& entry : list.entries)
    if (entry.spaceFigure > 0) kilobytes += entry.spaceFigure;
  return kilobytes * 1024;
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
  const std::int64_t free = host ? disk.freeSpace(nearestExistingDirectory(*host, *root, disk)) : -1;
  if (free < 0 || free < requiredSpace(list)) {
    check.problem = TargetProblem::NotEnoughSpace;
    return check;
  }
  if (!validDirectoryName(check.target)) {
    check.problem = TargetProblem::InvalidDirectoryName;
    return check;
  }

  std::vector<std::string> failed;
  if (!list.entries[static_cast<std::size_t>(confirmEntry)].inPlace) create(check.target, drives, disk, failed);
  // In the in-place upgrade each entry has a full directory of its own, confirmed one by one.
  if (mode != InstallMode::upgradeInPlace)
    for (const auto& entry : list.entries)
      if (!entry.subdirectory.empty()) create(check.target + entry.subdirectory, drives, disk, failed);

  for (const auto& directory : failed) {
    const auto host = drives.hostPath(directory);
    if (!host || !disk.canEnter(*host)) {
      check.problem = TargetProblem::CannotCreate;
      return check;
    }
  }
  if (!failed.empty()) check.problem = TargetProblem::AlreadyExists;
  return check;
}

Alert targetAlert(TargetProblem problem) {
  switch (problem) {
    case TargetProblem::None: break;
    case TargetProblem::InvalidDriveLetter:
      return {"Invalid disk drive letter!", "INFO", NoticeIcon::Stop, AlertOwner::InstallDialog};
    case TargetProblem::NoSuchDrive:
      return {"Invalid disk drive letter! That drive does not exist.", "INFO", NoticeIcon::Stop,
              AlertOwner::InstallDialog};
    case TargetProblem::NotEnoughSpace:
      return {"Not enough space on the hard disk! ", "ERROR", NoticeIcon::Stop, AlertOwner::InstallDialog};
    case TargetProblem::InvalidDirectoryName:
      return {"Invalid directory name! Please use the following format: C:\\MYDIR\\", "ERROR", NoticeIcon::Stop,
              AlertOwner::InstallDialog};
    case TargetProblem::CannotCreate:
      return {"Could not create the directory!", "ERROR", NoticeIcon::Stop, AlertOwner::InstallDialog};
    case TargetProblem::AlreadyExists:
      return {"Directory that you have specified already exists.\rPress CANCEL button to specify the different "
              "directory.\rPress OK button to continue installation (your data WILL NOT BE overwritten).",
              "INFO", NoticeIcon::Information, AlertOwner::InstallDialog};
  }
  assert(false && "no box for a target without problem");
  return {};
}

}  // namespace installer
