// The directory and volume operations of the installer behind one seam (file contents go
// through platform::FileSystem): free space, making directories, entering them, listing
// them without following symbolic links. `host()` is the real machine; tests replace single
// operations to simulate full or unreadable drives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace installer {

struct DirectoryEntry {
  enum class Kind { Directory, RegularFile, Other };  // a symbolic link is Other
  std::string name;
  Kind kind = Kind::Other;
};

class Disk {
 public:
  virtual ~Disk() = default;

  // Bytes this user may still write on the file system holding `folder`; -1 when unknown.
  virtual std::int64_t freeSpace(const std::string& folder) = 0;
  // The size of the blocks that file system gives files (every file takes whole blocks);
  // 1 when unknown.
  virtual std::int64_t blockSize(const std::string& folder) = 0;
  // Creates one directory: 0, or the errno of the failure (EEXIST when it is there already).
  [[nodiscard]] virtual int makeDirectory(const std::string& path) = 0;
  // True when `path` is a directory this user may enter.
  virtual bool canEnter(const std::string& path) = 0;
  // 0 when `path` is a directory this user may enter and create files in, else why not
  // (ENOENT, ENOTDIR, EACCES, EROFS...).
  virtual int writeError(const std::string& path) = 0;
  // The entries of a directory except "." and "..", sorted by name; nothing when it cannot be read.
  virtual std::optional<std::vector<DirectoryEntry>> list(const std::string& path) = 0;
  // Lets everyone the umask allows run the file.
  [[nodiscard]] virtual bool makeExecutable(const std::string& path) = 0;

  // The machine's own disks.
  static Disk& host();
};

}  // namespace installer
