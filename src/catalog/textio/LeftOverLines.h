// The lines of an import that gave no record (no title) or found their letter full,
// kept as they were read so that the user can fix them and import them again. They wait
// in an unnamed temporary file, so memory stays bounded however many there are; a file
// read by column names gets its first line back before them, and one read from UTF-8 is
// written in UTF-8 again.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/FileSystem.h"

namespace catalog {

class LeftOverLines {
 public:
  LeftOverLines();
  ~LeftOverLines();
  LeftOverLines(const LeftOverLines&) = delete;
  LeftOverLines& operator=(const LeftOverLines&) = delete;

  // The line that names the columns, written first.
  void setHeader(std::string_view line) { header_ = line; }
  // The lines were read from UTF-8: they are written back in it, behind a byte-order mark.
  void setUtf8(bool utf8) { utf8_ = utf8; }
  void add(std::string_view line);
  std::size_t count() const { return count_; }

  // Writes the header and the lines, each with CR LF, to `path` (replacing it crash-safe);
  // false when the lines could not be kept or the file could not be written.
  [[nodiscard]] bool writeTo(const std::string& path, platform::FileSystem& fs = platform::FileSystem::host()) const;

 private:
  std::FILE* spill_;
  bool failed_ = false;
  bool utf8_ = false;
  std::size_t count_ = 0;
  std::string header_;
};

// Where the left-over lines of an import of `path` go: beside it, "books.csv" giving
// "books-not-imported.csv".
std::string leftOverPathFor(const std::string& path);

}  // namespace catalog
