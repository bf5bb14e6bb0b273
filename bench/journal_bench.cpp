// The journal's share of a change at the largest catalogue: a record edited through the
// session, the change committed with it (the pause the user could feel after OK, with the
// append; the sync runs on its own thread), and the replay of a thousand such edits at the
// next start (each record it takes out is looked for through its letter).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "catalog/journal/Recovery.h"
#include "catalog/session/CatalogSession.h"
#include "data_largest_catalogue.h"

namespace {

using databench::QuietNotices;

// A folder holding the largest catalogue, and a session on it keeping its journal.
struct Largest {
  Largest() : dir(std::filesystem::temp_directory_path() / ("tomevox-journal-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    {
      catalog::CatalogFile file(notices);
      file.loadFrom((dir / "DATA.dat").string());
      databench::fillLargest(file);
      file.save();
    }
    session = std::make_unique<catalog::CatalogSession>(notices, dir.string());
    if (!session->lockDataFile()) std::abort();
    session->load();
    session->takeUpLastSession([](const std::string&) { return false; });
  }
  ~Largest() {
    session.reset();
    std::filesystem::remove_all(dir);
  }
  // Takes a record of letter M out, gives it an author it never had and files it again.
  void edit() {
    catalog::CatalogFile& catalog = session->catalog();
    catalog.setLetter('M');
    auto record = session->takeRecord(edits % catalog.current().count());
    record->setField(catalog::RecordField::author, "Edited " + std::to_string(edits++));
    (void)session->fileRecord(std::move(record));
  }
  std::filesystem::path dir;
  QuietNotices notices;
  std::unique_ptr<catalog::CatalogSession> session;
  int edits = 0;
};

Largest& largest() {
  static Largest made;
  return made;
}

void BM_EditAndCommit(benchmark::State& state) {
  Largest& l = largest();
  for (auto _ : state) l.edit();
}
BENCHMARK(BM_EditAndCommit)->Unit(benchmark::kMicrosecond);

void BM_ReplayAThousandEdits(benchmark::State& state) {
  Largest& l = largest();
  std::filesystem::remove(catalog::journalFileOf(l.session->catalog().fileName()));
  l.session->takeUpLastSession([](const std::string&) { return false; });
  for (int n = 0; n < 1000; ++n) l.edit();
  const std::vector<std::string> changes = catalog::findJournal(l.session->catalog().fileName()).changes;
  if (changes.size() != 1000) state.SkipWithError("the journal does not hold the thousand edits");
  for (auto _ : state) l.session->replay(changes);
}
BENCHMARK(BM_ReplayAThousandEdits)->Unit(benchmark::kMillisecond);

}  // namespace
