// The data file this copy of the program has open is locked (platform/base/FileLock.h), so
// that no second copy — of this user or another, in this session or another, on this
// machine or another sharing the folder — works on it at the same time and drops the
// other's edits with its save.
#pragma once

#include <string>

#include "platform/base/Notice.h"

namespace catalog {

// Locks data file `path` for this copy and lets go of the one locked before; false, and
// the previous lock kept, when another copy holds it. Where no lock can be had at all, the
// program goes on without one, and says so the first time.
[[nodiscard]] bool lockDataFile(const std::string& path, platform::NoticeSink& notices);

// Lets go of the lock this copy holds, as the end of the process would.
void unlockDataFile();

// True when this copy holds the lock of data file `path`.
bool holdsDataFileLock(const std::string& path);

// What the user is told when no lock can be had on a data file.
platform::Notice unlockedNotice();

}  // namespace catalog
