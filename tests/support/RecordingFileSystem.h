// A file system for tests that writes down, in order, every call that changes files
// ("create temp1", "sync temp1", "rename temp1 DATA.dat", "sync directory" ...), so a test
// can check the order of a save step by step. Names are given without their directory;
// the save's temporary names become temp1, temp2... in the order they first appear.
// It also knows how much of each file it made has reached the device: powerCut() drops
// every write not yet synced, as the machine losing its power would.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ForwardingFileSystem.h"

namespace testsupport {

class RecordingFileSystem final : public ForwardingFileSystem {
 public:
  std::vector<std::string> steps;

  int createExclusive(const std::string& path, int& fd) override {
    const int rc = ForwardingFileSystem::createExclusive(path, fd);
    std::lock_guard lock(mutex_);
    if (rc == 0) {
      open_[fd] = shown(path);
      paths_[fd] = path;
      made_[path] = {};
    }
    note("create " + shown(path));
    return rc;
  }
  int write(int fd, std::span<const std::uint8_t> bytes) override {
    const int rc = ForwardingFileSystem::write(fd, bytes);
    std::lock_guard lock(mutex_);
    note("write " + open_[fd]);
    if (rc == 0) made_[paths_[fd]].written += bytes.size();
    return rc;
  }
  int applyAttributes(int fd, const platform::FileAttributes& attributes) override {
    note("attributes " + open_[fd]);
    return ForwardingFileSystem::applyAttributes(fd, attributes);
  }
  int sync(int fd) override {
    std::unique_lock lock(mutex_);
    note("sync " + open_[fd]);
    // What is written before the sync starts is what it makes durable.
    const std::uint64_t written = made_[paths_[fd]].written;
    lock.unlock();
    const int rc = ForwardingFileSystem::sync(fd);
    lock.lock();
    if (rc == 0) made_[paths_[fd]].synced = written;
    return rc;
  }
  int close(int fd) override {
    std::lock_guard lock(mutex_);
    note("close " + open_[fd]);
    open_.erase(fd);
    paths_.erase(fd);
    return ForwardingFileSystem::close(fd);
  }
  int link(const std::string& from, const std::string& to) override {
    note("link " + shown(from) + " " + shown(to));
    return ForwardingFileSystem::link(from, to);
  }
  int rename(const std::string& from, const std::string& to) override {
    std::lock_guard lock(mutex_);
    note("rename " + shown(from) + " " + shown(to));
    const int rc = ForwardingFileSystem::rename(from, to);
    if (rc == 0 && made_.contains(from)) {
      made_[to] = made_[from];
      made_.erase(from);
      for (auto& [fd, path] : paths_)
        if (path == from) path = to;
    }
    return rc;
  }
  int remove(const std::string& path) override {
    std::lock_guard lock(mutex_);
    note("remove " + shown(path));
    made_.erase(path);
    return ForwardingFileSystem::remove(path);
  }
  int syncDirectory(const std::string& directory) override {
    std::lock_guard lock(mutex_);
    note("sync directory");
    return ForwardingFileSystem::syncDirectory(directory);
  }

  // The power goes: every file made here keeps only what a sync made durable (files are
  // written front to back, so that is a prefix); one never synced is gone.
  void powerCut() {
    std::lock_guard lock(mutex_);
    for (const auto& [path, file] : made_) {
      if (file.synced == 0) ::unlink(path.c_str());
      else if (::truncate(path.c_str(), static_cast<off_t>(file.synced)) != 0) steps.push_back("truncate failed");
    }
    made_.clear();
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
  struct Made {
    std::uint64_t written = 0;
    std::uint64_t synced = 0;
  };
  std::mutex mutex_;
  std::map<int, std::string> open_;
  std::map<int, std::string> paths_;
  std::map<std::string, Made> made_;
  std::map<std::string, std::string> temporaries_;
};

}  // namespace testsupport
