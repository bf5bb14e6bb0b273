#include "catalog/data/DataFileLock.h"

#include <memory>

#include "platform/base/FileLock.h"

namespace catalog {
namespace {

struct Held {
  std::string path;
  std::unique_ptr<platform::FileLock> lock;
  bool toldUnlocked = false;
};

Held& held() {
  static Held lock;
  return lock;
}

}  // namespace

bool lockDataFile(const std::string& path, platform::NoticeSink& notices) {
  Held& current = held();
  if (current.lock && current.path == path) return true;
  std::unique_ptr<platform::FileLock> lock;
  const platform::FileLock::Outcome outcome = platform::FileLock::tryLock(path, lock);
  if (outcome == platform::FileLock::Outcome::HeldElsewhere) return false;
  if (outcome == platform::FileLock::Outcome::Unavailable && !current.toldUnlocked) {
    current.toldUnlocked = true;
    notices.notify(unlockedNotice());
  }
  current.lock = std::move(lock);
  current.path = path;
  return true;
}

void unlockDataFile() {
  held().lock.reset();
  held().path.clear();
}

bool holdsDataFileLock(const std::string& path) {
  const Held& current = held();
  return current.lock && current.path == path;
}

platform::Notice unlockedNotice() {
  return {"Another copy of tomevox could change this catalogue at the same time: no lock can be had on it in "
          "its folder, so nothing keeps a second copy off it.\rOpen it in one copy only, or one copy's changes "
          "will be lost.",
          "WARNING", platform::NoticeIcon::Exclamation, platform::NoticeOwner::None};
}

}  // namespace catalog
