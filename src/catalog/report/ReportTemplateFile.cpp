/*
 * Reads and rewrites the report templates, with damaged_ carrying what read() found over to
 * write(), so read() has to run first for an unreadable file to be kept aside.
 */
#include "catalog/report/ReportTemplateFile.h"

#include "platform/base/SafeSave.h"

namespace catalog {

ReportTemplateFile::ReportTemplateFile(std::string path, platform::FileSystem& fs)
    : path_(std::move(path)), fs_(&fs) {}

ReportTemplateList ReportTemplateFile::read() {
  damaged_ = false;
  const auto bytes = fs_->readAll(path_);
  if (!bytes) {
    // A missing file is simply an empty list; one that exists but gave no bytes counts as damaged.
    damaged_ = fs_->exists(path_);
    return {};
  }
  DecodedTemplateFile decoded = decodeTemplateFile(*bytes);
  damaged_ = decoded.error != TemplateFileError::None;
  return std::move(decoded.list);
}

bool ReportTemplateFile::write(const ReportTemplateList& list) {
  if (damaged_) {
    if (platform::keepAside(path_, *fs_).empty()) return false;
    // Cleared only once the old file is aside, so after a failure the next write() tries again.
    damaged_ = false;
  }
  return platform::replaceFile(path_, platform::Backup::None,
                               [&](platform::ByteSink& sink) {
                                 platform::ByteWriter writer(sink);
                                 encodeTemplateFile(list, writer);
                                 return writer.flush();
                               },
                               *fs_);
}

}  // namespace catalog
