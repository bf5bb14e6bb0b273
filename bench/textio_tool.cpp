// Helper of bench/compare-sqlite-textio; prints the seconds the export or import took.
//   textio_tool export DATA.dat OUT.txt   loads the catalogue, then exports every record
//                                         (tabs, no delimiter, every field) to OUT.txt
//   textio_tool import IN.txt             imports IN.txt with the same options into an
//                                         empty catalogue
#include <chrono>
#include <cstdio>
#include <cstring>

#include "catalog/data/CatalogFile.h"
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
  const catalog::TextTransferOptions options;
  if (argc == 4 && std::strcmp(argv[1], "export") == 0) {
    catalog.loadFrom(argv[2]);
    if (catalog.status() != catalog::FileStatus::Usable) return 1;
    catalog::ExportOutcome outcome;
    const double seconds = secondsOf([&] { outcome = catalog::exportText(argv[3], catalog, options, progress); });
    std::printf("%.4f\n", seconds);
    return outcome.status == catalog::ExportStatus::Written ? 0 : 1;
  }
  if (argc == 3 && std::strcmp(argv[1], "import") == 0) {
    catalog::ImportOutcome outcome;
    const double seconds = secondsOf([&] {
      const auto source = catalog::openTextFile(argv[2]);
      if (source) outcome = catalog::importText(*source, catalog, options, progress);
      else outcome.status = catalog::ImportStatus::ReadFailed;
    });
    std::printf("%.4f\n", seconds);
    std::fprintf(stderr, "%zu records added, %zu not filed\n", outcome.added, outcome.notFiled);
    return outcome.status == catalog::ImportStatus::Imported ? 0 : 1;
  }
  std::fprintf(stderr, "usage: %s export DATA.dat OUT.txt | import IN.txt\n", argv[0]);
  return 2;
}
