// A file system for tests that passes every call to the host's; test file systems derive
// from it and override the calls they fail or watch.
#pragma once

#include "platform/base/FileSystem.h"

namespace testsupport {

// Hands every call to host() with its arguments and result unchanged, and keeps no state of its
// own. A derived class overrides a call to watch it or make it fail, and reaches the real file
// system through the ForwardingFileSystem version of the same method. A call it does not override
// still acts on real files.
class ForwardingFileSystem : public platform::FileSystem {
 public:
  // The descriptor comes back through `fd`, so an override that fails without calling this one
  // leaves the caller's variable untouched.
  int createExclusive(const std::string& path, int& fd) override { return host().createExclusive(path, fd); }
  int write(int fd, std::span<const std::uint8_t> bytes) override { return host().write(fd, bytes); }
  int applyAttributes(int fd, const platform::FileAttributes& attributes) override {
    return host().applyAttributes(fd, attributes);
  }
  int sync(int fd) override { return host().sync(fd); }
  int close(int fd) override { return host().close(fd); }
  int link(const std::string& from, const std::string& to) override { return host().link(from, to); }
  int rename(const std::string& from, const std::string& to) override { return host().rename(from, to); }
  int remove(const std::string& path) override { return host().remove(path); }
  int syncDirectory(const std::string& directory) override { return host().syncDirectory(directory); }
  std::optional<platform::FileBytes> readAll(const std::string& path) override { return host().readAll(path); }
  bool isSpecialFile(const std::string& path) override { return host().isSpecialFile(path); }
  bool exists(const std::string& path) override { return host().exists(path); }
  int attributesOf(const std::string& path, platform::FileAttributes& attributes) override {
    return host().attributesOf(path, attributes);
  }
  int readLink(const std::string& path, std::string& target) override { return host().readLink(path, target); }
};

}  // namespace testsupport
