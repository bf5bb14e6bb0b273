// A machine for installer tests: drive C: and D: are folders of a temporary directory,
// the distribution lies in its own folder beside them, and the disk and file seams can
// be told to report a given free space or to fail chosen calls.
#pragma once

#include <cerrno>
#include <cstdint>
#include <optional>
#include <map>
#include <set>
#include <string>

#include "ForwardingFileSystem.h"
#include "TempFolder.h"
#include "install/FileList.h"
#include "install/Machine.h"

namespace installer::testing {

// The host disk, with a free space the test sets, folders that refuse to be made and
// folders that cannot be listed.
class TestDisk final : public Disk {
 public:
  std::int64_t freeSpace(const std::string& folder) override {
    if (freeBytes) return *freeBytes;
    // The volume mounted deepest above the folder, as the file system would see it.
    std::optional<std::int64_t> free;
    std::size_t depth = 0;
    for (const auto& [mount, bytes] : volumes)
      if ((folder == mount || folder.starts_with(mount + "/")) && mount.size() >= depth) {
        free = bytes;
        depth = mount.size();
      }
    return free ? *free : Disk::host().freeSpace(folder);
  }
  std::int64_t blockSize(const std::string& folder) override {
    return blockBytes ? *blockBytes : Disk::host().blockSize(folder);
  }
  int makeDirectory(const std::string& path) override {
    return refusedFolders.contains(path) ? EACCES : Disk::host().makeDirectory(path);
  }
  bool canEnter(const std::string& path) override { return Disk::host().canEnter(path); }
  int writeError(const std::string& path) override {
    return readOnlyFolders.contains(path) ? EROFS : Disk::host().writeError(path);
  }
  std::optional<std::vector<DirectoryEntry>> list(const std::string& path) override {
    if (unreadableFolders.contains(path)) return std::nullopt;
    return Disk::host().list(path);
  }
  bool makeExecutable(const std::string& path) override { return Disk::host().makeExecutable(path); }

  std::optional<std::int64_t> freeBytes = std::int64_t{1} << 40;
  std::map<std::string, std::int64_t> volumes;  // host folder -> its file system's free bytes
  std::optional<std::int64_t> blockBytes = 1;
  std::set<std::string> refusedFolders;   // they cannot be made (EACCES)
  std::set<std::string> readOnlyFolders;  // they cannot be written (EROFS)
  std::set<std::string> unreadableFolders;
};

// The host file system, failing the Nth of the calls that can fail a write (create,
// write, attributes, sync, close, link, rename) when `failAt` is set: with `failWith` when
// that is set, else with what a full disk (create, write) or a lost device (the others)
// returns.
class FailingFileSystem final : public testsupport::ForwardingFileSystem {
 public:
  int createExclusive(const std::string& path, int& fd) override {
    return failNow() ? failure(ENOSPC) : ForwardingFileSystem::createExclusive(path, fd);
  }
  int write(int fd, std::span<const std::uint8_t> bytes) override {
    return failNow() ? failure(ENOSPC) : ForwardingFileSystem::write(fd, bytes);
  }
  int applyAttributes(int fd, const platform::FileAttributes& attributes) override {
    return failNow() ? failure(EPERM) : ForwardingFileSystem::applyAttributes(fd, attributes);
  }
  int sync(int fd) override { return failNow() ? failure(EIO) : ForwardingFileSystem::sync(fd); }
  int close(int fd) override {
    const int rc = ForwardingFileSystem::close(fd);
    return failNow() ? failure(EIO) : rc;
  }
  int link(const std::string& from, const std::string& to) override {
    if (noHardLinks) return EPERM;
    return failNow() ? failure(EIO) : ForwardingFileSystem::link(from, to);
  }
  int rename(const std::string& from, const std::string& to) override {
    return failNow() ? failure(EIO) : ForwardingFileSystem::rename(from, to);
  }

  std::optional<int> failAt;
  std::optional<int> failWith;
  bool noHardLinks = false;  // every link fails, as on file systems without them
  int calls = 0;

 private:
  bool failNow() { return failAt && ++calls == *failAt; }
  int failure(int usual) const { return failWith.value_or(usual); }
};

// An entry with the fields a test names; the rest as a fresh entry has them.
inline ProgramEntry makeEntry(std::string group, std::string title, std::string subdirectory, std::string programFile,
                              std::vector<std::string> files = {}) {
  ProgramEntry e;
  e.groupName = std::move(group);
  e.programTitle = std::move(title);
  e.subdirectory = std::move(subdirectory);
  e.programFile = std::move(programFile);
  e.spaceFigure = 1;
  e.files = std::move(files);
  return e;
}

class TestMachine {
 public:
  TestMachine() {
    machine.executablePath = folder / "dist/install";
    machine.sourceDirectory = folder / "dist";
    machine.drives.map('C', folder / "c");
    machine.drives.map('D', folder / "d");
    machine.menu = {folder / "share", folder / "config"};
    writeFile(folder / "c/.keep", "");
    writeFile(folder / "d/.keep", "");
  }

  // The host path of a DOS path on the test's drives.
  std::string host(std::string_view dosPath) const { return *machine.drives.hostPath(dosPath); }

  TempFolder folder;
  TestDisk disk;
  FailingFileSystem files;
  Machine machine{disk, files};
};

}  // namespace installer::testing
