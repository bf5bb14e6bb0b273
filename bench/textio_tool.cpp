// Helper of bench/compare-sqlite-textio; prints the seconds the export or import took.
//   textio_tool export DATA.dat OUT.txt   loads the catalogue, then exports every record
//                                         (tabs, no delimiter, every field) to OUT.txt
//   textio_tool import IN.txt             imports IN.txt with the same options into an
//                                         empty catalogue
//   textio_tool export-csv DATA.dat OUT.csv, import-csv IN.csv
//                                         the same for spreadsheets: commas and quotes,
//                                         column names in the first line, UTF-8; the
//                                         import reads the columns by their names
#include <chrono>
#include <cstdio>
#include <string_view>

#include "catalog/data/CatalogFile.h"
#include "catalog/textio/ImportMapping.h"
#include "catalog/textio/TextExport.h"
#include "catalog/textio/TextImport.h"

namespace {

class QuietNotices final : public platform::NoticeSink {
  void notify(const platform::Notice&) override {}
};

template <typename Work>
double secondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  QuietNotices notices;
  catalog::CatalogFile catalog(notices);
  platform::NoProgress progress;
  std::string_view command = argc >= 2 ? argv[1] : "";
  const bool csv = command.ends_with("-csv");
  if (csv) command.remove_suffix(4);
  catalog::TextTransferOptions options;
  if (csv) {
    options.separator = catalog::kComma;
    options.delimiter = catalog::kQuote;
    options.columnNames = true;
    options.utf8 = true;
  }
  if (argc == 4 && command == "export") {
    catalog.loadFrom(argv[2]);
    if (catalog.status() != catalog::FileStatus::Usable) return 1;
    catalog::ExportOutcome outcome;
    const double seconds = secondsOf([&] { outcome = catalog::exportText(argv[3], catalog, options, progress); });
    std::printf("%.4f\n", seconds);
    return outcome.status == catalog::ExportStatus::Written ? 0 : 1;
  }
  if (argc == 3 && command == "import") {
    catalog::ImportOutcome outcome;
    const double seconds = secondsOf([&] {
      const auto source = catalog::openTextFile(argv[2]);
      if (!source) {
        outcome.status = catalog::ImportStatus::ReadFailed;
        return;
      }
      // By name as the import preview first offers it, else by position.
      const auto names = csv ? catalog::readColumnNames(*source, options) : std::nullopt;
      const catalog::ColumnPlan plan =
          names ? catalog::ImportMapping(*names, options).plan() : catalog::positionalPlan(options);
      outcome = catalog::importText(*source, catalog, options, plan, progress);
    });
    std::printf("%.4f\n", seconds);
    std::fprintf(stderr, "%zu records added, %zu not filed\n", outcome.added, outcome.notFiled);
    return outcome.status == catalog::ImportStatus::Imported ? 0 : 1;
  }
  std::fprintf(stderr, "usage: %s export[-csv] DATA.dat OUT | import[-csv] IN\n", argv[0]);
  return 2;
}
