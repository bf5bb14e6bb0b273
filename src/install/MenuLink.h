// What stands in for Program Manager on a freedesktop desktop. It takes the execute
// commands the installer sends and carries them out on the user's menu: a group becomes a
// .directory file plus a menu file in applications-merged, an item a .desktop entry (with a
// menu file placing it in the group) that starts the program in its installation directory
// and shows the program's own icon, as Program Manager shows the icon of the program file.
#pragma once

#include <optional>
#include <string>

#include "install/Machine.h"
#include "install/ProgramManager.h"

namespace installer {

class MenuLink final : public ProgramManagerLink {
 public:
  explicit MenuLink(Machine& machine) : machine_(machine) {}

  // Makes the menu folders; false when they cannot be made.
  bool connect() override;
  // Carries out CreateGroup(name) and AddItem(command line[,title]); any other command,
  // an item before any group, or a file that cannot be written fails.
  bool execute(std::string_view commands) override;
  void disconnect() override;

  // The desktop file id (".desktop" name) an item of a group gets; never longer than a
  // file name may be.
  static std::string itemFileId(std::string_view groupName, std::string_view title);
  // The id a group's .directory and menu files are named after.
  static std::string groupId(std::string_view groupName);

 private:
  bool createGroup(const std::string& name);
  bool addItem(const std::string& commandLine, const std::string& title);
  // The host path of the icon installed with `program` (a host path), if there is one.
  std::optional<std::string> iconOf(const std::string& program);
  // Puts `text` in `path` whole or not at all.
  bool writeText(const std::string& path, const std::string& text);

  Machine& machine_;
  bool connected_ = false;
  std::optional<std::string> currentGroup_;
};

}  // namespace installer
