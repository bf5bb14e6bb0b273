/*
 * Walks the program entries and holds one conversation with the menu for each that needs an item.
 * A failed connection ends the walk, while a failed command is only reported and remembered in the
 * result.
 */
#include "install/ProgramManager.h"

#include "install/DdeCommand.h"
#include "install/FileCopy.h"

namespace installer {
namespace {

Alert unreachableAlert() {
  return {"Could not install the application into the Program Manager! Try to do it manually (File/New in "
          "Program Manager).",
          "WARNING", NoticeIcon::Information, AlertOwner::InstallDialog};
}

Alert commandFailedAlert() {
  return {"Cannot update your Program Manager!", "ERROR", NoticeIcon::Information, AlertOwner::InstallDialog};
}

}  // namespace

bool addToProgramManager(const FileList& list, InstallMode mode, std::string_view boxText, ProgramManagerLink& link,
                         Alerts& alerts) {
  bool allMade = true;
  // lastEntry() is an index, not a count, hence the inclusive bound.
  for (int e = 0; e <= list.lastEntry(); ++e) {
    const ProgramEntry& entry = list.entries[static_cast<std::size_t>(e)];
    if (entry.inPlace) continue;
    if (!link.connect()) {
      alerts.show(unreachableAlert());
      link.disconnect();
      return false;
    }
    // The group comes first, so the item goes into it.
    const std::string program = entryTargetDirectory(list, e, mode, boxText) + entry.programFile;
    // A refused group does not hold back its item, so one entry can raise two alerts; later
    // entries still get their turn.
    for (const auto& text : {createGroupCommand(entry.groupName), addItemCommand(program, entry.programTitle)})
      if (!link.execute(text)) {
        alerts.show(commandFailedAlert());
        allMade = false;
      }
    link.disconnect();
  }
  return allMade;
}

// The view points into the list's own string, so it must not outlive the list; an empty list gives
// an empty view.
std::string_view announcedGroup(const FileList& list) {
  return list.entries.empty() ? std::string_view() : std::string_view(list.entries.front().groupName);
}

}  // namespace installer
