/*
 * Reads and writes a template file whole; read() leaves two flags that tell a later write()
 * whether to refuse or to set the old file aside first.
 */
#include "catalog/templates/TemplateFile.h"

#include "platform/base/SafeSave.h"

namespace catalog {

TemplateFile::TemplateFile(std::string fileName, TemplateFormat format, platform::FileSystem& fs)
    : fileName_(std::move(fileName)), format_(format), fs_(&fs) {}

TemplateList TemplateFile::read() {
  const auto bytes = fs_->readAll(fileName_);
  notARegularFile_ = !bytes && fs_->isSpecialFile(fileName_);
  if (!bytes) {
    // A missing file needs no keeping; one that exists but gave no bytes does.
    keepBeforeWrite_ = fs_->exists(fileName_);
    return TemplateList();
  }
  DecodedTemplateFile decoded = decodeTemplateFile(*bytes, format_);
  if (decoded.error != TemplateFileError::None) keepBeforeWrite_ = true;
  return std::move(decoded.list);
}

bool TemplateFile::write(const TemplateList& list) {
  if (notARegularFile_) return false;
  if (keepBeforeWrite_) {
    if (platform::keepAside(fileName_, *fs_).empty()) return false;
    // Cleared once the old file is aside, so a repeated write does not keep it again.
    keepBeforeWrite_ = false;
  }
  return platform::replaceFile(
      fileName_, platform::Backup::None,
      [&](platform::ByteSink& sink) {
        platform::ByteWriter writer(sink);
        encodeTemplateFile(list, format_, writer);
        return writer.flush();
      },
      *fs_) == platform::SaveResult::Saved;
}

}  // namespace catalog
