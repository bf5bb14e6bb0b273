// The windows that show pick lists, with every list at its limit of 16380 items: opening
// the Filters dialog, the Lists dialog and the details window, and, inside the two list
// dialogs, Select All, Unselect All, a switch of list, Add and Delete. Each figure is the
// time until the window has handled every event the step caused (layout and painting
// included). Targets: an opening under 150 ms, a step under 50 ms. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench_frame.h"
#include "catalog/app/MainFrame.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/contents/ContentsWindow.h"
#include "catalog/lists/FiltersDialog.h"
#include "catalog/lists/ListsDialog.h"
#include "catalog/lists/PickLists.h"
#include "catalog/lists/SortedTextList.h"
#include "data_largest_catalogue.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/detail/WindowImpl.h"

namespace {

using catalog::RecordField;
using Clock = std::chrono::steady_clock;

constexpr int kFullList = catalog::SortedTextList::kMaxTexts;

// The largest catalogue, whose records use as many different values in each listed field
// as a list holds beside "Unknown", so the lists merged from them at start are full.
void fillWithFullLists(catalog::CatalogFile& file) {
  int serial = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    for (int i = 0; i < databench::kRecordsPerLetter; ++i, ++serial) {
      auto record = std::make_unique<catalog::CatalogRecord>();
      for (int f = 0; f < catalog::kFieldCount; ++f) record->appendField(databench::fieldText(letter, i, f));
      const std::string n = std::to_string(serial % (kFullList - 1));
      record->setField(RecordField::author, "Author " + n);
      record->setField(RecordField::category, "Category " + n);
      record->setField(RecordField::publisher, "Publisher " + n);
      record->setField(RecordField::location, "Shelf " + n);
      if (file.addRecord(std::move(record))) std::abort();
    }
  }
}

