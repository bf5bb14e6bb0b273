// Filters over the largest catalogue the data file holds (26 letters of 16380 records):
// the Filters dialog's OK, which gives back what the last filter hid and hides again,
// here half of the records, and the restore that runs before every save and load. Both
// must stay well under a fifth of a second.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "data_largest_catalogue.h"
#include "catalog/lists/Filters.h"
#include "catalog/lists/HiddenRecords.h"
#include "catalog/lists/ListValues.h"
#include "catalog/lists/PickLists.h"

namespace {

// The pick lists of the largest catalogue, with every value it uses.
catalog::PickLists& lists() {
  static catalog::PickLists* all = new catalog::PickLists;
  return *all;
}

catalog::CatalogFile& largestCatalogue() {
  static databench::QuietNotices quiet;
  static catalog::CatalogFile* catalog = [] {
    auto* c = new catalog::CatalogFile(quiet);
    c->startEmpty();
    databench::fillLargest(*c);
    (void)catalog::mergeListValues(*c, lists());
    return c;
  }();
  return *catalog;
}

// Lets every other author through: about half of the records.
void selectHalfTheAuthors() {
  catalog::PickList& authors = lists().list(catalog::ListKind::Authors);
  std::vector<std::string> half;
  for (int i = 0; i < authors.items.count(); i += 2) half.push_back(authors.items[i]);
  authors.selected = catalog::SortedTextList::fromTexts(half);
}

void BM_FiltersOkHidingHalf(benchmark::State& state) {
  catalog::CatalogFile& catalog = largestCatalogue();
  selectHalfTheAuthors();
  catalog::HiddenRecords hidden;
  hidden.hideFiltered(catalog, catalog::FilterSet(lists()));
  for (auto _ : state) hidden.hideFiltered(catalog, catalog::FilterSet(lists()));
  state.counters["hidden"] = hidden.count();
  hidden.restoreHidden(catalog);
}
BENCHMARK(BM_FiltersOkHidingHalf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RestoreBeforeSave(benchmark::State& state) {
  catalog::CatalogFile& catalog = largestCatalogue();
  selectHalfTheAuthors();
  catalog::HiddenRecords hidden;
  for (auto _ : state) {
    state.PauseTiming();
    hidden.hideFiltered(catalog, catalog::FilterSet(lists()));
    state.ResumeTiming();
    hidden.restoreHidden(catalog);
  }
}
BENCHMARK(BM_RestoreBeforeSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same after a record of every letter was re-filed while the filter was in force
// (as the details window does): the hidden records are merged back by the catalogue's order.
void BM_RestoreAfterEveryLetterChanged(benchmark::State& state) {
  catalog::CatalogFile& catalog = largestCatalogue();
  selectHalfTheAuthors();
  catalog::HiddenRecords hidden;
  for (auto _ : state) {
    state.PauseTiming();
    hidden.hideFiltered(catalog, catalog::FilterSet(lists()));
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      catalog.setLetter(letter);
      if (catalog.addRecord(catalog.takeRecord(0))) std::abort();
    }
    state.ResumeTiming();
    hidden.restoreHidden(catalog);
  }
}
BENCHMARK(BM_RestoreAfterEveryLetterChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
