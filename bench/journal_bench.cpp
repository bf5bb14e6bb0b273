// The journal's share of a change at the largest catalogue: a record edited and
// committed (the pause the user could feel after OK, with the append; the sync runs on
// its own thread), and the replay of a thousand such edits at the next start (each record
// it takes out is looked for through its letter).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "catalog/journal/Recovery.h"
#include "catalog/journal/SessionJournal.h"
#include "data_largest_catalogue.h"

namespace {

using databench::QuietNotices;

struct Largest {
  Largest() : dir(std::filesystem::temp_directory_path() / ("tomevox-journal-bench-" + std::to_string(::getpid()))),
              catalog(notices) {
    std::filesystem::create_directories(dir);
    catalog::CatalogFile::setSerialTieBreak(catalog::SerialTieBreak::On);
    catalog.loadFrom((dir / "DATA.dat").string());
    databench::fillLargest(catalog);
    catalog.save();
  }
  ~Largest() { std::filesystem::remove_all(dir); }
  // Takes a record of letter M out, gives it an author it never had and files it again.
  void edit() {
    catalog.setLetter('M');
    auto record = catalog.takeRecord(edits % catalog.current().count());
    record->setField(catalog::RecordField::author, "Edited " + std::to_string(edits++));
    (void)catalog.addRecord(std::move(record));
  }
  int edits = 0;
  std::filesystem::path dir;
  QuietNotices notices;
  catalog::CatalogFile catalog;
};

Largest& largest() {
  static Largest made;
  return made;
}

void BM_CommitOneEdit(benchmark::State& state) {
  Largest& l = largest();
  catalog::SessionJournal journal(l.catalog);
  for (auto _ : state) {
    l.edit();
    journal.commit();
  }
  journal.discard();
}
BENCHMARK(BM_CommitOneEdit)->Unit(benchmark::kMicrosecond);

void BM_ReplayAThousandEdits(benchmark::State& state) {
  Largest& l = largest();
  std::vector<std::string> changes;
  {
    catalog::SessionJournal journal(l.catalog);
    for (int n = 0; n < 1000; ++n) {
      l.edit();
      journal.commit();
    }
    changes = catalog::findJournal(l.catalog.fileName()).changes;
    journal.discard();
  }
  if (changes.size() != 1000) state.SkipWithError("the journal does not hold the thousand edits");
  for (auto _ : state) catalog::replayChanges(changes, l.catalog);
}
BENCHMARK(BM_ReplayAThousandEdits)->Unit(benchmark::kMillisecond);

}  // namespace
