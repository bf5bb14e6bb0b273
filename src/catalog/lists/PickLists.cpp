/*
 * Moves pick lists between list files and memory and applies single changes to them. Loading a
 * list reads its file, makes sure "Unknown" is in it, and then settles in `fileSave` whether a
 * later save may write that file. save() obeys that mark, while saveCopyIn() ignores it and writes
 * every list. Changes made through add() and replaceItems() stay in memory until one of the two
 * runs.
 */
#include "catalog/lists/PickLists.h"

#include <array>
#include <cassert>
#include <string>

#include "catalog/lists/ListFile.h"
#include "platform/base/SafeSave.h"

namespace catalog {
namespace {

enum class ReadOutcome { Whole, Damaged };

// The texts the list file holds, or an empty list when there is no file.
ReadOutcome readListFile(const std::string& name, SortedTextList& items, platform::FileSystem& fs) {
  items = SortedTextList();
  const auto bytes = fs.readAll(name);
  // No bytes from a file that exists means it could not be read, which counts as damage; a file
  // that is not there is a normal empty list.
  if (!bytes) return fs.exists(name) ? ReadOutcome::Damaged : ReadOutcome::Whole;
  DecodedListFile decoded = decodeListFile(*bytes);
  items = std::move(decoded.list);
  return decoded.error == ListFileError::None ? ReadOutcome::Whole : ReadOutcome::Damaged;
}

// Puts "Unknown" into the list; a full list without it gives up its last text for it.
ReadOutcome addUnknown(SortedTextList& items) {
  // insert() looks for an equal text before it looks at the room, so a full list that already
  // holds "Unknown" loses nothing.
  if (items.insert(kUnknownValue) != SortedTextList::Insertion::Full) return ReadOutcome::Whole;
  items.remove(items[items.count() - 1]);
  const auto added = items.insert(kUnknownValue);
  assert(added == SortedTextList::Insertion::Added);
  (void)added;
  // The file itself may have read well, but the text dropped here now exists only there, so the
  // caller has to keep the file aside.
  return ReadOutcome::Damaged;
}

void loadPickList(PickList& list, const std::string& folder, platform::FileSystem& fs) {
  const std::string name = pathInFolder(folder, list.listFileName());
  const ReadOutcome read = readListFile(name, list.items, fs);
  const ReadOutcome completed = addUnknown(list.items);
  // Clears a Skip left by an earlier load before this one is judged.
  list.fileSave = ListFileSave::Replace;
  // Writing the list back at the end would replace bytes this run could not take in.
  if (read == ReadOutcome::Damaged || completed == ReadOutcome::Damaged) {
    if (platform::keepAside(name, fs).empty()) list.fileSave = ListFileSave::Skip;
  }
  // Comes after addUnknown() so that "Unknown" is selected too.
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
      fs) != platform::SaveResult::Failed;
}

}  // namespace

std::string pathInFolder(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

PickLists::PickLists()
    : lists_{PickList{ListKind::Authors}, PickList{ListKind::Categories}, PickList{ListKind::Publishers},
             PickList{ListKind::Location}} {}

void PickLists::load(const std::string& folder, platform::FileSystem& fs) {
  for (PickList& list : lists_) loadPickList(list, folder, fs);
}

bool PickLists::save(const std::string& folder, platform::FileSystem& fs) {
  bool saved = true;
  for (const PickList& list : lists_) {
    if (list.fileSave == ListFileSave::Skip) continue;
    // The write stands before `&& saved`, so one failure does not stop the lists after it from
    // being written.
    saved = writeListFile(list, pathInFolder(folder, list.listFileName()), fs) && saved;
  }
  return saved;
}

bool PickLists::saveCopyIn(const std::string& folder, platform::FileSystem& fs) const {
  bool saved = true;
  for (const PickList& list : lists_) saved = writeListFile(list, folder + "/" + list.listFileName(), fs) && saved;
  return saved;
}

bool PickLists::add(ListKind kind, std::string_view text) {
  // False is kept for a full list, so an empty text, which adds nothing, counts as success.
  if (text.empty()) return true;
  PickList& to = list(kind);
  switch (to.items.insert(text)) {
    case SortedTextList::Insertion::Full:
      return false;
    case SortedTextList::Insertion::Added:
      to.selected.insert(text);
      return true;
    // `selected` is not touched: a value the user has filtered out stays out when it is used
    // again.
    case SortedTextList::Insertion::AlreadyThere:
      return true;
  }
  return true;
}

void PickLists::replaceItems(ListKind kind, const SortedTextList& texts) {
  assert(texts.contains(kUnknownValue) && "every pick list holds \"Unknown\"");
  list(kind).items = texts;
}

platform::Notice listFullNotice(ListKind kind) {
  return {std::string("The ") + nameOf(kind) + " list is full: it holds " +
              std::to_string(SortedTextList::kMaxTexts) + " items.\rNo more items can be added to it.",
          "WARNING", platform::NoticeIcon::Exclamation, platform::NoticeOwner::MainWindow};
}

}  // namespace catalog
