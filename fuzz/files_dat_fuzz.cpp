// Feeds arbitrary bytes to the reader of the installer's file list: whatever the file
// holds, a list it accepts stays within the format's limits and names no file outside
// the directory it is copied to.
#include <cstdlib>
#include <string_view>

#include "install/FileList.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  installer::FileList list;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (installer::parseFileList(text, list) != installer::FileListError::None) return 0;
  check(!list.entries.empty() && list.entries.size() <= installer::kMaxEntries);
  check(list.lastEntry() == static_cast<int>(list.entries.size()) - 1);
  check(list.defaultDirectory.size() <= installer::kMaxDefaultDirectory);
  for (const auto& entry : list.entries) {
    check(entry.spaceFigure != 0);
    check(entry.groupName.size() <= installer::kMaxGroupName);
    check(entry.programTitle.size() <= installer::kMaxEntryText);
    check(entry.subdirectory.empty() || entry.subdirectory.back() == '\\');
    for (std::string_view rest = entry.subdirectory; !rest.empty();) {
      const auto slash = rest.find('\\');
      check(installer::isPlainFileName(rest.substr(0, slash)));
      rest.remove_prefix(slash + 1);
    }
    check(installer::isPlainFileName(entry.programFile));
    check(entry.files.size() <= installer::kMaxFilesPerEntry);
    for (const auto& file : entry.files) check(installer::isPlainFileName(file));
  }
  return 0;
}
