// The report subcommand: the catalogue report the Print dialog makes, with the default
// options or those of a saved report template, laid out on the printer the windows use,
// written as the Print dialog's text file or as a PDF file. Needs the platform's
// application object (offscreen is enough) for measuring and drawing text.
#pragma once

#include "catalog/cli/CommandLine.h"
#include "catalog/cli/Console.h"

namespace catalog {

int runReport(const Invocation& invocation, Console& console);

}  // namespace catalog
