// Speed of the catalogue's data core at the largest size the data file holds: loading
// and saving the file (and producing its bytes alone, for records read and never changed
// and for the same records changed in memory), the incremental find's prefix lookup and a search of every field
// that finds nothing (the worst case of the Search command).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "catalog/data/DataFile.h"
#include "data_largest_catalogue.h"

namespace {

using databench::QuietNotices;

// A directory holding DATA.dat with the largest catalogue, made once per run.
const std::string& largestFile() {
  static const std::string path = [] {
    const auto dir = std::filesystem::temp_directory_path() / ("tomevox-data-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    static QuietNotices notices;
    catalog::CatalogFile catalog(notices);
    const std::string file = (dir / "DATA.dat").string();
    catalog.loadFrom(file);  // a new name: an empty catalogue
    databench::fillLargest(catalog);
    catalog.save();
    std::atexit([] { std::filesystem::remove_all(std::filesystem::path(largestFile()).parent_path()); });
    return file;
  }();
  return path;
}

struct Loaded {
  Loaded() : catalog(notices) {
    catalog.loadFrom(largestFile());
  }
  QuietNotices notices;
  catalog::CatalogFile catalog;
};

void BM_Load(benchmark::State& state) {
  Loaded loaded;
  for (auto _ : state) {
    loaded.catalog.load();
    benchmark::DoNotOptimize(loaded.catalog.letter('Z').count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(largestFile())));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  Loaded loaded;
  for (auto _ : state) {
    loaded.catalog.save();
    if (loaded.catalog.status() != catalog::FileStatus::Usable) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(largestFile())));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// Takes the bytes and drops them, so only producing them is measured.
class DroppingSink final : public platform::ByteSink {
 public:
  bool write(std::span<const std::uint8_t> bytes) override {
    benchmark::DoNotOptimize(bytes.data());
    return true;
  }
};

void encode(benchmark::State& state, const catalog::CatalogFile& catalog) {
  for (auto _ : state) {
    DroppingSink sink;
    const catalog::OrderingSettings& order = catalog.ordering();
    if (!catalog::encodeDataFile(sink, catalog.letters(), catalog.sorting(), order.keyFirst, order.keyLast))
      state.SkipWithError("encoding failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(largestFile())));
}

void BM_EncodeAsLoaded(benchmark::State& state) {
  Loaded loaded;
  encode(state, loaded.catalog);
}
BENCHMARK(BM_EncodeAsLoaded)->Unit(benchmark::kMillisecond);

void BM_EncodeEveryRecordChanged(benchmark::State& state) {
  Loaded loaded;
  for (char c = 'A'; c <= 'Z'; ++c) {
    catalog::LetterCollection& letter = loaded.catalog.letter(c);
    for (int i = 0; i < letter.count(); ++i) letter.at(i).setField(0, std::string(letter.at(i).title()));
  }
  encode(state, loaded.catalog);
}
BENCHMARK(BM_EncodeEveryRecordChanged)->Unit(benchmark::kMillisecond);

void BM_FindPrefix(benchmark::State& state) {
  Loaded loaded;
  // The last title of the letter: the lookup walks the whole letter.
  const std::string text = databench::fieldText('Q', databench::kRecordsPerLetter - 1, 0).substr(0, 7);
  for (auto _ : state) {
    int index = 0;
    benchmark::DoNotOptimize(loaded.catalog.findPrefix(text, 0, index));
  }
}
BENCHMARK(BM_FindPrefix)->Unit(benchmark::kMicrosecond);

void BM_FindTextMissAllFields(benchmark::State& state) {
  Loaded loaded;
  for (auto _ : state) {
    loaded.catalog.setLetter('A');
    int rec = 0, field = 0, pos = 0;
    benchmark::DoNotOptimize(loaded.catalog.findInAllFields("zqx", rec, field, pos));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(std::filesystem::file_size(largestFile())));
}
BENCHMARK(BM_FindTextMissAllFields)->Unit(benchmark::kMillisecond);

}  // namespace
