// The program's entry for everything but the window: runs the subcommand the arguments
// name with standard output, standard error and the stop signals, and gives its exit
// status. The window's own start stays with main.
#pragma once

#include "catalog/cli/CommandLine.h"

namespace catalog {

// The exit status of `invocation`, which is no Window invocation.
int runCommandLine(const Invocation& invocation, int& argc, char** argv);
// Says what was wrong and shows the usage line; the exit status of wrong usage.
int reportUsageError(const UsageError& error);

}  // namespace catalog
