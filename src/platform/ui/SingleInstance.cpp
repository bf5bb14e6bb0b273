// The per-user single-instance lock: an flock on a file in the user's runtime directory
// (or a private directory under /tmp). The kernel drops the lock when the process ends,
// however it ends, so a crashed copy never blocks the next start.
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ui/Application.h"

namespace platform::ui {
namespace {

// A directory only this user can write to, so no one else can hold or swap the lock file.
bool isPrivateDirectory(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
         (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string lockDirectory(std::string_view appName) {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    if (isPrivateDirectory(runtime)) return runtime;
  }
  std::string name(appName);
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const std::string fallback = "/tmp/" + name + "-" + std::to_string(getuid());
  mkdir(fallback.c_str(), 0700);
  return isPrivateDirectory(fallback) ? fallback : std::string();
}

}  // namespace

bool acquireSingleInstance(std::string_view appName) {
  const std::string directory = lockDirectory(appName);
  // Without a safe place for the lock the program still runs: a user must never be
  // locked out of their own program by a file someone else made.
  if (directory.empty()) return true;
  const std::string path = directory + "/" + std::string(appName) + ".lock";
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return true;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool heldElsewhere = errno == EWOULDBLOCK;
    close(fd);
    return !heldElsewhere;
  }
  // The descriptor stays open (and the lock held) until the process ends.
  return true;
}

}  // namespace platform::ui
