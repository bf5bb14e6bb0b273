#include "catalog/summary/PrintSummary.h"

#include "catalog/report/PrintJob.h"
#include "catalog/summary/SummaryDialog.h"
#include "catalog/summary/SummaryReport.h"

namespace catalog {

void printSummary(SummaryDialog& dialog) {
  platform::ui::Printer printer;
  (void)printer.setOrientation(portraitOrientation() ? platform::ui::Orientation::Portrait
                                                     : platform::ui::Orientation::Landscape);
  reportOptions().font = defaultReportFont(printer.resolution(), platform::ui::Printer::screenResolution());
  std::unique_ptr<TablePrintout> report;
  {
    const auto dc = printer.measuringContext();
    dc->selectFont(reportOptions().font);
    report = buildSummaryReport(dialog.list(), dialog.field(), measureCharWidths(*dc), reportOptions().font);
  }
  sendReport(dialog, printer, *report, dialog.catalog().fileName());
}

}  // namespace catalog
