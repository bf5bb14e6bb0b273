#include "platform/base/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

#include "platform/base/BackgroundCloser.h"
#include "platform/base/FileView.h"
#include "platform/base/ParallelParts.h"

namespace platform {

namespace {

int errnoOr0(int rc) { return rc == 0 ? 0 : errno; }

// Reads [offset, offset + size) of `fd` into `into`; how many bytes came before the end of
// the file, a failure or a signal stopped it.
std::size_t readRange(int fd, std::uint8_t* into, std::size_t size, std::size_t offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, into + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// Reads the first `size` bytes of a file into `into`, a large file in parts at the same
// time: most of the time such a read takes goes on the page faults of the fresh buffer it
// fills, and those the processors take in parallel. Returns how many bytes from the start
// arrived without a gap; the caller reads on from there (a file that shrank or failed on
// the way is read on, or fails, as a plain read would).
std::size_t readInParts(int fd, std::uint8_t* into, std::size_t size) {
  constexpr std::size_t kMinimumPart = std::size_t{8} << 20;
  const std::size_t parts = partsFor(size, kMinimumPart);
  const std::size_t partSize = (size / parts + 4095) & ~std::size_t{4095};
  std::vector<std::size_t> arrived(parts);
  runParts(parts, [&](std::size_t part) {
    const std::size_t begin = std::min(size, part * partSize);
    const std::size_t length = std::min(size - begin, partSize);
    arrived[part] = readRange(fd, into + begin, length, begin);
  });
  std::size_t whole = 0;
  for (std::size_t part = 0; part < parts; ++part) {
    const std::size_t length = std::min(size - whole, partSize);
    whole += arrived[part];
    if (arrived[part] < length) break;
  }
  return whole;
}

// The whole content of the open regular file `fd`, `size` bytes long when it was opened,
// or nothing when reading fails. Sized from the file so that it is read in one pass with
// one allocation; the extra byte notices a file that grows while it is read.
std::optional<FileBytes> readOpenFile(int fd, std::size_t size) {
  FileBytes bytes(size + 1);
  std::size_t used = readInParts(fd, bytes.data(), size);
  for (;;) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t n = ::pread(fd, bytes.data() + used, bytes.size() - used, static_cast<off_t>(used));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  bytes.resize(used);
  return bytes;
}

// A path split into its directory, opened, and its last component. Calls made relative to
// the directory reach names whose full path is longer than the system's limit.
class Anchored {
 public:
  explicit Anchored(const std::string& path)
      : dir_(::open(directoryOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
        error_(dir_ < 0 ? errno : 0),
        name_(baseNameOf(path)) {}
  ~Anchored() {
    if (dir_ >= 0) ::close(dir_);
  }
  Anchored(const Anchored&) = delete;
  Anchored& operator=(const Anchored&) = delete;

  // 0 when the directory could be opened, else its errno.
  int error() const { return error_; }
  int dir() const { return dir_; }
  const char* name() const { return name_.c_str(); }

 private:
  int dir_;
  int error_;
  std::string name_;
};

class HostFileSystem final : public FileSystem {
 public:
  int createExclusive(const std::string& path, int& fd) override {
    fd = -1;
    const Anchored at(path);
    if (at.error()) return at.error();
    fd = ::openat(at.dir(), at.name(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd >= 0 ? 0 : errno;
  }
  int write(int fd, std::span<const std::uint8_t> bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return 0;
  }
  int applyAttributes(int fd, const FileAttributes& attributes) override {
    // Only the owner's own groups are allowed; elsewhere the file keeps the creator's.
    [[maybe_unused]] const int regrouped = ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(attributes.group));
    // After the group, which may clear set-id bits.
    return errnoOr0(::fchmod(fd, static_cast<mode_t>(attributes.mode & 07777)));
  }
  int sync(int fd) override { return errnoOr0(::fdatasync(fd)); }
  void startWriteback(int fd, std::uint64_t offset, std::uint64_t length) override {
    // Errors are left to the sync, which reports any the writeback meets.
    (void)::sync_file_range(fd, static_cast<off64_t>(offset), static_cast<off64_t>(length), SYNC_FILE_RANGE_WRITE);
  }
  int close(int fd) override { return errnoOr0(::close(fd)); }
  int link(const std::string& from, const std::string& to) override {
    const Anchored a(from);
    const Anchored b(to);
    if (a.error() || b.error()) return a.error() ? a.error() : b.error();
    return errnoOr0(::linkat(a.dir(), a.name(), b.dir(), b.name(), 0));
  }
  int rename(const std::string& from, const std::string& to) override {
    const Anchored a(from);
    const Anchored b(to);
    if (a.error() || b.error()) return a.error() ? a.error() : b.error();
    return errnoOr0(::renameat(a.dir(), a.name(), b.dir(), b.name()));
  }
  int remove(const std::string& path) override {
    const Anchored at(path);
    return at.error() ? at.error() : errnoOr0(::unlinkat(at.dir(), at.name(), 0));
  }
  int syncDirectory(const std::string& directory) override {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int rc = errnoOr0(::fsync(fd));
    ::close(fd);
    return rc;
  }
  std::optional<FileBytes> readAll(const std::string& path) override {
    const int fd = openRegularFile(path);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<FileBytes> bytes;
    if (::fstat(fd, &st) == 0) bytes = readOpenFile(fd, static_cast<std::size_t>(st.st_size));
    ::close(fd);
    return bytes;
  }
  std::optional<FileView> viewAll(const std::string& path) override {
    // Below this size reading the file is as quick as seeing it in place.
    constexpr std::size_t kLeaseFrom = std::size_t{1} << 20;
    const int fd = openRegularFile(path);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      ::close(fd);
      return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size >= kLeaseFrom) {
      if (auto leased = LeasedView::of(fd, size)) return FileView(std::move(leased));
    }
    std::optional<FileBytes> bytes = readOpenFile(fd, size);
    ::close(fd);
    if (!bytes) return std::nullopt;
    return FileView(std::move(*bytes));
  }
  bool isSpecialFile(const std::string& path) override {
    const Anchored at(path);
    struct stat st {};
    return !at.error() && ::fstatat(at.dir(), at.name(), &st, 0) == 0 && !S_ISREG(st.st_mode);
  }
  bool exists(const std::string& path) override {
    struct stat st {};
    return lstatAt(path, st) == 0;
  }
  int attributesOf(const std::string& path, FileAttributes& attributes) override {
    struct stat st {};
    const int rc = lstatAt(path, st);
    if (rc == 0) attributes = {static_cast<unsigned>(st.st_mode & 07777), static_cast<unsigned>(st.st_gid)};
    return rc;
  }
  int hold(const std::string& path) override {
    const Anchored at(path);
    return at.error() ? -1 : ::openat(at.dir(), at.name(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  }
  void release(int held) override {
    if (held >= 0) closer_.close(held);
  }
  int readLink(const std::string& path, std::string& target) override {
    const Anchored at(path);
    if (at.error()) return at.error();
    for (std::size_t size = 256;; size *= 2) {
      std::string buffer(size, '\0');
      const ssize_t n = ::readlinkat(at.dir(), at.name(), buffer.data(), size);
      if (n < 0) return errno;
      if (static_cast<std::size_t>(n) < size) {
        buffer.resize(static_cast<std::size_t>(n));
        target = std::move(buffer);
        return 0;
      }
    }
  }

 private:
  BackgroundCloser closer_;

  static int lstatAt(const std::string& path, struct stat& st) {
    const Anchored at(path);
    if (at.error()) return at.error();
    return errnoOr0(::fstatat(at.dir(), at.name(), &st, AT_SYMLINK_NOFOLLOW));
  }
};

}  // namespace

std::optional<FileView> FileSystem::viewAll(const std::string& path) {
  std::optional<FileBytes> bytes = readAll(path);
  if (!bytes) return std::nullopt;
  return FileView(std::move(*bytes));
}

void FileSystem::startWriteback(int, std::uint64_t, std::uint64_t) {}
int FileSystem::hold(const std::string&) { return -1; }
void FileSystem::release(int) {}

int openRegularFile(const std::string& path) {
  int fd = -1;
  {
    const Anchored at(path);
    if (at.error()) {
      errno = at.error();
      return -1;
    }
    // Without O_NONBLOCK a FIFO with no writer would hold the program in open().
    fd = ::openat(at.dir(), at.name(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  }
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    errno = error;
    return -1;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

FileSystem& FileSystem::host() {
  static HostFileSystem fs;
  return fs;
}

std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string absolutePath(const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  char cwd[PATH_MAX];
  if (!::getcwd(cwd, sizeof cwd)) return name;
  std::string dir = cwd;
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir + name;
}

}  // namespace platform
