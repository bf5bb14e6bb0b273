#include "platform/base/ReadOnlyFileSystem.h"

#include <cerrno>

namespace platform {

// No descriptor is ever handed out, so the calls on one have nothing to act on.
int ReadOnlyFileSystem::createExclusive(const std::string&, int& fd) {
  fd = -1;
  return EROFS;
}
int ReadOnlyFileSystem::write(int, std::span<const std::uint8_t>) { return EROFS; }
int ReadOnlyFileSystem::applyAttributes(int, const FileAttributes&) { return EROFS; }
int ReadOnlyFileSystem::sync(int) { return EROFS; }
int ReadOnlyFileSystem::close(int) { return EBADF; }
int ReadOnlyFileSystem::link(const std::string&, const std::string&) { return EROFS; }
int ReadOnlyFileSystem::rename(const std::string&, const std::string&) { return EROFS; }
int ReadOnlyFileSystem::remove(const std::string&) { return EROFS; }
int ReadOnlyFileSystem::syncDirectory(const std::string&) { return EROFS; }

}  // namespace platform
