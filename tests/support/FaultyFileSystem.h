// A file system for tests that fails chosen calls: the Nth of the operations a save is
// made of (create, write, attributes, sync, close, link, rename), either once (a passing
// fault) or from then on (a device that is gone). Everything else goes to the host.
#pragma once

#include <cerrno>

#include "ForwardingFileSystem.h"

namespace testsupport {

enum class FaultMode { Transient, Persistent };

class FaultyFileSystem final : public ForwardingFileSystem {
 public:
  // Fails call number `failAt` (1-based) and, when persistent, every later one; 0 fails none.
  FaultyFileSystem(int failAt, FaultMode mode) : failAt_(failAt), mode_(mode) {}

  int calls() const { return calls_; }
  bool failed() const { return failed_; }

  int createExclusive(const std::string& path, int& fd) override {
    return fault() ? ENOSPC : ForwardingFileSystem::createExclusive(path, fd);
  }
  int write(int fd, std::span<const std::uint8_t> bytes) override {
    return fault() ? EIO : ForwardingFileSystem::write(fd, bytes);
  }
  int applyAttributes(int fd, const platform::FileAttributes& attributes) override {
    return fault() ? EPERM : ForwardingFileSystem::applyAttributes(fd, attributes);
  }
  int sync(int fd) override { return fault() ? EIO : ForwardingFileSystem::sync(fd); }
  int close(int fd) override {
    const int rc = ForwardingFileSystem::close(fd);  // the descriptor is released either way
    return fault() ? EIO : rc;
  }
  int link(const std::string& from, const std::string& to) override {
    return fault() ? EIO : ForwardingFileSystem::link(from, to);
  }
  int rename(const std::string& from, const std::string& to) override {
    return fault() ? EIO : ForwardingFileSystem::rename(from, to);
  }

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
