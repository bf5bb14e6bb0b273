// What the user is told when a name the program was to read is there but is no regular
// file (a folder, a FIFO, a device): such names are refused at once, never waited on.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// `lead` (which may be empty), then why `path` (a host path) cannot be read, in the
// program's own character set.
std::string notARegularFileText(std::string_view lead, const std::string& path);

}  // namespace platform
