// The contents window over the largest catalogue: how long a page refresh and one key
// press in the Find box take. Runs offscreen.
#include <benchmark/benchmark.h>

#include "bench_frame.h"
#include "catalog/app/MainFrame.h"
#include "data_largest_catalogue.h"
#include "platform/testing/UiDriver.h"

namespace {

// One frame on the largest catalogue for the whole run.
catalog::MainFrame& largestFrame() {
  static catalog::MainFrame& frame = databench::frameOnCatalogue("tomevox-contents-bench", databench::fillLargest);
  return frame;
}

void BM_RefreshPage(benchmark::State& state) {
  catalog::ContentsWindow& contents = *largestFrame().contents();
  contents.gotoLetter('M' - 'A');
  for (auto _ : state) contents.refreshPage();
}
BENCHMARK(BM_RefreshPage)->Unit(benchmark::kMicrosecond);

// One key press worth of incremental find: commit, find the prefix, show its spread.
void BM_IncrementalFindKeyPress(benchmark::State& state) {
  catalog::ContentsWindow& contents = *largestFrame().contents();
  const std::string prefixes[] = {"M1", "M10", "M108", "M1083", "Q12"};
  std::size_t i = 0;
  for (auto _ : state) contents.incrementalFind(prefixes[i++ % 5]);
}
BENCHMARK(BM_IncrementalFindKeyPress)->Unit(benchmark::kMicrosecond);

}  // namespace
