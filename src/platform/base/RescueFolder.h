// Where a program puts what it could not store where it belongs: a new folder of its own
// under the user's state directory ($XDG_STATE_HOME/<program>/, else
// ~/.local/state/<program>/), which only the user can read.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The state directory of `program` ("tomevox"), made when missing; empty when there is
// none to be had (no home directory, nothing writable).
std::string stateDirectory(std::string_view program);
// A new, empty folder "rescue-20261222-101500" (then "-2", "-3" ... when taken) in the
// state directory; its full path, or empty when it could not be made.
std::string makeRescueFolder(std::string_view program);

}  // namespace platform
