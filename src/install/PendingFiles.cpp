#include "install/PendingFiles.h"

#include <cerrno>

#include "platform/base/SafeSave.h"

namespace installer {
namespace {

// A second name for the file a new one replaces, under which it can come back.
std::string asideNameOf(const std::string& target) {
  return platform::directoryOf(target) + "/." + platform::baseNameOf(target) + ".replaced";
}

// Gives `target` the second name `aside` while it stays where it is; a copy where the file
// system has no hard links. Returns the errno of the failure, 0 when done.
int keepAside(const std::string& target, const std::string& aside, platform::FileSystem& files) {
  files.remove(aside);
  if (files.link(target, aside) == 0) return 0;
  const auto bytes = files.readAll(target);
  if (!bytes) return EIO;
  int error = 0;
  const auto copied = platform::replaceFile(
      aside, platform::Backup::None,
      [&](platform::ByteSink& sink) {
        if (sink.write(*bytes)) return true;
        error = ENOSPC;
        return false;
      },
      files);
  return copied == platform::SaveResult::Saved ? 0 : (error ? error : EIO);
}

FileCopy failureAt(const PendingFile& file, int error) {
  FileCopy copy;
  copy.failure = failureOf(error);
  copy.error = error;
  copy.listedName = platform::baseNameOf(file.target);
  copy.target = file.dosTarget;
  return copy;
}

}  // namespace

std::string stagedNameOf(const std::string& target) {
  return platform::directoryOf(target) + "/." + platform::baseNameOf(target) + ".installing";
}

FileCopy PendingFiles::placeAll(platform::FileSystem& files) {
  // Every file that is replaced keeps a second name first, so that it can come back.
  std::vector<bool> hadOld(files_.size(), false);
  auto undo = [&](std::size_t placed) {
    for (std::size_t i = 0; i < placed; ++i) {
      if (hadOld[i])
        (void)files.rename(asideNameOf(files_[i].target), files_[i].target);
      else
        files.remove(files_[i].target);
    }
    for (std::size_t i = placed; i < files_.size(); ++i)
      if (hadOld[i]) files.remove(asideNameOf(files_[i].target));
    discard(files);
  };
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (!files.exists(files_[i].target)) continue;
    if (const int error = keepAside(files_[i].target, asideNameOf(files_[i].target), files); error != 0) {
      undo(0);
      return failureAt(files_[i], error);
    }
    hadOld[i] = true;
  }
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (const int error = files.rename(files_[i].staged, files_[i].target); error != 0) {
      const FileCopy failure = failureAt(files_[i], error);
      undo(i);
      return failure;
    }
  }
  // Placed: what was replaced goes, except the old program an upgrade keeps as its backup.
  for (std::size_t i = 0; i < files_.size(); ++i) {
    if (!hadOld[i]) continue;
    const std::string aside = asideNameOf(files_[i].target);
    const std::string backup = platform::directoryOf(files_[i].target) + "/" + files_[i].backupName;
    if (files_[i].backupName.empty() || files.rename(aside, backup) != 0) files.remove(aside);
  }
  for (const auto& file : files_) files.syncDirectory(platform::directoryOf(file.target));
  files_.clear();
  FileCopy placed;
  placed.result = CopyResult::Copied;
  return placed;
}

void PendingFiles::discard(platform::FileSystem& files) {
  for (const auto& file : files_) files.remove(file.staged);
  files_.clear();
}

}  // namespace installer
