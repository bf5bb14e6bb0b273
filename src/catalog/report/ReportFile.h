// Writing a report to a text file the user named (never one of the program's own files,
// ProgramFiles.h): through a temporary file renamed into place, so a failure leaves no
// partial report and an earlier file of that name as it was.
#pragma once

#include <functional>
#include <string>

#include "platform/base/ByteWriter.h"
#include "platform/base/FileSystem.h"

namespace catalog {

enum class ReportFileResult { Written, Failed };

// Writes what `produce` gives to `name`, replacing a file of that name only once the whole
// report is on disk.
[[nodiscard]] ReportFileResult writeReportFile(const std::string& name,
                                               const std::function<bool(platform::ByteSink&)>& produce,
                                               platform::FileSystem& fs = platform::FileSystem::host());

// The error a failed write shows (caption "ERROR").
inline constexpr const char* kReportFileFailedText = "Could not create a file!";

}  // namespace catalog
