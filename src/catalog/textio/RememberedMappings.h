// The column mappings last used for each set of column names, kept beside the catalogue's
// files so that a file with the same first line is read the same way next time. One line
// per set, most recent first: the fields by their code names ("-" for a column not
// imported) separated by commas, then a TAB and the names separated by TABs (with "%",
// TAB, CR and LF written as %25, %09, %0D, %0A). Lines that do not read are ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/FileSystem.h"

namespace catalog {

inline constexpr const char* kRememberedMappingsFile = "import.map";

class RememberedMappings {
 public:
  // What the file holds; empty when it is missing or unreadable.
  static RememberedMappings load(const std::string& path, platform::FileSystem& fs = platform::FileSystem::host());
  // The file's form of what is held.
  std::string text() const;
  // Replaces the file crash-safe; false when it could not be written.
  [[nodiscard]] bool save(const std::string& path, platform::FileSystem& fs = platform::FileSystem::host()) const;

  // The fields last used for columns of these names.
  std::optional<std::vector<int>> find(const std::vector<std::string>& names) const;
  // Keeps `fields` for `names`, first, forgetting the oldest beyond kMostKept.
  void remember(const std::vector<std::string>& names, const std::vector<int>& fields);

  static constexpr std::size_t kMostKept = 64;

 private:
  struct Entry {
    std::vector<std::string> names;
    std::vector<int> fields;
  };
  std::vector<Entry> entries_;
};

}  // namespace catalog
