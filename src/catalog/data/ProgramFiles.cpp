#include "catalog/data/ProgramFiles.h"

#include <filesystem>

#include "platform/base/FileLock.h"
#include "platform/base/SafeSave.h"

namespace catalog {
namespace {

// The name as the file system would resolve it: symbolic links followed as far as they exist.
std::filesystem::path resolved(const std::string& name) {
  std::error_code ec;
  auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(name, ec), ec);
  return ec ? std::filesystem::absolute(name).lexically_normal() : path;
}

// True when both names reach one file: the same path once resolved, or, for files that
// exist, the same file under two names.
bool sameFile(const std::string& a, const std::string& b) {
  if (resolved(a) == resolved(b)) return true;
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace

std::span<const char* const> programFileNames() {
  static constexpr const char* kNames[] = {"author.cmb", "book.cmb", "publish.cmb", "location.cmb",
                                           "color.lst",  "color_t.lst", "data.rpt"};
  return kNames;
}

bool isProgramFile(const std::string& name, const std::string& dataFile) {
  for (const std::string& own : {dataFile, platform::backupNameOf(dataFile), platform::FileLock::lockFileOf(dataFile)}) {
    if (sameFile(name, own)) return true;
  }
  for (const char* own : programFileNames()) {
    if (sameFile(name, own)) return true;
  }
  return false;
}

}  // namespace catalog
