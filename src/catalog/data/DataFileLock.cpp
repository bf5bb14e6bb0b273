/*
 * Keeps at most one data file locked, remembering its path so that asking again for the same file
 * succeeds without a second attempt. Missing lock support counts as success, with one notice per
 * object.
 */
#include "catalog/data/DataFileLock.h"

namespace catalog {

DataFileLock::DataFileLock() = default;

DataFileLock::~DataFileLock() = default;

bool DataFileLock::lock(const std::string& path, platform::NoticeSink& notices) {
  if (holds(path)) return true;
  std::unique_ptr<platform::FileLock> lock;
  const platform::FileLock::Outcome outcome = platform::FileLock::tryLock(path, lock);
  if (outcome == platform::FileLock::Outcome::HeldElsewhere) return false;
  if (outcome == platform::FileLock::Outcome::Unavailable && !toldUnlocked_) {
    toldUnlocked_ = true;
    notices.notify(unlockedNotice());
  }
  // The earlier lock is replaced only after the HeldElsewhere return, so a refused file leaves
  // both lock_ and path_ as they were.
  lock_ = std::move(lock);
  path_ = path;
  return true;
}

void DataFileLock::unlock() {
  lock_.reset();
  path_.clear();
}

platform::Notice unlockedNotice() {
  return {"Another copy of tomevox could change this catalogue at the same time: no lock can be had on it in "
          "its folder, so nothing keeps a second copy off it.\rOpen it in one copy only, or one copy's changes "
          "will be lost.",
          "WARNING", platform::NoticeIcon::Exclamation, platform::NoticeOwner::None};
}

}  // namespace catalog
