// A file system that reads through another and refuses every change, so code that may
// write (keeping a damaged file aside, saving) can run where nothing may be written: every
// create, link and rename fails with EROFS and the files stay exactly as they were.
#pragma once

#include "platform/base/FileSystem.h"
#include "platform/base/FileView.h"

namespace platform {

class ReadOnlyFileSystem final : public FileSystem {
 public:
  explicit ReadOnlyFileSystem(FileSystem& reads = FileSystem::host()) : reads_(reads) {}

  int createExclusive(const std::string& path, int& fd) override;
  int write(int fd, std::span<const std::uint8_t> bytes) override;
  int applyAttributes(int fd, const FileAttributes& attributes) override;
  int sync(int fd) override;
  int close(int fd) override;
  int link(const std::string& from, const std::string& to) override;
  int rename(const std::string& from, const std::string& to) override;
  int remove(const std::string& path) override;
  int syncDirectory(const std::string& directory) override;
  std::optional<FileBytes> readAll(const std::string& path) override { return reads_.readAll(path); }
  std::optional<FileView> viewAll(const std::string& path) override { return reads_.viewAll(path); }
  bool isSpecialFile(const std::string& path) override { return reads_.isSpecialFile(path); }
  bool exists(const std::string& path) override { return reads_.exists(path); }
  int attributesOf(const std::string& path, FileAttributes& attributes) override {
    return reads_.attributesOf(path, attributes);
  }
  int readLink(const std::string& path, std::string& target) override { return reads_.readLink(path, target); }

 private:
  FileSystem& reads_;
};

}  // namespace platform
