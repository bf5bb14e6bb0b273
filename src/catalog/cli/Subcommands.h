// The subcommands that need no window: export, import, summary and check. Each runs the
// catalogue session on the catalogue's folder with the code the windows use, and returns
// the program's exit status (0 done, 1 failed). Only import writes the catalogue's files,
// under the data-file lock; the others read them through a file system that refuses writes.
#pragma once

#include "catalog/cli/CommandLine.h"
#include "catalog/cli/Console.h"

namespace catalog {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

inline constexpr const char* kHeldElsewhereText = "the catalogue is open in another copy of tomevox";

int runExport(const Invocation& invocation, Console& console);
int runImport(const Invocation& invocation, Console& console);
int runSummary(const Invocation& invocation, Console& console);
int runCheck(Console& console);

}  // namespace catalog
