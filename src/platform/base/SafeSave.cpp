#include "platform/base/SafeSave.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

namespace platform {
namespace {

// Names a save uses for a moment: hidden, unique to this process and call.
std::string temporaryNameFor(const std::string& path, const char* role) {
  static unsigned counter = 0;
  const std::string dir = directoryOf(path);
  return (dir == "." && path.find('/') == std::string::npos ? std::string() : dir + "/") + "." +
         baseNameOf(path) + "." + role + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// A save that was killed leaves its temporary files behind; they are removed by the next
// save of the same file once the process that made them is gone.
void removeStaleTemporaries(const std::string& path, FileSystem& fs) {
  const std::string dir = directoryOf(path);
  const std::string prefixes[] = {"." + baseNameOf(path) + ".", "." + baseNameOf(backupNameOf(path)) + "."};
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    for (const std::string& prefix : prefixes) {
      if (name.rfind(prefix, 0) != 0) continue;
      // "<prefix><role>-<pid>-<counter>" with role saving, new or old.
      const std::string rest = name.substr(prefix.size());
      const auto dash = rest.find('-');
      if (dash == std::string::npos) continue;
      const std::string role = rest.substr(0, dash);
      if (role != "saving" && role != "new" && role != "old") continue;
      const long pid = std::strtol(rest.c_str() + dash + 1, nullptr, 10);
      if (pid <= 0 || pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
      fs.remove(entry.path().string());
    }
  }
}

class FileSink final : public ByteSink {
 public:
  FileSink(FileSystem& fs, int fd) : fs_(fs), fd_(fd) {}
  bool write(std::span<const std::uint8_t> bytes) override { return fs_.write(fd_, bytes) == 0; }

 private:
  FileSystem& fs_;
  int fd_;
};

// Creates `temp` and fills it; false (with `temp` removed) on any failure.
bool writeTemporary(const std::string& temp, const std::function<bool(ByteSink&)>& produce, FileSystem& fs) {
  int fd = -1;
  if (fs.createExclusive(temp, fd) != 0) return false;
  FileSink sink(fs, fd);
  bool ok = produce(sink);
  ok = ok && fs.sync(fd) == 0;
  ok = (fs.close(fd) == 0) && ok;
  if (!ok) fs.remove(temp);
  return ok;
}

// Makes `copy` hold the bytes of `original`, for file systems without hard links.
bool copyInto(const std::string& original, const std::string& copy, FileSystem& fs) {
  auto bytes = fs.readAll(original);
  if (!bytes) return false;
  return writeTemporary(copy, [&](ByteSink& sink) { return sink.write(*bytes); }, fs);
}

bool linkOrCopy(const std::string& from, const std::string& to, FileSystem& fs) {
  const int rc = fs.link(from, to);
  if (rc == 0) return true;
  if (rc == EPERM || rc == EXDEV || rc == ENOTSUP || rc == EMLINK || rc == ENOSYS) return copyInto(from, to, fs);
  return false;
}

// Gives the current file a second name, the backup name, while it stays in place; nothing
// to do when there is no current file yet.
bool rotateBackup(const std::string& path, const std::string& backupName, FileSystem& fs) {
  if (!fs.exists(path)) return true;
  const std::string staged = temporaryNameFor(backupName, "new");
  if (!linkOrCopy(path, staged, fs)) {
    fs.remove(staged);
    return false;
  }
  if (fs.rename(staged, backupName) != 0) {
    fs.remove(staged);
    return false;
  }
  return true;
}

}  // namespace

std::string backupNameOf(const std::string& path) {
  const std::string dir = path.substr(0, path.size() - baseNameOf(path).size());
  std::string name = baseNameOf(path);
  const auto dot = name.find('.');
  if (dot == std::string::npos) return dir + name + "$$$";
  return dir + name.substr(0, dot + 1) + "$$$";
}

bool replaceFile(const std::string& path, Backup backup, const std::function<bool(ByteSink&)>& produce,
                 FileSystem& fs) {
  removeStaleTemporaries(path, fs);
  const std::string temp = temporaryNameFor(path, "saving");
  if (!writeTemporary(temp, produce, fs)) return false;

  // The old backup stays reachable until the new data file is in place, so a failed
  // rename below can put it back.
  const std::string backupName = backupNameOf(path);
  std::string previousBackup;
  if (backup == Backup::Keep) {
    if (fs.exists(backupName)) {
      previousBackup = temporaryNameFor(backupName, "old");
      if (!linkOrCopy(backupName, previousBackup, fs)) {
        fs.remove(previousBackup);
        fs.remove(temp);
        return false;
      }
    }
    if (!rotateBackup(path, backupName, fs)) {
      if (!previousBackup.empty()) fs.remove(previousBackup);
      fs.remove(temp);
      return false;
    }
  }

  if (fs.rename(temp, path) != 0) {
    if (!previousBackup.empty()) {
      if (fs.rename(previousBackup, backupName) != 0) fs.remove(previousBackup);
    } else if (backup == Backup::Keep) {
      // There was no backup before this save; the one just made is a copy of the
      // unchanged data file, so removing it restores the old state exactly.
      fs.remove(backupName);
    }
    fs.remove(temp);
    return false;
  }
  if (!previousBackup.empty()) fs.remove(previousBackup);
  fs.syncDirectory(directoryOf(path));
  return true;
}

std::string keepAside(const std::string& path, FileSystem& fs) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".unread-" + stamp;
  for (int n = 1; n < 1000; ++n) {
    const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
    if (fs.exists(name)) continue;
    if (linkOrCopy(path, name, fs)) {
      fs.syncDirectory(directoryOf(path));
      return name;
    }
    return {};
  }
  return {};
}

}  // namespace platform
