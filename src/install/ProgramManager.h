// Registering the installed programs with the desktop's program menu the way Program
// Manager is driven: per program, connect, send "[CreateGroup(...)]" and "[AddItem(...)]",
// disconnect. A program that replaced its installation in place gets nothing new. When
// the menu cannot be reached the user is told to add the item by hand; either way the
// installation itself stays successful, but its final message names no menu item then.
#pragma once

#include <string_view>

#include "install/Alert.h"
#include "install/FileList.h"
#include "install/InstallMode.h"

namespace installer {

// One conversation with the program menu.
class ProgramManagerLink {
 public:
  virtual ~ProgramManagerLink() = default;
  // Starts a conversation; false when the menu cannot be reached.
  [[nodiscard]] virtual bool connect() = 0;
  // Carries out an execute string; false when it could not be done.
  [[nodiscard]] virtual bool execute(std::string_view commands) = 0;
  // Ends the conversation; harmless when none was started.
  virtual void disconnect() = 0;
};

// Adds a group and an item for every entry not upgraded in place, stopping at the first
// entry whose conversation cannot be started. True when every item needed was made.
[[nodiscard]] bool addToProgramManager(const FileList& list, InstallMode mode, std::string_view boxText, ProgramManagerLink& link,
                         Alerts& alerts);

// The group the success message names: that of the first entry.
std::string_view announcedGroup(const FileList& list);

}  // namespace installer
