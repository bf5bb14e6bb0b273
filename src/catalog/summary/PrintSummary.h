// Printing the summary's counts as a three-column table, to the printer or a text file.
#pragma once

namespace catalog {

class SummaryDialog;

// The Print button of the Summary dialog: prints dialog.list() by dialog.field().
void printSummary(SummaryDialog& dialog);

}  // namespace catalog
