#include "install/InstalledCopySearch.h"

#include "install/FileList.h"
#include "platform/base/Windows1252.h"

namespace installer {
namespace {

constexpr std::size_t kMaxDosName = 8;

// The DOS form of a host directory name that the "*." listing would show and a DOS path
// could hold; nothing for any other name.
std::optional<std::string> dosDirectoryName(const std::string& hostName) {
  const std::string dos = platform::fromUtf8(hostName);
  if (platform::toUtf8(dos) != hostName) return std::nullopt;  // malformed, or outside the code page
  if (dos.empty() || dos.size() > kMaxDosName || dos.front() == '.') return std::nullopt;
  // Names the target check refuses are never proposed.
  if (dos.find_first_of(" \"+,;<=>[]|%.\\:") != std::string::npos) return std::nullopt;
  return dos;
}

class DriveSearch {
 public:
  DriveSearch(std::string programFile, Disk& disk) : programFile_(std::move(programFile)), disk_(disk) {}

  // Searches `host` (DOS form `dos`, without final '\') and everything below it.
  std::optional<std::string> search(const std::string& host, const std::string& dos) {
    const auto entries = disk_.list(host);
    if (!entries) return std::nullopt;
    for (const auto& entry : *entries)
      if (entry.kind == DirectoryEntry::Kind::RegularFile && entry.name == programFile_) return dos + "\\";
    for (const auto& entry : *entries) {
      if (entry.kind != DirectoryEntry::Kind::Directory) continue;
      const auto name = dosDirectoryName(entry.name);
      if (!name) continue;
      const std::string below = dos + "\\" + *name;
      if (below.size() + 1 > kMaxEntryText) continue;  // its path would not fit the entry
      if (auto hit = search(host + "/" + entry.name, below)) return hit;
    }
    return std::nullopt;
  }

 private:
  std::string programFile_;
  Disk& disk_;
};

}  // namespace

std::optional<std::string> findInstalledCopy(std::string_view programFile, Machine& machine) {
  DriveSearch search(platform::toUtf8(programFile), machine.disk);
  auto searchDrive = [&](char letter) -> std::optional<std::string> {
    const auto root = machine.drives.folderOf(letter);
    if (!root || !machine.disk.canEnter(*root)) return std::nullopt;
    return search.search(*root, std::string{letter, ':'});
  };

  const auto ownDrive = machine.drives.driveOf(machine.executablePath);
  const bool ownIsHardDisk = ownDrive && *ownDrive >= 'C';
  if (ownIsHardDisk)
    if (auto hit = searchDrive(*ownDrive)) return hit;
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    if (ownIsHardDisk && letter == *ownDrive) continue;
    if (auto hit = searchDrive(letter)) return hit;
  }
  return std::nullopt;
}

}  // namespace installer
