/*
 * Reads an import file through a POSIX descriptor. openTextFile opens the file and takes its size
 * once, and the source it returns owns the descriptor from then on and closes it when destroyed.
 */
#include "catalog/textio/TextSource.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/FileSystem.h"

namespace catalog {
namespace {

class FileTextSource final : public TextSource {
 public:
  FileTextSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  ~FileTextSource() override { ::close(fd_); }
  // A copy would close the same descriptor a second time.
  FileTextSource(const FileTextSource&) = delete;
  FileTextSource& operator=(const FileTextSource&) = delete;

  std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
      if (n >= 0) return static_cast<std::size_t>(n);
      // A signal that arrives before any byte was read is no read error, so the call is repeated.
      if (errno != EINTR) return std::nullopt;
    }
  }
  bool rewind() override { return ::lseek(fd_, 0, SEEK_SET) == 0; }
  std::uint64_t size() const override { return size_; }

 private:
  int fd_;
  std::uint64_t size_;
};

}  // namespace

std::unique_ptr<TextSource> openTextFile(const std::string& path) {
  const int fd = platform::openRegularFile(path);
  if (fd < 0) return nullptr;
  struct stat info {};
  // No source owns the descriptor yet, so this path closes it itself.
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FileTextSource>(fd, static_cast<std::uint64_t>(info.st_size));
}

}  // namespace catalog
