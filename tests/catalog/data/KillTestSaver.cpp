// Saves generation after generation of a catalogue into DATA.dat in the directory it is
// given, for ever, continuing from the generation it finds there. Prints "ready" once the
// first save is complete. The kill test stops it with SIGKILL at random moments.
#include <unistd.h>

#include <charconv>
#include <cstdio>

#include "KillGeneration.h"
#include "TestNotices.h"

namespace {

// The generation a loaded catalogue holds, 0 when it holds none.
int generationOf(catalog::CatalogFile& catalog) {
  const catalog::CatalogRecord* first = catalog.firstRecord();
  if (!first) return 0;
  const std::string_view author = first->field(catalog::RecordField::author);
  const std::string_view prefix = "generation ";
  int g = 0;
  if (author.substr(0, prefix.size()) == prefix)
    std::from_chars(author.data() + prefix.size(), author.data() + author.size(), g);
  return g;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || ::chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
    return 2;
  }
  testsupport::StderrNotices notices;
  catalog::CatalogFile catalog(notices);
  catalog.load();
  if (catalog.status() != catalog::FileStatus::Usable) return 3;
  bool told = false;
  for (int g = generationOf(catalog) + 1;; ++g) {
    catalogtest::fillGeneration(catalog, g);
    catalog.save();
    if (catalog.status() != catalog::FileStatus::Usable) return 4;
    if (!told) {
      std::puts("ready");
      std::fflush(stdout);
      told = true;
    }
  }
}
