#include "platform/base/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/FileSystem.h"

namespace platform {

std::string FileLock::lockFileOf(const std::string& path) {
  const std::string directory = directoryOf(path);
  return (directory == "." ? std::string() : directory + "/") + "." + baseNameOf(path) + ".lock";
}

FileLock::Outcome FileLock::tryLock(const std::string& path, std::unique_ptr<FileLock>& lock) {
  const std::string lockFile = lockFileOf(path);
  // A holder removes the lock file as it lets go: a lock taken on a file that is no longer
  // the one at the path is taken again on the new one.
  for (int attempt = 0; attempt < 10; ++attempt) {
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    // Another user's lock file: a lock needs no write access.
    if (fd < 0 && errno == EACCES) fd = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return Outcome::Unavailable;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool held = errno == EWOULDBLOCK;
      close(fd);
      return held ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    struct stat locked {};
    struct stat named {};
    if (fstat(fd, &locked) == 0 && stat(lockFile.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
        locked.st_ino == named.st_ino) {
      lock.reset(new FileLock(lockFile, fd));
      return Outcome::Locked;
    }
    close(fd);
  }
  return Outcome::Unavailable;
}

FileLock::~FileLock() {
  // Removed while still held, so no one can lock the old file after it has gone.
  unlink(lockFile_.c_str());
  close(fd_);
}

}  // namespace platform
