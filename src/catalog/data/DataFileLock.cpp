#include "catalog/data/DataFileLock.h"

#include <memory>

#include "platform/base/FileLock.h"

namespace catalog {
namespace {

struct Held {
  std::string path;
  std::unique_ptr<platform::FileLock> lock;
};

Held& held() {
  static Held lock;
  return lock;
}

}  // namespace

bool lockDataFile(const std::string& path) {
  Held& current = held();
  if (current.lock && current.path == path) return true;
  std::unique_ptr<platform::FileLock> lock;
  if (platform::FileLock::tryLock(path, lock) == platform::FileLock::Outcome::HeldElsewhere) return false;
  current.lock = std::move(lock);
  current.path = path;
  return true;
}

void unlockDataFile() {
  held().lock.reset();
  held().path.clear();
}

}  // namespace catalog
