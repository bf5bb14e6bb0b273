// The data file this copy of the program has open is locked (platform/base/FileLock.h), so
// that no second copy — of this user or another, in this session or another, on this
// machine or another sharing the folder — works on it at the same time and drops the
// other's edits with its save.
#pragma once

#include <memory>
#include <string>

#include "platform/base/FileLock.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Notice.h"

namespace catalog {

class DataFileLock {
 public:
  DataFileLock();
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;

  // Locks data file `path` and lets go of the one locked before; false, and the previous
  // lock kept, when another copy holds it. Where no lock can be had at all, the program
  // goes on without one, and says so the first time.
  [[nodiscard]] bool lock(const std::string& path, platform::NoticeSink& notices);
  // True while this copy holds the lock of data file `path`.
  bool holds(const std::string& path) const {
    return lock_ && platform::absolutePath(path_) == platform::absolutePath(path);
  }
  // Lets go of the lock, as the end of the process would.
  void unlock();

 private:
  std::string path_;
  std::unique_ptr<platform::FileLock> lock_;
  bool toldUnlocked_ = false;
};

// What the user is told when no lock can be had on a data file.
platform::Notice unlockedNotice();

}  // namespace catalog
