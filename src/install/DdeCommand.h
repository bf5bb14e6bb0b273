// Program Manager's execute commands as text, "[CreateGroup(Utilities)]" and
// "[AddItem(C:\APPS\CAT.EXE,Catalogue)]": the installer writes them, the menu link reads
// them back. An empty argument, or one holding , ( ) [ ] " or an outer blank, is written in
// double quotes (a quote inside doubled), so no name can change what a command does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

struct DdeCommand {
  std::string name;
  std::vector<std::string> arguments;
  friend bool operator==(const DdeCommand&, const DdeCommand&) = default;
};

// "[CreateGroup(name)]"
std::string createGroupCommand(std::string_view groupName);
// "[AddItem(commandLine,title)]"
std::string addItemCommand(std::string_view commandLine, std::string_view title);

// The commands of an execute string ("[A(x)][B(y,z)]"); nothing when it is malformed.
std::optional<std::vector<DdeCommand>> parseDdeCommands(std::string_view text);

}  // namespace installer
