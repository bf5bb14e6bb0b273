// The data file this copy of the program has open is locked (platform/base/FileLock.h), so
// that no second copy — of this user or another, in this session or another, on this
// machine or another sharing the folder — works on it at the same time and drops the
// other's edits with its save.
#pragma once

#include <memory>
#include <string>

#include "platform/base/FileLock.h"

namespace catalog {

class DataFileLock {
 public:
  DataFileLock();
  ~DataFileLock();
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;

  // Locks data file `path` and lets go of the one locked before; false, and the previous
  // lock kept, when another copy holds it. Where no lock can be had at all, the program
  // goes on without one.
  [[nodiscard]] bool lock(const std::string& path);

 private:
  std::string path_;
  std::unique_ptr<platform::FileLock> lock_;
};

}  // namespace catalog
