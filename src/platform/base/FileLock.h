// A lock on a file that every process sees, of every user and session, on this machine
// or another sharing the folder (where its file system has locks): an flock on a lock
// file beside it, ".NAME.lock". The kernel lets it go when the process ends, however it
// ends; letting it go removes the lock file.
#pragma once

#include <memory>
#include <string>

namespace platform {

class FileLock {
 public:
  enum class Outcome {
    Locked,
    HeldElsewhere,  // another process holds it
    Unavailable,    // no lock can be had there (no room for the lock file, no locks)
  };

  // Tries to lock `path` (the file need not exist); `lock` holds it when Locked.
  static Outcome tryLock(const std::string& path, std::unique_ptr<FileLock>& lock);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // The lock file's path.
  static std::string lockFileOf(const std::string& path);

 private:
  FileLock(std::string lockFile, int fd) : lockFile_(std::move(lockFile)), fd_(fd) {}
  std::string lockFile_;
  int fd_;
};

}  // namespace platform
