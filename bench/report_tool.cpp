// Helper of bench/report-memory: a whole run of the report path as the program takes it.
//   report_tool DIR   loads DIR/DATA.dat and writes the whole catalogue to DIR/report.txt
//                     in the rows layout with every field, measured in the report font
#include <cstdio>

#include "catalog/report/ReportBuild.h"
#include "catalog/report/ReportFile.h"
#include "data_largest_catalogue.h"
#include "report_bench_support.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  reportbench::application();
  databench::QuietNotices notices;
  catalog::CatalogFile catalog(notices);
  catalog.loadFrom(dir + "/DATA.dat");
  if (catalog.status() != catalog::FileStatus::Usable || catalog.isEmpty()) return 1;
  platform::ui::Printer printer;
  catalog::ReportOptions options;
  const catalog::PickLists lists;  // not grouped: no list heads a group
  options.font = catalog::defaultReportFont(printer.resolution(), platform::ui::Printer::screenResolution());
  const auto report = catalog::buildCatalogReport(catalog.letters(), options, lists, {}, reportbench::measure(printer, options.font));
  const auto written = catalog::writeReportFile(dir + "/report.txt", [&](platform::ByteSink& sink) {
    platform::NoProgress progress;
    return report->writeText(sink, progress) == catalog::ReportTextResult::Written;
  });
  return written == catalog::ReportFileResult::Written ? 0 : 1;
}
