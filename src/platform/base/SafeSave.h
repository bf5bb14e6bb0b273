// Replacing a file without ever losing it: the new content goes to a temporary file beside
// the old one, is flushed to the device, and only then takes the old one's place by an
// atomic rename; the previous content can be kept as a backup with no moment at which
// neither file exists. A failure at any step before that rename leaves the files as they were.
#pragma once

#include <functional>
#include <string>

#include "platform/base/ByteWriter.h"
#include "platform/base/FileSystem.h"

namespace platform {

enum class Backup {
  Keep,          // the previous file becomes the backup
  KeepExisting,  // a backup already there is left alone; one is made only where there is none
  None,
};

enum class SaveResult {
  Saved,
  SavedWithoutBackup,  // the file was replaced, but the backup asked for could not be made
  Failed,              // nothing changed
};

// Writes what `produce` gives into `path`. A symbolic link stays and the file it points to
// is replaced, in that file's own directory; the new file keeps the old one's mode and,
// where allowed, its group. With a backup the previous file becomes `backupNameOf` the
// replaced file. On Failed (also when `produce` returns false) the file and its backup
// are untouched; no temporary file is left either way.
[[nodiscard]] SaveResult replaceFile(const std::string& path, Backup backup,
                                     const std::function<bool(ByteSink&)>& produce,
                                     FileSystem& fs = FileSystem::host());

// Removes what saves killed on their way left in `directory` (".tvx-<pid>-<n>" files whose
// process is gone); every save does this in the directory it writes into.
void removeStaleTemporaries(const std::string& directory, FileSystem& fs = FileSystem::host());

// The backup name of a file: its last component cut at its first dot, with "$$$" in place
// of what followed ("DATA.dat" -> "DATA.$$$", "my.books.dat" -> "my.$$$"); "$$$" is
// appended to a name without a dot. Always in the file's own directory.
std::string backupNameOf(const std::string& path);

// The file a save of `path` replaces: `path` itself, or where its chain of symbolic links
// ends (a link may point to a file that does not exist yet).
std::string savedFileOf(const std::string& path, FileSystem& fs = FileSystem::host());

// Keeps the bytes of a file that could not be read under a new name beside it that no
// save ever uses ("DATA.dat.unread-20261222-101500", with "-2", "-3"... when taken) and
// returns that name; empty when it could not be done. The file itself stays where it is.
std::string keepAside(const std::string& path, FileSystem& fs = FileSystem::host());

}  // namespace platform
