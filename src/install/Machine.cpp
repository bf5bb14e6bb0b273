#include "install/Machine.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace installer {
namespace {

// An XDG base folder: the variable when it holds an absolute path, else the default below home.
std::string baseFolder(const char* variable, const char* underHome) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  return homeFolder() + "/" + underHome;
}

std::string runningExecutable() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace

MenuFolders MenuFolders::fromEnvironment() {
  return {baseFolder("XDG_DATA_HOME", ".local/share"), baseFolder("XDG_CONFIG_HOME", ".config")};
}

Machine Machine::fromEnvironment() {
  Machine machine;
  machine.executablePath = runningExecutable();
  machine.drives = DriveMap::fromEnvironment();
  machine.menu = MenuFolders::fromEnvironment();
  machine.sourceDirectory = platform::directoryOf(machine.executablePath);
  return machine;
}

}  // namespace installer
