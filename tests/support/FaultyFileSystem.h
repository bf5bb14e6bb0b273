// A file system for tests that fails chosen calls: the Nth of the operations a save is
// made of (create, write, sync, close, link, rename), either once (a passing fault) or
// from then on (a device that is gone). Everything else goes to the host file system.
#pragma once

#include <cerrno>

#include "platform/base/FileSystem.h"

namespace testsupport {

enum class FaultMode { Transient, Persistent };

class FaultyFileSystem final : public platform::FileSystem {
 public:
  // Fails call number `failAt` (1-based) and, when persistent, every later one; 0 fails none.
  FaultyFileSystem(int failAt, FaultMode mode) : failAt_(failAt), mode_(mode) {}

  int calls() const { return calls_; }
  bool failed() const { return failed_; }

  int createExclusive(const std::string& path, int& fd) override {
    if (fault()) return ENOSPC;
    return host().createExclusive(path, fd);
  }
  int write(int fd, std::span<const std::uint8_t> bytes) override {
    if (fault()) return EIO;
    return host().write(fd, bytes);
  }
  int sync(int fd) override { return fault() ? EIO : host().sync(fd); }
  int close(int fd) override {
    const int rc = host().close(fd);  // the descriptor is released either way
    return fault() ? EIO : rc;
  }
  int link(const std::string& from, const std::string& to) override {
    return fault() ? EIO : host().link(from, to);
  }
  int rename(const std::string& from, const std::string& to) override {
    return fault() ? EIO : host().rename(from, to);
  }
  int remove(const std::string& path) override { return host().remove(path); }
  int syncDirectory(const std::string& directory) override { return host().syncDirectory(directory); }
  std::optional<platform::FileBytes> readAll(const std::string& path) override { return host().readAll(path); }
  bool exists(const std::string& path) override { return host().exists(path); }

 private:
  bool fault() {
    ++calls_;
    const bool hit = failAt_ > 0 && (calls_ == failAt_ || (mode_ == FaultMode::Persistent && calls_ > failAt_));
    failed_ = failed_ || hit;
    return hit;
  }
  int failAt_;
  FaultMode mode_;
  int calls_ = 0;
  bool failed_ = false;
};

}  // namespace testsupport
