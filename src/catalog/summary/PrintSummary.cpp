#include "catalog/summary/PrintSummary.h"

#include "catalog/report/PrintJob.h"
#include "catalog/summary/SummaryDialog.h"
#include "catalog/summary/SummaryReport.h"

namespace catalog {

void printSummary(SummaryDialog& dialog) {
  platform::ui::Printer printer;
  // The summary prints in the default report font; the report's own font stays as it is.
  const platform::ui::LogFont font = defaultReportFont(printer.resolution(), platform::ui::Printer::screenResolution());
  std::unique_ptr<TablePrintout> report;
  {
    const auto dc = measuringContextFor(printer, dialog.printSettings(), font);
    report = buildSummaryReport(dialog.list(), dialog.field(), measureCharWidths(*dc), font);
  }
  sendReport(dialog, printer, *report, dialog.catalog().fileName());
}

}  // namespace catalog
