// The summary and the chart over the largest catalogue (26 x 16380 records, 16,000
// distinct authors, 3,000 categories, 6,000 publishers, 4,000 locations): counting per
// field, opening the dialog, opening the chart window, one page step and one bar/pie
// switch, each with the chart painted into an image of the window's size. Runs offscreen.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_frame.h"
#include "catalog/app/MainFrame.h"
#include "catalog/summary/SummaryDialog.h"
#include "data_largest_catalogue.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/PainterDeviceContext.h"

namespace {

using catalog::RecordField;

// The largest catalogue's records, with as many distinct values per counted field as a
// large real catalogue has (every seventh author and fifth publisher left empty).
void fillWithDistinctValues(catalog::CatalogFile& file) {
  int serial = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    for (int i = 0; i < databench::kRecordsPerLetter; ++i, ++serial) {
      auto record = std::make_unique<catalog::CatalogRecord>();
      for (int f = 0; f < catalog::kFieldCount; ++f) record->appendField(databench::fieldText(letter, i, f));
      record->setField(RecordField::author, serial % 7 ? "Author " + std::to_string(serial * 7919 % 16000) : "");
      record->setField(RecordField::category, "Category " + std::to_string(serial * 104729 % 3000));
      record->setField(RecordField::publisher, serial % 5 ? "Publisher " + std::to_string(serial % 6000) : "");
      record->setField(RecordField::location, "Shelf " + std::to_string(serial * 31 % 4000));
      if (file.addRecord(std::move(record))) std::abort();
    }
  }
}

// One frame on the largest catalogue for the whole run, shown.
catalog::MainFrame& largestFrame() {
  static catalog::MainFrame& frame = [] () -> catalog::MainFrame& {
    catalog::MainFrame& f = databench::frameOnCatalogue("tomevox-summary-bench", fillWithDistinctValues);
    f.show();
    return f;
  }();
  return frame;
}

void BM_SummaryCounts(benchmark::State& state) {
  const catalog::CatalogFile& catalog = largestFrame().contents()->catalog();
  const auto field = static_cast<RecordField>(state.range(0));
  std::size_t lines = 0;
  for (auto _ : state) lines = catalog::countSummary(catalog, field).items.size();
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SummaryCounts)
    ->Arg(static_cast<int>(RecordField::author))
    ->Arg(static_cast<int>(RecordField::category))
    ->Arg(static_cast<int>(RecordField::publisher))
    ->Arg(static_cast<int>(RecordField::location))
    ->Unit(benchmark::kMillisecond);

// Counting and filling the three columns with every line.
void BM_OpenSummaryDialog(benchmark::State& state) {
  catalog::ContentsWindow& contents = *largestFrame().contents();
  for (auto _ : state) {
    contents.openSummary();
    state.PauseTiming();
    contents.summaryDialog()->send(platform::ui::WM_CLOSE);
    platform::testing::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSummaryDialog)->Unit(benchmark::kMillisecond);

catalog::SummaryDialog& openSummary() {
  catalog::ContentsWindow& contents = *largestFrame().contents();
  if (contents.summaryDialog() == nullptr) contents.openSummary();
  return *contents.summaryDialog();
}

// What the window's paint does, into an image of its size.
void paint(catalog::ChartWindow& chart) {
  platform::ui::ImageDeviceContext dc(chart.clientRect().size());
  chart.chart().paint(dc);
}

// The chart button: a chart of every author, ordered by value, opened and painted.
void BM_OpenChart(benchmark::State& state) {
  catalog::SummaryDialog& summary = openSummary();
  for (auto _ : state) {
    summary.command(catalog::summaryId::chart);
    paint(*summary.chartWindow());
    state.PauseTiming();
    summary.chartWindow()->send(platform::ui::WM_CLOSE);
    platform::testing::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenChart)->Unit(benchmark::kMillisecond);

catalog::ChartWindow& openChart() {
  catalog::SummaryDialog& summary = openSummary();
  if (summary.chartWindow() == nullptr) summary.command(catalog::summaryId::chart);
  return *summary.chartWindow();
}

// The Next button (wrapping round after the last of some 1,450 pages), painted.
void BM_ChartPageStep(benchmark::State& state) {
  catalog::ChartWindow& chart = openChart();
  for (auto _ : state) {
    chart.command(catalog::chartId::next);
    paint(chart);
  }
}
BENCHMARK(BM_ChartPageStep)->Unit(benchmark::kMillisecond);

// The Pie/Bar button, painted.
void BM_ChartKindSwitch(benchmark::State& state) {
  catalog::ChartWindow& chart = openChart();
  for (auto _ : state) {
    chart.command(catalog::chartId::kind);
    paint(chart);
  }
}
BENCHMARK(BM_ChartKindSwitch)->Unit(benchmark::kMillisecond);

}  // namespace
