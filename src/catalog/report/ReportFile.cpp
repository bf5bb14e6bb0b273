/*
 * Leaves the writing to replaceFile, which takes the content from produce and is told to make no
 * backup; every outcome but Saved counts as Failed.
 */
#include "catalog/report/ReportFile.h"

#include "platform/base/SafeSave.h"

namespace catalog {

ReportFileResult writeReportFile(const std::string& name, const std::function<bool(platform::ByteSink&)>& produce,
                                 platform::FileSystem& fs) {
  return platform::replaceFile(name, platform::Backup::None, produce, fs) == platform::SaveResult::Saved
             ? ReportFileResult::Written
             : ReportFileResult::Failed;
}

}  // namespace catalog
