#include "platform/base/SafeSave.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <string_view>

namespace platform {
namespace {

// Temporary names are short and the same for every file, so a save works in a directory
// whose path leaves little room: ".tvx-<pid>-<counter>".
constexpr std::string_view kTemporaryPrefix = ".tvx-";

std::string inDirectory(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

std::string temporaryNameIn(const std::string& dir) {
  static unsigned counter = 0;
  return inDirectory(dir, std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

// The process that made a temporary file of that name, or 0 when it is no such name.
long makerOf(std::string_view name) {
  if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return 0;
  name.remove_prefix(kTemporaryPrefix.size());
  long pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (error != std::errc() || end == name.data() + name.size() || *end != '-') return 0;
  return pid;
}

// Writes into an open file and, every few megabytes, lets the device start on what is
// written, so that the sync which ends a large save waits only for its tail.
class FileSink final : public ByteSink {
 public:
  static constexpr std::uint64_t kWritebackStep = 4 << 20;

  FileSink(FileSystem& fs, int fd) : fs_(fs), fd_(fd) {}
  bool write(std::span<const std::uint8_t> bytes) override {
    if (fs_.write(fd_, bytes) != 0) return false;
    written_ += bytes.size();
    if (written_ - handedOn_ >= kWritebackStep) {
      fs_.startWriteback(fd_, handedOn_, written_ - handedOn_);
      handedOn_ = written_;
    }
    return true;
  }

 private:
  FileSystem& fs_;
  int fd_;
  std::uint64_t written_ = 0;
  std::uint64_t handedOn_ = 0;  // how much of the file the device was asked to start on
};

// Creates `temp`, fills it and gives it `attributes` when there are any; false (with
// `temp` removed) on any failure.
bool writeTemporary(const std::string& temp, const std::function<bool(ByteSink&)>& produce,
                    const FileAttributes* attributes, FileSystem& fs) {
  int fd = -1;
  if (fs.createExclusive(temp, fd) != 0) return false;
  FileSink sink(fs, fd);
  bool ok = produce(sink);
  ok = ok && (!attributes || fs.applyAttributes(fd, *attributes) == 0);
  ok = ok && fs.sync(fd) == 0;
  ok = (fs.close(fd) == 0) && ok;
  if (!ok) fs.remove(temp);
  return ok;
}

// Makes `to` a second name of `from`, or a copy of it on file systems without hard links.
bool linkOrCopy(const std::string& from, const std::string& to, FileSystem& fs) {
  const int rc = fs.link(from, to);
  if (rc == 0) return true;
  if (rc != EPERM && rc != EXDEV && rc != ENOTSUP && rc != EMLINK && rc != ENOSYS) return false;
  auto bytes = fs.readAll(from);
  if (!bytes) return false;
  FileAttributes attributes;
  const bool known = fs.attributesOf(from, attributes) == 0;
  return writeTemporary(to, [&](ByteSink& sink) { return sink.write(*bytes); }, known ? &attributes : nullptr, fs);
}

}  // namespace

// A file is stale when the process that made it is gone, or when it carries this process's
// own id: saves never overlap within a process, so none of its own can be in progress (a
// program started again in a fresh sandbox gets the same id).
void removeStaleTemporaries(const std::string& dir, FileSystem& fs) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const long pid = makerOf(entry.path().filename().native());
    if (pid <= 0) continue;
    const bool gone = ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
    if (pid == ::getpid() || gone) fs.remove(inDirectory(dir, entry.path().filename().native()));
  }
}

std::string backupNameOf(const std::string& path) {
  const std::string dir = path.substr(0, path.size() - baseNameOf(path).size());
  std::string name = baseNameOf(path);
  const auto dot = name.find('.');
  if (dot == std::string::npos) return dir + name + "$$$";
  return dir + name.substr(0, dot + 1) + "$$$";
}

std::string savedFileOf(const std::string& path, FileSystem& fs) {
  constexpr int kMostLinks = 40;  // as many as the system itself follows
  std::string file = path;
  std::string target;
  for (int hop = 0; hop < kMostLinks && fs.readLink(file, target) == 0; ++hop)
    file = target.starts_with('/') ? target : inDirectory(directoryOf(file), target);
  return file;
}

SaveResult replaceFile(const std::string& path, Backup backup, const std::function<bool(ByteSink&)>& produce,
                       FileSystem& fs) {
  const std::string file = savedFileOf(path, fs);
  std::string loop;
  if (fs.readLink(file, loop) == 0) return SaveResult::Failed;  // links that lead round in a circle
  const std::string dir = directoryOf(file);
  removeStaleTemporaries(dir, fs);

  FileAttributes attributes;
  const bool exists = fs.attributesOf(file, attributes) == 0;
  const std::string temp = temporaryNameIn(dir);
  if (!writeTemporary(temp, produce, exists ? &attributes : nullptr, fs)) return SaveResult::Failed;

  // The current file gets a second name before it is replaced, and that name becomes the
  // backup only once the new file is in place: until then the old backup is untouched,
  // and a failure leaves nothing to undo.
  const std::string backupName = backupNameOf(file);
  // A FIFO or device in the file's place holds no content to keep.
  const bool wantBackup = exists && !fs.isSpecialFile(file) &&
                          (backup == Backup::Keep || (backup == Backup::KeepExisting && !fs.exists(backupName)));
  std::string previous;
  bool backupMade = true;
  if (wantBackup) {
    previous = temporaryNameIn(dir);
    if (!linkOrCopy(file, previous, fs)) {
      fs.remove(previous);
      previous.clear();
      backupMade = false;
    }
  }

  if (fs.rename(temp, file) != 0) {
    fs.remove(temp);
    if (!previous.empty()) fs.remove(previous);
    return SaveResult::Failed;
  }
  // The older backup is held while its name goes to the newer one, and let go only once
  // the renames are durable: freeing a large file's blocks is slow, and the save need not
  // wait for it.
  const int olderBackup = previous.empty() ? -1 : fs.hold(backupName);
  if (!previous.empty() && fs.rename(previous, backupName) != 0) {
    fs.remove(previous);
    backupMade = false;
  }
  fs.syncDirectory(dir);
  fs.release(olderBackup);
  return backupMade ? SaveResult::Saved : SaveResult::SavedWithoutBackup;
}

std::string keepAside(const std::string& path, FileSystem& fs) {
  const std::string file = savedFileOf(path, fs);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = file + ".unread-" + stamp;
  for (int n = 1; n < 1000; ++n) {
    const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
    if (fs.exists(name)) continue;
    if (linkOrCopy(file, name, fs)) {
      fs.syncDirectory(directoryOf(file));
      return name;
    }
    return {};
  }
  return {};
}

}  // namespace platform
