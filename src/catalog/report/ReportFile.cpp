#include "catalog/report/ReportFile.h"

#include <filesystem>

#include "platform/base/SafeSave.h"

namespace catalog {
namespace {

// The name as the file system would resolve it: symbolic links followed as far as they exist.
std::filesystem::path resolved(const std::string& name) {
  std::error_code ec;
  auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(name, ec), ec);
  return ec ? std::filesystem::absolute(name).lexically_normal() : path;
}

}  // namespace

std::span<const char* const> programFileNames() {
  static constexpr const char* kNames[] = {"author.cmb", "book.cmb", "publish.cmb", "location.cmb",
                                           "color.lst",  "color_t.lst", "data.rpt"};
  return kNames;
}

bool isProgramFile(const std::string& name, const std::string& dataFile) {
  const auto target = resolved(name);
  if (target == resolved(dataFile) || target == resolved(platform::backupNameOf(dataFile))) return true;
  for (const char* own : programFileNames()) {
    if (target == resolved(own)) return true;
  }
  return false;
}

ReportFileResult writeReportFile(const std::string& name, const std::function<bool(platform::ByteSink&)>& produce,
                                 platform::FileSystem& fs) {
  return platform::replaceFile(name, platform::Backup::None, produce, fs) == platform::SaveResult::Saved
             ? ReportFileResult::Written
             : ReportFileResult::Failed;
}

}  // namespace catalog
