// Replacing a file without ever losing it: the new content goes to a temporary file beside
// the old one, is flushed to the device, and only then takes the old one's place by an
// atomic rename; the previous content can be kept as a backup with no moment at which
// neither file exists. A failure at any step leaves the files as they were.
#pragma once

#include <functional>
#include <string>

#include "platform/base/ByteWriter.h"
#include "platform/base/FileSystem.h"

namespace platform {

enum class Backup { Keep, None };

// Writes what `produce` gives into `path`. With Backup::Keep the previous file becomes
// `backupNameOf(path)`. False when anything failed (also when `produce` returns false);
// then `path` and its backup are untouched and no temporary file is left.
[[nodiscard]] bool replaceFile(const std::string& path, Backup backup,
                               const std::function<bool(ByteSink&)>& produce,
                               FileSystem& fs = FileSystem::host());

// The backup name of a file: its last component cut at its first dot, with "$$$" in place
// of what followed ("DATA.dat" -> "DATA.$$$", "my.books.dat" -> "my.$$$"); "$$$" is
// appended to a name without a dot. Always in the file's own directory.
std::string backupNameOf(const std::string& path);

// Keeps the bytes of a file that could not be read under a new name beside it that no
// save ever uses ("DATA.dat.unread-20261222-101500", with "-2", "-3"... when taken) and
// returns that name; empty when it could not be done. The file itself stays where it is.
std::string keepAside(const std::string& path, FileSystem& fs = FileSystem::host());

}  // namespace platform
