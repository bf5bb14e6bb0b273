#include "catalog/data/DataFileLock.h"

namespace catalog {

DataFileLock::DataFileLock() = default;

DataFileLock::~DataFileLock() = default;

bool DataFileLock::lock(const std::string& path) {
  if (lock_ && path_ == path) return true;
  std::unique_ptr<platform::FileLock> lock;
  if (platform::FileLock::tryLock(path, lock) == platform::FileLock::Outcome::HeldElsewhere) return false;
  lock_ = std::move(lock);
  path_ = path;
  return true;
}

}  // namespace catalog
