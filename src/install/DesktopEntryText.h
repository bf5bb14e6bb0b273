// Writing values into freedesktop desktop entries as their format requires: the escapes
// of string values (\s \n \t \r \\) and the quoting of the Exec key's program path, so a
// name from the file list is read back exactly and never becomes part of a command.
#pragma once

#include <string>
#include <string_view>

namespace installer {

// A UTF-8 text as the value of a string or localestring key.
std::string desktopStringValue(std::string_view utf8);

// An Exec value that starts `program` (an absolute UTF-8 path) without arguments.
std::string desktopExecValue(std::string_view program);

}  // namespace installer
