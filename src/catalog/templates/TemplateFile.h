// One file of named templates in the working directory, read when a template action
// needs it and written back whole. A file that is there but cannot be read, or is damaged,
// is kept aside (platform::keepAside) before the first write replaces it, so what it held
// is never lost; the write itself is crash-safe, without a backup.
#pragma once

#include <string>

#include "catalog/templates/TemplateList.h"
#include "platform/base/FileSystem.h"

namespace catalog {

class TemplateFile {
 public:
  TemplateFile(std::string fileName, TemplateFormat format, platform::FileSystem& fs = platform::FileSystem::host());

  const TemplateFormat& format() const { return format_; }
  const std::string& fileName() const { return fileName_; }

  // The templates of the file: none when it is missing or cannot be read, those read whole
  // before the damage of a damaged one.
  TemplateList read();
  // True when the last read found something other than a regular file under the name
  // (a FIFO, a folder): it is neither read nor written over.
  bool notARegularFile() const { return notARegularFile_; }
  // Replaces the file by `list`. False when it could not be written, or when the file read
  // before could not be read and could not be kept aside either, or is no regular file
  // (it is left alone then).
  [[nodiscard]] bool write(const TemplateList& list);

 private:
  std::string fileName_;
  TemplateFormat format_;
  platform::FileSystem* fs_;
  bool keepBeforeWrite_ = false;  // the last read found a file it could not use wholly
  bool notARegularFile_ = false;
};

}  // namespace catalog
