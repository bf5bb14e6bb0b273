/*
 * Finds or makes a program's state directory and creates a fresh time-stamped folder in it.
 * makeRescueFolder builds on stateDirectory, which builds on makeDirectories, and a failure lower
 * down comes back as an empty string. mkdir itself tells whether a name is free, so no separate
 * check precedes it.
 */
#include "platform/base/RescueFolder.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

namespace platform {
namespace {

// Makes every missing directory of `path`, private to the user.
bool makeDirectories(const std::string& path) {
  // The search starts at 1 to skip the leading slash: "/a/b" gives "/a", then, at npos, the whole
  // path.
  for (std::size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  // mkdir reports EEXIST for a plain file too, so the result must still prove to be a directory.
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::string stateDirectory(std::string_view program) {
  std::string base;
  // Only an absolute path counts, as the base directory rules say.
  if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && state[0] == '/') {
    base = state;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = std::string(home) + "/.local/state";
  } else {
    return {};
  }
  const std::string directory = base + "/" + std::string(program);
  return makeDirectories(directory) ? directory : std::string();
}

std::string makeRescueFolder(std::string_view program) {
  const std::string directory = stateDirectory(program);
  if (directory.empty()) return {};
  const std::string stem = directory + "/rescue-" + timestamp();
  for (int n = 1; n < 1000; ++n) {
    const std::string folder = n == 1 ? stem : stem + "-" + std::to_string(n);
    if (mkdir(folder.c_str(), 0700) == 0) return folder;
    // Only a taken name leads to the next number; other errors end the search.
    if (errno != EEXIST) return {};
  }
  return {};
}

}  // namespace platform
