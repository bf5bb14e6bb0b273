#include "platform/base/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/base/FileSystem.h"

namespace platform {
namespace {

std::string besideAs(const std::string& path, const char* suffix) {
  const std::string directory = directoryOf(path);
  return (directory == "." ? std::string() : directory + "/") + "." + baseNameOf(path) + suffix;
}

std::string firstLineOf(const char* file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// When process `pid` of this machine started, as the kernel counts it since boot, with
// the boot's id so that a count from before a restart never matches; empty when it is gone.
std::string startOf(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!std::getline(in, stat)) return {};
  // The name in parentheses may hold spaces: fields are counted after its closing one.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int n = 3; n <= 22 && fields >> field; ++n) {
    if (n == 22) return firstLineOf("/proc/sys/kernel/random/boot_id") + "/" + field;
  }
  return {};
}

std::string hostName() {
  char name[256] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "unknown";
  return name;
}

// True when the owner file's text names a process of this machine that is gone (or whose
// id now belongs to a later process). A process of another machine cannot be asked: it
// holds the lock until its owner file is removed.
bool isStale(const std::string& owner) {
  std::istringstream in(owner);
  std::string host, start;
  long pid = 0;
  if (!(in >> host >> pid >> start)) return false;  // being written, or not ours to judge
  if (host != hostName() || pid <= 0) return false;
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
  return startOf(pid) != start;
}

// The owner file's text: nothing when it is gone; empty, which names no process, when
// something other than a regular file stands there (read without waiting, as every file is).
std::optional<std::string> textOf(const std::string& file) {
  FileSystem& fs = FileSystem::host();
  const std::optional<FileBytes> bytes = fs.readAll(file);
  if (!bytes) return fs.isSpecialFile(file) ? std::optional<std::string>(std::string()) : std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// Removes a stale owner file, unless another copy put a fresh one in its place meanwhile:
// the file is first moved to a name of this process's own and checked there.
void removeStale(const std::string& ownerFile, const std::string& seen) {
  const std::string aside = ownerFile + "." + std::to_string(::getpid()) + ".stale";
  if (::rename(ownerFile.c_str(), aside.c_str()) != 0) return;
  // A fresh one moved by mistake goes back (unless a third copy has made one meanwhile).
  if (textOf(aside) != seen) (void)::link(aside.c_str(), ownerFile.c_str());
  ::unlink(aside.c_str());
}

// Makes the owner file with this process's text, all at once: written under a name of its
// own, synced, then linked to the owner name (which fails when it exists). Where links are
// not supported the owner file is created exclusively and written in place.
int makeOwnerFile(const std::string& ownerFile) {
  const std::string text = FileLock::ownerText();
  const std::string mine = ownerFile + "." + std::to_string(::getpid()) + ".new";
  ::unlink(mine.c_str());
  const auto writeInto = [&](const std::string& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
    const int error = ok ? 0 : errno;
    ::close(fd);
    if (!ok) ::unlink(file.c_str());
    return error;
  };
  if (const int error = writeInto(mine)) return error;
  int error = ::link(mine.c_str(), ownerFile.c_str()) == 0 ? 0 : errno;
  ::unlink(mine.c_str());
  if (error == EPERM || error == ENOTSUP || error == ENOSYS) error = writeInto(ownerFile);
  return error;
}

// The owner file's lock: taken when there is none or a stale one.
FileLock::Outcome lockByOwnerFile(const std::string& ownerFile) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int error = makeOwnerFile(ownerFile);
    if (error == 0) return FileLock::Outcome::Locked;
    if (error != EEXIST) return FileLock::Outcome::Unavailable;
    const std::optional<std::string> owner = textOf(ownerFile);
    if (!owner) continue;  // gone meanwhile
    if (!isStale(*owner)) return FileLock::Outcome::HeldElsewhere;
    removeStale(ownerFile, *owner);
  }
  return FileLock::Outcome::HeldElsewhere;
}

// An owner file left by a copy whose flock failed (another machine on the same folder):
// it holds the file as long as its owner lives.
bool heldByOwnerFile(const std::string& ownerFile) {
  const std::optional<std::string> owner = textOf(ownerFile);
  if (!owner) return false;
  if (!isStale(*owner)) return true;
  removeStale(ownerFile, *owner);
  return false;
}

}  // namespace

std::string FileLock::lockFileOf(const std::string& path) { return besideAs(path, ".lock"); }

std::string FileLock::ownerFileOf(const std::string& path) { return besideAs(path, ".owner"); }

std::string FileLock::ownerText() {
  return hostName() + "\n" + std::to_string(::getpid()) + "\n" + startOf(::getpid()) + "\n";
}

FileLock::Outcome FileLock::tryLock(const std::string& path, std::unique_ptr<FileLock>& lock) {
  const std::string lockFile = lockFileOf(path);
  const std::string ownerFile = ownerFileOf(path);
  const auto byOwnerFile = [&] {
    const Outcome outcome = lockByOwnerFile(ownerFile);
    if (outcome == Outcome::Locked) lock.reset(new FileLock(ownerFile, -1));
    return outcome;
  };
  // A holder removes the lock file as it lets go: a lock taken on a file that is no longer
  // the one at the path is taken again on the new one.
  for (int attempt = 0; attempt < 10; ++attempt) {
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    // Another user's lock file: a lock needs no write access.
    if (fd < 0 && errno == EACCES) fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // No plain file can be made there (a directory, a link, a read-only folder).
    if (fd < 0) return byOwnerFile();
    struct stat locked {};
    if (fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
      close(fd);
      return byOwnerFile();
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      close(fd);
      // ENOLCK and its kin: a file system without locks.
      return held ? Outcome::HeldElsewhere : byOwnerFile();
    }
    struct stat named {};
    if (stat(lockFile.c_str(), &named) == 0 && locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
      if (heldByOwnerFile(ownerFile)) {
        close(fd);
        return Outcome::HeldElsewhere;
      }
      lock.reset(new FileLock(lockFile, fd));
      return Outcome::Locked;
    }
    close(fd);
  }
  return Outcome::Unavailable;
}

FileLock::~FileLock() {
  // Removed while still held, so no one can lock the old file after it has gone.
  unlink(file_.c_str());
  if (fd_ >= 0) close(fd_);
}

}  // namespace platform
