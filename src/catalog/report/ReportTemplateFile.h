// The report template file "data.rpt" in the working directory: read when a template
// dialog needs it, written anew after a Save or a Delete. A file that exists but cannot be
// read, or is damaged, is kept aside under a name of its own before the first write
// replaces it, so no template the user once saved is ever destroyed by a later save.
#pragma once

#include <string>

#include "catalog/report/ReportTemplate.h"
#include "platform/base/FileSystem.h"

namespace catalog {

inline constexpr const char* kReportTemplateFileName = "data.rpt";

class ReportTemplateFile {
 public:
  explicit ReportTemplateFile(std::string path = kReportTemplateFileName,
                              platform::FileSystem& fs = platform::FileSystem::host());

  // The templates of the file: none when it is missing, those read whole before the damage
  // when it is damaged, none when it cannot be read.
  ReportTemplateList read();
  // Replaces the file with `list` crash-safe (no backup); false when nothing was written,
  // including when a damaged file could not be kept aside first.
  [[nodiscard]] bool write(const ReportTemplateList& list);

 private:
  std::string path_;
  platform::FileSystem* fs_;
  bool damaged_ = false;
};

}  // namespace catalog
