// Helper of bench/compare-sqlite.
//   data_catalogue_tool generate DIR   writes DIR/DATA.dat (the largest catalogue) and DIR/rows.tsv
//   data_catalogue_tool roundtrip      loads DATA.dat of the current directory and saves it,
//                                      as a run of the program does between start and close
#include <cstring>

#include "data_largest_catalogue.h"

int main(int argc, char** argv) {
  databench::QuietNotices notices;
  catalog::CatalogFile catalog(notices);
  if (argc == 3 && std::strcmp(argv[1], "generate") == 0) {
    const std::string dir = argv[2];
    catalog.loadFrom(dir + "/DATA.dat");
    catalog.startEmpty();
    databench::fillLargest(catalog);
    catalog.save();
    const bool rows = databench::writeRows(dir + "/rows.tsv");
    return catalog.status() == catalog::FileStatus::Usable && rows ? 0 : 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "roundtrip") == 0) {
    catalog.load();
    if (catalog.status() != catalog::FileStatus::Usable) return 1;
    catalog.save();
    return catalog.status() == catalog::FileStatus::Usable ? 0 : 1;
  }
  std::fprintf(stderr, "usage: %s generate DIR | roundtrip\n", argv[0]);
  return 2;
}
