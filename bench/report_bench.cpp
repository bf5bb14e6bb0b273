// Speed of reports of the largest catalogue (26 x 16380 records): the whole catalogue as
// a rows-layout text file with every field, the first page of its preview (records sorted,
// the first page laid out and drawn), its page count, and a PDF of the first 10,000
// records in columns.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "catalog/report/ReportBuild.h"
#include "catalog/report/ReportFile.h"
#include "data_largest_catalogue.h"
#include "platform/ui/PainterDeviceContext.h"
#include "report_bench_support.h"

namespace {

// A directory for the files the benchmarks write, removed at the end of the run.
struct Scratch {
  Scratch() : path(std::filesystem::temp_directory_path() / ("tomevox-report-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

const std::filesystem::path& scratch() {
  static const Scratch dir;
  return dir.path;
}

catalog::CatalogFile& largest() {
  static databench::QuietNotices notices;
  static catalog::CatalogFile* catalog = [] {
    auto* file = new catalog::CatalogFile(notices);
    databench::fillLargest(*file);
    return file;
  }();
  return *catalog;
}

catalog::ReportOptions optionsFor(platform::ui::Printer& printer, bool columns) {
  catalog::ReportOptions options;
  options.font = catalog::defaultReportFont(printer.resolution(), platform::ui::Printer::screenResolution());
  if (columns) {
    options.words[catalog::kRowsWord] = 0;
    options.words[catalog::kColumnsWord] = 1;
  }
  return options;
}

void BM_WholeCatalogueAsRowsTextFile(benchmark::State& state) {
  reportbench::application();
  catalog::CatalogFile& catalog = largest();
  platform::ui::Printer printer;
  const catalog::ReportOptions options = optionsFor(printer, false);
  const catalog::PickLists lists;  // not grouped: no list heads a group
  const std::string file = (scratch() / "report.txt").string();
  for (auto _ : state) {
    const auto report = catalog::buildCatalogReport(catalog.letters(), options, lists, {}, reportbench::measure(printer, options.font));
    const auto written = catalog::writeReportFile(file, [&](platform::ByteSink& sink) {
      platform::NoProgress progress;
      return report->writeText(sink, progress) == catalog::ReportTextResult::Written;
    });
    if (written != catalog::ReportFileResult::Written) state.SkipWithError("write failed");
  }
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(file)) / 1e6;
}
BENCHMARK(BM_WholeCatalogueAsRowsTextFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PreviewFirstPageOfWholeCatalogue(benchmark::State& state) {
  reportbench::application();
  catalog::CatalogFile& catalog = largest();
  platform::ui::Printer printer;
  const catalog::ReportOptions options = optionsFor(printer, false);
  const catalog::PickLists lists;  // not grouped: no list heads a group
  platform::ui::ImageDeviceContext page(printer.pageSize());
  for (auto _ : state) {
    const auto report = catalog::buildCatalogReport(catalog.letters(), options, lists, {}, reportbench::measure(printer, options.font));
    const auto measuring = printer.measuringContext();
    if (!report->setPrintParams(*measuring)) state.SkipWithError("no page");
    report->printPage(1, page);
    benchmark::DoNotOptimize(report->hasNextPage(1));
  }
}
BENCHMARK(BM_PreviewFirstPageOfWholeCatalogue)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the preview and the printing box add to that to say "page 1 of M": the whole page map.
void BM_PageCountOfWholeCatalogue(benchmark::State& state) {
  reportbench::application();
  catalog::CatalogFile& catalog = largest();
  platform::ui::Printer printer;
  const catalog::ReportOptions options = optionsFor(printer, false);
  const catalog::PickLists lists;  // not grouped: no list heads a group
  int pages = 0;
  for (auto _ : state) {
    const auto report = catalog::buildCatalogReport(catalog.letters(), options, lists, {}, reportbench::measure(printer, options.font));
    const auto measuring = printer.measuringContext();
    if (!report->setPrintParams(*measuring)) state.SkipWithError("no page");
    pages = report->pageCount();
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_PageCountOfWholeCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PdfOfTenThousandRecordsInColumns(benchmark::State& state) {
  reportbench::application();
  // The first 10,000 records: letters A and the start of B.
  catalog::Letters first;
  catalog::CatalogFile& catalog = largest();
  int taken = 0;
  for (int i = 0; i < catalog.letter('A').count() && taken < 10000; ++i, ++taken)
    first[0].appendLoaded(catalog.letter('A').at(i).copy());
  platform::ui::Printer printer;
  const catalog::ReportOptions options = optionsFor(printer, true);
  const catalog::PickLists lists;  // not grouped: no list heads a group
  const auto measured = reportbench::measure(printer, options.font);
  catalog::PrintFieldSet fields;
  for (int f : {0, 1, 2, 6, 8, 10, 11}) fields.set(static_cast<std::size_t>(f));
  const auto columns = catalog::makeReportColumns(fields, measured.widths, 0);
  const std::string pdf = (scratch() / "report.pdf").string();
  reportbench::PdfAnswers answers(pdf);
  for (auto _ : state) {
    const auto report = catalog::buildCatalogReport(first, options, lists, columns.columns, measured);
    if (printer.print(nullptr, *report) != platform::ui::PrintOutcome::Printed) state.SkipWithError("not printed");
  }
  state.counters["records"] = taken;
  state.counters["PDF MB"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1e6;
}
BENCHMARK(BM_PdfOfTenThousandRecordsInColumns)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
