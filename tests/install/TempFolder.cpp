/*
 * Makes and removes the folder a test works in, and writes and reads whole files as raw bytes.
 * Removal first gives the owner's permissions back from the top down, since a folder must be
 * readable before its contents can be listed and removed.
 */
#include "TempFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace installer::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "install-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so it needs the string's own writable buffer, which then
  // holds the real path.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

namespace {

// Tests take permissions away to make folders unreadable; give them back before removing.
void makeRemovable(const std::filesystem::path& folder) {
  // Errors are dropped so that cleaning up goes as far as it can. Links are not followed, which
  // keeps permissions outside the folder unchanged.
  std::error_code ignored;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) makeRemovable(entry.path());
}

}  // namespace

TempFolder::~TempFolder() {
  makeRemovable(path_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace installer::testing
