/*
 * Sends an invocation to its subcommand and returns the exit status. Help and version need only
 * standard output and are answered first; the others share a console built from both descriptors
 * and the stop flag.
 */
#include "catalog/cli/RunCommandLine.h"

#include <unistd.h>

#include <cstdlib>

#include "catalog/cli/ReportCommand.h"
#include "catalog/cli/StopSignals.h"
#include "catalog/cli/Subcommands.h"
#include "platform/ui/Application.h"

namespace catalog {

int reportUsageError(const UsageError& error) {
  DescriptorSink err(STDERR_FILENO);
  (void)put(err, "tomevox: " + error.text + "\n" + usageLine(error.command) + "\n");
  return kExitUsage;
}

int runCommandLine(const Invocation& invocation, int& argc, char** argv) {
  DescriptorSink out(STDOUT_FILENO);
  DescriptorSink err(STDERR_FILENO);
  switch (invocation.command) {
    case Subcommand::Help:
      return put(out, helpText(invocation.helpOf)) ? kExitDone : kExitFailed;
    case Subcommand::Version:
      return put(out, versionText() + "\n") ? kExitDone : kExitFailed;
    default:
      break;
  }
  Console console{.out = out, .err = err, .errIsTerminal = ::isatty(STDERR_FILENO) == 1, .stopRequested = stopSignalled, .folder = {}};
  switch (invocation.command) {
    case Subcommand::Export:
      catchStopSignals();
      return runExport(invocation, console);
    case Subcommand::Import:
      catchStopSignals();
      return runImport(invocation, console);
    // Summary and Check install no stop handlers, so an interrupt normally ends them at once.
    case Subcommand::Summary:
      return runSummary(invocation, console);
    case Subcommand::Check:
      return runCheck(console);
    case Subcommand::Report: {
      // Text is measured and drawn by the platform's fonts; no display is needed for that.
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      // Qt reads the platform name while the application object is built, so the variable is set
      // before it. The object must live until the report has been measured and drawn.
      platform::ui::Application app("Tomevox", argc, argv);
      catchStopSignals();
      return runReport(invocation, console);
    }
    // Any command without a case here, such as the window's own, counts as wrong usage.
    default:
      return kExitUsage;
  }
}

}  // namespace catalog
