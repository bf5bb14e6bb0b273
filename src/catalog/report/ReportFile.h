// Writing a report to a text file the user named: never over one of the program's own files,
// and through a temporary file renamed into place, so a failure leaves no partial report and
// an earlier file of that name as it was.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/base/ByteWriter.h"
#include "platform/base/FileSystem.h"

namespace catalog {

// The files the program keeps in the working directory besides the open data file and
// its backup: pick lists, colours, colour and report templates.
std::span<const char* const> programFileNames();

// True when `name` is the data file `dataFile`, its backup or one of programFileNames(),
// however either is spelled (relative, absolute, through symbolic links).
bool isProgramFile(const std::string& name, const std::string& dataFile);

enum class ReportFileResult { Written, Failed };

// Writes what `produce` gives to `name`, replacing a file of that name only once the whole
// report is on disk.
[[nodiscard]] ReportFileResult writeReportFile(const std::string& name,
                                               const std::function<bool(platform::ByteSink&)>& produce,
                                               platform::FileSystem& fs = platform::FileSystem::host());

// The error a failed write shows (caption "ERROR").
inline constexpr const char* kReportFileFailedText = "Could not create a file!";

}  // namespace catalog
