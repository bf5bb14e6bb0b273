// A file system for tests that writes down, in order, every call that changes files
// ("create temp1", "sync temp1", "rename temp1 DATA.dat", "sync directory" ...), so a test
// can check the order of a save step by step. Names are given without their directory;
// the save's temporary names become temp1, temp2... in the order they first appear.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ForwardingFileSystem.h"

namespace testsupport {

class RecordingFileSystem final : public ForwardingFileSystem {
 public:
  std::vector<std::string> steps;

  int createExclusive(const std::string& path, int& fd) override {
    const int rc = ForwardingFileSystem::createExclusive(path, fd);
    if (rc == 0) open_[fd] = shown(path);
    note("create " + shown(path));
    return rc;
  }
  int write(int fd, std::span<const std::uint8_t> bytes) override {
    note("write " + open_[fd]);
    return ForwardingFileSystem::write(fd, bytes);
  }
  int applyAttributes(int fd, const platform::FileAttributes& attributes) override {
    note("attributes " + open_[fd]);
    return ForwardingFileSystem::applyAttributes(fd, attributes);
  }
  int sync(int fd) override {
    note("sync " + open_[fd]);
    return ForwardingFileSystem::sync(fd);
  }
  int close(int fd) override {
    note("close " + open_[fd]);
    open_.erase(fd);
    return ForwardingFileSystem::close(fd);
  }
  int link(const std::string& from, const std::string& to) override {
    note("link " + shown(from) + " " + shown(to));
    return ForwardingFileSystem::link(from, to);
  }
  int rename(const std::string& from, const std::string& to) override {
    note("rename " + shown(from) + " " + shown(to));
    return ForwardingFileSystem::rename(from, to);
  }
  int remove(const std::string& path) override {
    note("remove " + shown(path));
    return ForwardingFileSystem::remove(path);
  }
  int syncDirectory(const std::string& directory) override {
    note("sync directory");
    return ForwardingFileSystem::syncDirectory(directory);
  }

 private:
  void note(std::string step) {
    // Consecutive writes to one file are one step: how a save cuts its bytes is its own affair.
    if (steps.empty() || steps.back() != step || !step.starts_with("write ")) steps.push_back(std::move(step));
  }
  std::string shown(const std::string& path) {
    const std::string name = platform::baseNameOf(path);
    if (!name.starts_with(".tvx-")) return name;
    auto [it, added] = temporaries_.try_emplace(name, "temp" + std::to_string(temporaries_.size() + 1));
    return it->second;
  }
  std::map<int, std::string> open_;
  std::map<std::string, std::string> temporaries_;
};

}  // namespace testsupport
