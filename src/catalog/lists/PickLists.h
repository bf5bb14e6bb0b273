// The pick lists of an open catalogue: for each ListKind the values the user has used (`items`,
// fed to the details window's drop-down boxes and to the filters) and the values the
// filters let through (`selected`). They are read from their list files at start-up and
// written back at the end of every run, whether they changed or not; a file that could not
// be read is kept aside first, so writing the list back never destroys what it held.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "catalog/data/RecordField.h"
#include "catalog/lists/ListKind.h"
#include "catalog/lists/SortedTextList.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Notice.h"

namespace catalog {

// Whether the end of the run may write the list's file.
enum class ListFileSave {
  Replace,
  Skip,  // the file could not be read and could not be kept aside either: leave it alone
};

struct PickList {
  ListKind kind;
  SortedTextList items{};
  SortedTextList selected{};  // the filter selection; never stored
  ListFileSave fileSave = ListFileSave::Replace;

  RecordField fieldOfList() const { return catalog::fieldOfList(kind); }
  const char* listFileName() const { return catalog::listFileName(kind); }
};

// One text list per kind (by slotOf): what a filter lets through, or the lists' items.
using FilterSelections = std::array<SortedTextList, kListKindCount>;
using ListItems = std::array<SortedTextList, kListKindCount>;

class PickLists {
 public:
  // Four empty lists, until load().
  PickLists();

  PickList& list(ListKind kind) { return lists_[static_cast<std::size_t>(slotOf(kind))]; }
  const PickList& list(ListKind kind) const { return lists_[static_cast<std::size_t>(slotOf(kind))]; }

  // Reads the four list files from `folder` (the working directory when empty); a missing
  // file gives an empty list. A damaged or unreadable file is kept aside silently
  // (platform::keepAside) and its list keeps the texts read whole before the damage.
  // "Unknown" is then added to every list (when a full list lacks it, its last text gives
  // way; the file is kept aside for that too) and every item is selected.
  void load(const std::string& folder = {}, platform::FileSystem& fs = platform::FileSystem::host());

  // Writes the four list files into `folder` (the working directory when empty), each
  // replaced safely and without a backup; a file that cannot be written is skipped without
  // a word and the others are still written. False when some list could not be written.
  bool save(const std::string& folder = {}, platform::FileSystem& fs = platform::FileSystem::host());
  // Writes the four lists into `folder` (a rescue folder) under their own file names, also
  // those whose own file is left alone.
  [[nodiscard]] bool saveCopyIn(const std::string& folder,
                                platform::FileSystem& fs = platform::FileSystem::host()) const;

  // Adds a non-empty value the list does not hold to `items` and to `selected` (a value
  // that joins this way passes the filters). False when the list is full and refused it.
  [[nodiscard]] bool add(ListKind kind, std::string_view text);

  // Makes `texts`, which hold "Unknown", the list's items (what the Lists dialog's OK
  // applies); `selected` is left as it is.
  void replaceItems(ListKind kind, const SortedTextList& texts);

 private:
  std::array<PickList, kListKindCount> lists_;
};

// `name` inside `folder`, or the bare name when `folder` is empty (the working directory).
std::string pathInFolder(const std::string& folder, const std::string& name);

// The warning shown when a value cannot join a full list.
platform::Notice listFullNotice(ListKind kind);

}  // namespace catalog
