// The files the program keeps for itself in its working directory: the open data file,
// its backup and lock, the pick lists, the colours and the two template files. No file a
// user names for a report or an export may be one of them.
#pragma once

#include <span>
#include <string>

namespace catalog {

// The program's files besides the open data file, its backup and its lock.
std::span<const char* const> programFileNames();

// True when `name` is the data file `dataFile`, its backup, its lock file or one of
// programFileNames(), however either is spelled (relative, absolute, through symbolic or
// hard links).
bool isProgramFile(const std::string& name, const std::string& dataFile);

// What a command says when the user names one of them (caption "ERROR").
inline constexpr const char* kOwnFileText =
    "This file belongs to the catalogue and cannot hold a report. Please choose another name.";

}  // namespace catalog