catalog::ContentsWindow& contents() {
  static catalog::MainFrame& frame = [] () -> catalog::MainFrame& {
    catalog::MainFrame& f = databench::frameOnCatalogue("tomevox-list-dialogs-bench", fillWithFullLists);
    f.show();
    for (const catalog::ListKind kind : catalog::kListKinds) {
      if (f.contents()->session().lists().list(kind).items.count() != kFullList) std::abort();
    }
    return f;
  }();
  return *frame.contents();
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Times opening the dialog `name` with `open`: from the call until the shown dialog has
// handled its events.
void timeOpening(benchmark::State& state, const char* name, const std::function<void()>& open) {
  for (auto _ : state) {
    platform::testing::UiDriver ui;
    Clock::time_point start;
    ui.expectDialog(name)
        .run([&](platform::ui::Dialog&) {
          platform::testing::processEvents();
          state.SetIterationTime(secondsSince(start));
        })
        .endWith(platform::ui::IDCANCEL);
    start = Clock::now();
    open();
  }
}

void BM_OpenFilters(benchmark::State& state) {
  catalog::ContentsWindow& window = contents();
  timeOpening(state, "FILTERS_DLG", [&] { (void)catalog::chooseFilters(window, window.session().lists()); });
}
BENCHMARK(BM_OpenFilters)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OpenLists(benchmark::State& state) {
  catalog::ContentsWindow& window = contents();
  timeOpening(state, "CATEGORIES_DLG", [&] { window.command(catalog::bookId::lists); });
}
BENCHMARK(BM_OpenLists)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OpenDetails(benchmark::State& state) {
  catalog::ContentsWindow& window = contents();
  timeOpening(state, "DETAIL_DLG", [&] { window.openDetails(0); });
}
BENCHMARK(BM_OpenDetails)->Unit(benchmark::kMillisecond)->UseManualTime();

using Prepare = std::function<void(platform::ui::Dialog&, platform::testing::UiDriver&)>;

// The details window's Author drop-down opening its list of every author.
void BM_DetailsDropDownOpens(benchmark::State& state) {
  catalog::ContentsWindow& window = contents();
  platform::testing::UiDriver ui;
  ui.expectDialog("DETAIL_DLG")
      .run([&](platform::ui::Dialog& dialog) {
        QComboBox* authors = nullptr;
        for (QComboBox* box : platform::ui::detail::widgetOf(dialog)->findChildren<QComboBox*>())
          if (box->count() == kFullList && box->itemText(0).startsWith(QStringLiteral("Author"))) authors = box;
        if (authors == nullptr) std::abort();
        for (auto _ : state) {
          const Clock::time_point start = Clock::now();
          authors->showPopup();
          platform::testing::processEvents();
          state.SetIterationTime(secondsSince(start));
          authors->hidePopup();
          platform::testing::processEvents();
        }
      })
      .endWith(platform::ui::IDCANCEL);
  window.openDetails(0);
}
BENCHMARK(BM_DetailsDropDownOpens)->Unit(benchmark::kMillisecond)->UseManualTime();

// Runs the benchmark loop inside the dialog `name`: `prepare` (untimed) and then a click
// on the button `id` (timed, with the events it causes) each turn.
void timeClicks(benchmark::State& state, const char* name, const std::function<void()>& open, int id,
                const Prepare& prepare) {
  platform::testing::UiDriver ui;
  ui.expectDialog(name)
      .run([&](platform::ui::Dialog& dialog) {
        platform::testing::processEvents();
        for (auto _ : state) {
          prepare(dialog, ui);
          platform::testing::processEvents();
          const Clock::time_point start = Clock::now();
          platform::testing::click(dialog, id);
          state.SetIterationTime(secondsSince(start));
        }
      })
      .endWith(platform::ui::IDCANCEL);
  open();
}

void filtersClicks(benchmark::State& state, int id, const Prepare& prepare) {
  catalog::ContentsWindow& window = contents();
  timeClicks(state, "FILTERS_DLG", [&] { (void)catalog::chooseFilters(window, window.session().lists()); }, id, prepare);
}

void nothing(platform::ui::Dialog&, platform::testing::UiDriver&) {}

void BM_FiltersSelectAll(benchmark::State& state) { filtersClicks(state, catalog::filtersId::selectAll, nothing); }
BENCHMARK(BM_FiltersSelectAll)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FiltersUnselectAll(benchmark::State& state) {
  filtersClicks(state, catalog::filtersId::unselectAll,
                [](platform::ui::Dialog& d, platform::testing::UiDriver&) { d.command(catalog::filtersId::selectAll); });
}
BENCHMARK(BM_FiltersUnselectAll)->Unit(benchmark::kMillisecond)->UseManualTime();

// Authors and Categories in turn, each with every item selected.
void BM_FiltersKindSwitch(benchmark::State& state) {
  int turn = 0;
  catalog::ContentsWindow& window = contents();
  platform::testing::UiDriver ui;
  ui.expectDialog("FILTERS_DLG")
      .run([&](platform::ui::Dialog& dialog) {
        for (int kind = 0; kind < 2; ++kind) {
          platform::testing::click(dialog, catalog::filtersId::firstKind + kind);
          platform::testing::click(dialog, catalog::filtersId::selectAll);
        }
        for (auto _ : state) {
          const Clock::time_point start = Clock::now();
          platform::testing::click(dialog, catalog::filtersId::firstKind + (++turn % 2));
          state.SetIterationTime(secondsSince(start));
        }
      })
      .endWith(platform::ui::IDCANCEL);
  (void)catalog::chooseFilters(window, window.session().lists());
}
BENCHMARK(BM_FiltersKindSwitch)->Unit(benchmark::kMillisecond)->UseManualTime();

// Add with one "All Items" line chosen while "Selected Items" lacks only it.
void BM_FiltersAdd(benchmark::State& state) {
  filtersClicks(state, catalog::filtersId::add, [](platform::ui::Dialog& d, platform::testing::UiDriver&) {
    d.command(catalog::filtersId::selectAll);
    platform::testing::clickItem(d, catalog::filtersId::selectedItems, kFullList / 2);
    d.command(catalog::filtersId::remove);
    platform::testing::clickItem(d, catalog::filtersId::allItems, kFullList / 2);
  });
}
BENCHMARK(BM_FiltersAdd)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_FiltersDelete(benchmark::State& state) {
  filtersClicks(state, catalog::filtersId::remove, [](platform::ui::Dialog& d, platform::testing::UiDriver&) {
    d.command(catalog::filtersId::selectAll);
    platform::testing::clickItem(d, catalog::filtersId::selectedItems, kFullList / 2);
  });
}
BENCHMARK(BM_FiltersDelete)->Unit(benchmark::kMillisecond)->UseManualTime();

void listsClicks(benchmark::State& state, int id, const Prepare& prepare) {
  catalog::ContentsWindow& window = contents();
  timeClicks(state, "CATEGORIES_DLG", [&] { window.command(catalog::bookId::lists); }, id, prepare);
}

void BM_ListsKindSwitch(benchmark::State& state) {
  int turn = 0;
  listsClicks(state, catalog::listsId::firstKind + 1, [&](platform::ui::Dialog& d, platform::testing::UiDriver&) {
    // Back to Authors untimed, so each timed click shows Categories anew.
    if (turn++ > 0) d.command(catalog::listsId::firstKind);
  });
}
BENCHMARK(BM_ListsKindSwitch)->Unit(benchmark::kMillisecond)->UseManualTime();

// Add on a full list: the text typed is one it holds, so the box takes the line.
void BM_ListsAdd(benchmark::State& state) {
  listsClicks(state, catalog::listsId::add, [](platform::ui::Dialog& d, platform::testing::UiDriver&) {
    d.setItemText(catalog::listsId::newItem, "Author 8190");
  });
}
BENCHMARK(BM_ListsAdd)->Unit(benchmark::kMillisecond)->UseManualTime();

// Delete of an item that a filed record uses: the whole catalogue is looked through and
// the refusal shown.
void BM_ListsDeleteInUse(benchmark::State& state) {
  listsClicks(state, catalog::listsId::remove, [](platform::ui::Dialog& d, platform::testing::UiDriver& ui) {
    platform::testing::clickItem(d, catalog::listsId::list, kFullList / 2);
    ui.expectMessageBox("WARNING").answer(platform::ui::IDOK);
  });
}
BENCHMARK(BM_ListsDeleteInUse)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
