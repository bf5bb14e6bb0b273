// The pick lists against the largest catalogue the data file holds: 26 letters of 16380
// records, thousands of distinct authors, categories, publishers and locations.
// Merging runs after every load, so it must stay well under a tenth of a second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "catalog/data/CatalogFile.h"
#include "catalog/lists/ListValues.h"
#include "catalog/lists/PickLists.h"

namespace {

class Silent final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice&) override {}
};

constexpr int kDistinctAuthors = 12000;
constexpr int kDistinctCategories = 3000;
constexpr int kDistinctPublishers = 6000;
constexpr int kDistinctLocations = 4000;

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

// Built, saved and loaded again in a temporary directory, so that the records lie in
// memory as a loaded data file's do.
catalog::CatalogFile& largestCatalogue() {
  static Silent silent;
  static catalog::CatalogFile* catalog = [] {
    char directory[] = "/tmp/tomevox-lists-bench-XXXXXX";
    if (!::mkdtemp(directory) || ::chdir(directory) != 0) std::abort();
    auto* c = new catalog::CatalogFile(silent);
    c->startEmpty();
    int serial = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      for (int i = 0; i < catalog::LetterCollection::kMaxCount; ++i, ++serial) {
        auto record = std::make_unique<catalog::CatalogRecord>();
        record->setField(catalog::RecordField::title, std::string(1, letter) + numbered(" title ", 100000 + i));
        // Every few records leave a field empty, as real catalogues do.
        if (serial % 7) record->setField(catalog::RecordField::author, numbered("Author ", serial * 7919 % kDistinctAuthors));
        record->setField(catalog::RecordField::category, numbered("Category ", serial * 104729 % kDistinctCategories));
        if (serial % 5) record->setField(catalog::RecordField::publisher, numbered("Publisher ", serial % kDistinctPublishers));
        record->setField(catalog::RecordField::location, numbered("Shelf ", serial * 31 % kDistinctLocations));
        if (c->addRecord(std::move(record))) std::abort();
      }
    }
    c->save();
    c->load();
    if (c->status() != catalog::FileStatus::Usable) std::abort();
    std::filesystem::remove_all(directory);
    return c;
  }();
  return *catalog;
}

catalog::PickLists lists;

// Every list back to "Unknown" alone, as after a first start without list files.
void resetLists() {
  for (const catalog::ListKind kind : catalog::kListKinds) {
    catalog::PickList& list = lists.list(kind);
    list.items = catalog::SortedTextList();
    list.items.insert(catalog::kUnknownValue);
    list.selected = list.items;
  }
}

// The first load of the largest catalogue: every value is new to the lists.
void BM_MergeNewValues(benchmark::State& state) {
  const catalog::CatalogFile& catalog = largestCatalogue();
  for (auto _ : state) {
    state.PauseTiming();
    resetLists();
    state.ResumeTiming();
    benchmark::DoNotOptimize(catalog::mergeListValues(catalog, lists));
  }
  state.counters["authors"] = lists.list(catalog::ListKind::Authors).items.count();
}
BENCHMARK(BM_MergeNewValues)->Unit(benchmark::kMillisecond);

// A later load of the same catalogue: the lists hold every value already.
void BM_MergeKnownValues(benchmark::State& state) {
  const catalog::CatalogFile& catalog = largestCatalogue();
  resetLists();
  (void)catalog::mergeListValues(catalog, lists);
  for (auto _ : state) benchmark::DoNotOptimize(catalog::mergeListValues(catalog, lists));
}
BENCHMARK(BM_MergeKnownValues)->Unit(benchmark::kMillisecond);

// Deleting an item nobody uses walks every record (the Lists dialog's Delete).
void BM_IsValueUsedMiss(benchmark::State& state) {
  const catalog::CatalogFile& catalog = largestCatalogue();
  for (auto _ : state)
    benchmark::DoNotOptimize(catalog::isValueUsed(catalog, catalog::HiddenRecords{}, catalog::ListKind::Publishers, "Nobody's Press"));
}
BENCHMARK(BM_IsValueUsedMiss)->Unit(benchmark::kMillisecond);

}  // namespace
