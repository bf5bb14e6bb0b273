// The file operations a save is made of, behind one seam, so tests can fail the Nth call
// (as a full disk or a lost device would) and check that nothing was lost. `host()` is
// the real POSIX file system; every call returns 0 or the errno it failed with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// An allocator whose new elements are left uninitialised, so that a buffer about to be
// filled by read() is not first cleared byte by byte.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <class U>
  UninitializedAllocator(const UninitializedAllocator<U>&) {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) ::new (static_cast<void*>(p)) U;
    else ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// The bytes of a whole file.
using FileBytes = std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>>;

class FileView;

// What a file's replacement takes over from it: its permission bits and its group.
struct FileAttributes {
  unsigned mode = 0;  // the permission bits, 07777 at most
  unsigned group = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Creates a new file for writing; fails with EEXIST when the name is taken.
  [[nodiscard]] virtual int createExclusive(const std::string& path, int& fd) = 0;
  // Writes all of `bytes`.
  [[nodiscard]] virtual int write(int fd, std::span<const std::uint8_t> bytes) = 0;
  // Gives an open file the mode of `attributes`, and their group where the owner may.
  [[nodiscard]] virtual int applyAttributes(int fd, const FileAttributes& attributes) = 0;
  // Flushes the file's data to the device.
  [[nodiscard]] virtual int sync(int fd) = 0;
  // Asks the system to start writing `length` bytes of the file from `offset` to the device
  // now, so that a later sync has only the rest to wait for. Only a hint: it neither fails
  // nor makes anything durable, and a file system may ignore it (these do by default).
  virtual void startWriteback(int fd, std::uint64_t offset, std::uint64_t length);
  [[nodiscard]] virtual int close(int fd) = 0;
  // Makes `to` a second name of `from`.
  [[nodiscard]] virtual int link(const std::string& from, const std::string& to) = 0;
  // Atomically replaces `to` by `from`.
  [[nodiscard]] virtual int rename(const std::string& from, const std::string& to) = 0;
  // Removes a name; used only for clean-up, so it is never failed on purpose.
  virtual int remove(const std::string& path) = 0;
  // Makes renames in a directory durable; best effort.
  virtual int syncDirectory(const std::string& directory) = 0;
  // The whole content of a regular file (or a symbolic link to one), or nothing when it
  // cannot be opened or read. Never waits: a FIFO, a device or a folder gives nothing at once.
  virtual std::optional<FileBytes> readAll(const std::string& path) = 0;
  // The whole content of a regular file as readAll gives it, or, for a large file on the
  // host, the file's own pages under a lease (LeasedView). What the view holds stays as it
  // was read whatever other programs do to the file later.
  virtual std::optional<FileView> viewAll(const std::string& path);
  // True when something is at `path` (symbolic links followed) that is no regular file:
  // a folder, a FIFO, a device or a socket.
  virtual bool isSpecialFile(const std::string& path) = 0;
  virtual bool exists(const std::string& path) = 0;
  // The attributes of the file `path` names itself (a symbolic link is not followed).
  virtual int attributesOf(const std::string& path, FileAttributes& attributes) = 0;
  // What the symbolic link `path` points to; EINVAL when `path` is no symbolic link.
  virtual int readLink(const std::string& path, std::string& target) = 0;

  // Keeps the file `path` names in being after its last name goes, so that taking that
  // name away is quick even for a large file; `release` lets it go, on the host without
  // waiting for its blocks to be freed. Returns a handle, or -1 where nothing is held (the
  // file is then freed at once when its last name goes). What is held is never seen in a
  // directory, and a crash frees it as the system starts again.
  virtual int hold(const std::string& path);
  virtual void release(int held);

  // The machine's own file system. It reaches every file through its directory, so a
  // name can be made in any directory that can be opened, however long its full path.
  static FileSystem& host();
};

// Opens `path` for reading without waiting for a writer, as readAll does: the descriptor,
// or -1 with errno set; a name that is no regular file fails with EINVAL (EISDIR for a folder).
int openRegularFile(const std::string& path);

// The directory part of a path ("." for a bare name).
std::string directoryOf(const std::string& path);
// The last component of a path.
std::string baseNameOf(const std::string& path);
// `name` made absolute against the current directory; spelling kept, "." and ".." parts kept.
std::string absolutePath(const std::string& name);

}  // namespace platform
