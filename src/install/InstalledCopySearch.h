// Finding an earlier installation of a program: a depth-first search of every mapped hard
// disk, the installer's own drive first, for the program's executable. Like the DOS listing
// it imitates, it enters only directories whose names have no extension (and could be DOS
// names at all), skips names beginning with '.', folders it cannot read and symbolic links.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "install/Machine.h"

namespace installer {

// The DOS directory, with its final '\', that holds `programFile`; nothing when no disk has it.
std::optional<std::string> findInstalledCopy(std::string_view programFile, Machine& machine);

}  // namespace installer
