/*
 * Carries out the installer's directory and volume operations with POSIX calls, each made afresh
 * on the path given. HostDisk holds no state, so one shared instance serves every caller of
 * host(). Failed calls are reported through return values: an errno, false, nothing, or a number
 * such as -1.
 */
#include "install/Disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace installer {
namespace {

DirectoryEntry::Kind kindOf(int directoryFd, const dirent& entry) {
  switch (entry.d_type) {
    case DT_DIR: return DirectoryEntry::Kind::Directory;
    case DT_REG: return DirectoryEntry::Kind::RegularFile;
    // Some file systems leave the type out of the entry; only this case needs the fstatat below.
    case DT_UNKNOWN: break;
    default: return DirectoryEntry::Kind::Other;
  }
  struct stat st {};
  // Without AT_SYMLINK_NOFOLLOW a link would be reported as the kind of its target, and a walk
  // over the entries could leave the tree.
  if (::fstatat(directoryFd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return DirectoryEntry::Kind::Other;
  if (S_ISDIR(st.st_mode)) return DirectoryEntry::Kind::Directory;
  if (S_ISREG(st.st_mode)) return DirectoryEntry::Kind::RegularFile;
  return DirectoryEntry::Kind::Other;
}

mode_t currentUmask() {
  // The mask can be read here only by setting another, so it is 0 for a moment, for the whole
  // process.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

class HostDisk final : public Disk {
 public:
  std::int64_t freeSpace(const std::string& folder) override {
    struct statvfs vfs {};
    if (::statvfs(folder.c_str(), &vfs) != 0) return -1;
    // f_bavail leaves out blocks reserved for the superuser, and it counts in units of f_frsize,
    // not f_bsize.
    return static_cast<std::int64_t>(vfs.f_bavail) * static_cast<std::int64_t>(vfs.f_frsize);
  }
  std::int64_t blockSize(const std::string& folder) override {
    struct statvfs vfs {};
    if (::statvfs(folder.c_str(), &vfs) != 0 || vfs.f_frsize == 0) return 1;
    return static_cast<std::int64_t>(vfs.f_frsize);
  }
  int makeDirectory(const std::string& path) override { return ::mkdir(path.c_str(), 0777) == 0 ? 0 : errno; }
  int writeError(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    return ::access(path.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
  }
  bool canEnter(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
  }
  std::optional<std::vector<DirectoryEntry>> list(const std::string& path) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // On success the stream owns fd and closedir closes it; kindOf borrows it until then.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
      ::close(fd);
      return std::nullopt;
    }
    std::vector<DirectoryEntry> entries;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      entries.push_back({name, kindOf(fd, *entry)});
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
  }
  bool makeExecutable(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    // With a umask of 027 this leaves 0110, so a file of mode 0640 becomes 0750. The owner's bit
    // is added below even where the umask would withhold it.
    const mode_t execute = 0111 & ~currentUmask();
    return ::chmod(path.c_str(), (st.st_mode & 07777) | execute | S_IXUSR) == 0;
  }
};

}  // namespace

Disk& Disk::host() {
  static HostDisk disk;
  return disk;
}

}  // namespace installer
