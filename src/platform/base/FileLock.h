// A lock on a file that every process sees, of every user and session, on this machine
// or another sharing the folder: an flock on a lock file beside it, ".NAME.lock", which the
// kernel lets go when the process ends, however it ends. Where flock fails (a network
// file system without a lock manager) or the lock path is no plain file, an owner file
// ".NAME.owner" made exclusively takes its place; it names its host, process and that
// process's start, and counts as stale once that process is gone from that host. Letting
// go removes the lock file.
#pragma once

#include <memory>
#include <string>

namespace platform {

class FileLock {
 public:
  enum class Outcome {
    Locked,
    HeldElsewhere,  // another process holds it
    Unavailable,    // no lock can be had there (no room for a lock file)
  };

  // Tries to lock `path` (the file need not exist); `lock` holds it when Locked.
  static Outcome tryLock(const std::string& path, std::unique_ptr<FileLock>& lock);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // The lock file's path.
  static std::string lockFileOf(const std::string& path);
  // The owner file's path.
  static std::string ownerFileOf(const std::string& path);
  // What this process writes into an owner file: "host\npid\nstart\n".
  static std::string ownerText();

 private:
  FileLock(std::string file, int fd) : file_(std::move(file)), fd_(fd) {}
  std::string file_;  // the lock file, or the owner file when fd_ is -1
  int fd_;
};

}  // namespace platform
