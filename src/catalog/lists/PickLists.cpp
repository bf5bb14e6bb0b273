#include "catalog/lists/PickLists.h"

#include <array>
#include <cassert>
#include <string>

#include "catalog/lists/ListFile.h"
#include "platform/base/SafeSave.h"

namespace catalog {
namespace {

std::array<PickList, kListKindCount>& allLists() {
  static std::array<PickList, kListKindCount> lists = {
      PickList{ListKind::Authors}, PickList{ListKind::Categories}, PickList{ListKind::Publishers},
      PickList{ListKind::Location}};
  return lists;
}

enum class ReadOutcome { Whole, Damaged };

// The texts the list file holds, or an empty list when there is no file.
ReadOutcome readListFile(const std::string& name, SortedTextList& items, platform::FileSystem& fs) {
  items = SortedTextList();
  const auto bytes = fs.readAll(name);
  if (!bytes) return fs.exists(name) ? ReadOutcome::Damaged : ReadOutcome::Whole;
  DecodedListFile decoded = decodeListFile(*bytes);
  items = std::move(decoded.list);
  return decoded.error == ListFileError::None ? ReadOutcome::Whole : ReadOutcome::Damaged;
}

// Puts "Unknown" into the list; a full list without it gives up its last text for it.
ReadOutcome addUnknown(SortedTextList& items) {
  if (items.insert(kUnknownValue) != SortedTextList::Insertion::Full) return ReadOutcome::Whole;
  items.remove(items[items.count() - 1]);
  const auto added = items.insert(kUnknownValue);
  assert(added == SortedTextList::Insertion::Added);
  (void)added;
  return ReadOutcome::Damaged;
}

void loadPickList(PickList& list, platform::FileSystem& fs) {
  const std::string name = list.listFileName();
  const ReadOutcome read = readListFile(name, list.items, fs);
  const ReadOutcome completed = addUnknown(list.items);
  list.fileSave = ListFileSave::Replace;
  // Writing the list back at the end would replace bytes this run could not take in.
  if (read == ReadOutcome::Damaged || completed == ReadOutcome::Damaged) {
    if (platform::keepAside(name, fs).empty()) list.fileSave = ListFileSave::Skip;
  }
  list.selected = SortedTextList::fromTexts(list.items.texts());
}

bool writeListFile(const PickList& list, const std::string& path, platform::FileSystem& fs) {
  return platform::replaceFile(
      path, platform::Backup::None,
      [&](platform::ByteSink& sink) {
        platform::ByteWriter writer(sink);
        encodeListFile(list.items, writer);
        return writer.flush();
      },
      fs);
}

}  // namespace

PickList& pickList(ListKind kind) { return allLists()[static_cast<std::size_t>(slotOf(kind))]; }

void loadPickLists(platform::FileSystem& fs) {
  for (const ListKind kind : kListKinds) loadPickList(pickList(kind), fs);
}

bool savePickLists(platform::FileSystem& fs) {
  bool saved = true;
  for (const ListKind kind : kListKinds) {
    const PickList& list = pickList(kind);
    if (list.fileSave == ListFileSave::Skip) continue;
    saved = writeListFile(list, list.listFileName(), fs) && saved;
  }
  return saved;
}

bool savePickListsIn(const std::string& folder, platform::FileSystem& fs) {
  bool saved = true;
  for (const ListKind kind : kListKinds) {
    const PickList& list = pickList(kind);
    saved = writeListFile(list, folder + "/" + list.listFileName(), fs) && saved;
  }
  return saved;
}

bool addPickValue(ListKind kind, std::string_view text) {
  if (text.empty()) return true;
  PickList& list = pickList(kind);
  switch (list.items.insert(text)) {
    case SortedTextList::Insertion::Full:
      return false;
    case SortedTextList::Insertion::Added:
      list.selected.insert(text);
      return true;
    case SortedTextList::Insertion::AlreadyThere:
      return true;
  }
  return true;
}

void replaceItems(ListKind kind, const SortedTextList& texts) {
  assert(texts.contains(kUnknownValue) && "every pick list holds \"Unknown\"");
  pickList(kind).items = texts;
}

platform::Notice listFullNotice(ListKind kind) {
  return {std::string("The ") + nameOf(kind) + " list is full: it holds " +
              std::to_string(SortedTextList::kMaxTexts) + " items.\rNo more items can be added to it.",
          "WARNING", platform::NoticeIcon::Exclamation, platform::NoticeOwner::MainWindow};
}

}  // namespace catalog
