// Speed of the Search command when the text is nowhere in the largest catalogue the data
// file holds (every field of 425,880 records is read): from the contents window, and from
// the details window, which first files its record and takes it out again afterwards.
#include <benchmark/benchmark.h>

#include "catalog/details/ContentsSearch.h"
#include "catalog/details/DetailsSession.h"
#include "data_largest_catalogue.h"

namespace {

class QuietPage final : public catalog::ContentsPage {
 public:
  explicit QuietPage(catalog::CatalogSession& open) : open_(open) {}
  catalog::CatalogSession& session() override { return open_; }
  int firstIndex() const override { return first_; }
  void setFirstIndex(int index) override { first_ = index; }
  int entryOfFocus() const override { return -1; }
  bool commitPage() override { return true; }
  void refreshPage() override {}
  void markEntry(int, catalog::EntryMark) override {}
  void showMatch(int, int, int, int) override {}
  void openDetailsOnMatch(const std::string&) override {}
  bool ask(const catalog::Question&) override { return false; }
  void notify(const platform::Notice&) override {}

 private:
  catalog::CatalogSession& open_;
  int first_ = 0;
};

class QuietView final : public catalog::DetailsView {
 public:
  bool ask(const catalog::Question&) override { return false; }
  void notify(const platform::Notice&) override {}
  void pickValueAdded(catalog::ListKind, std::string_view) override {}
};

// The largest catalogue, made once per run.
catalog::CatalogSession& largest() {
  static databench::QuietNotices notices;
  static catalog::CatalogSession open(notices);
  static const bool filled = [] {
    open.catalog().startEmpty();
    databench::fillLargest(open.catalog());
    return true;
  }();
  (void)filled;
  return open;
}

// A text no field holds: "zqx" shares no first byte with any word; "ember 1000" starts
// like many fields and fails only at its last digit.
const char* const kMissingTexts[] = {"zqx", "ember 1000"};

void BM_ContentsSearchMiss(benchmark::State& state) {
  catalog::CatalogSession& open = largest();
  QuietPage page(open);
  open.search().text = kMissingTexts[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(catalog::searchFound(page, catalog::SearchScope::AllFields));
}
BENCHMARK(BM_ContentsSearchMiss)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DetailsSearchMiss(benchmark::State& state) {
  catalog::CatalogSession& open = largest();
  QuietView view;
  open.catalog().setLetter('M');
  catalog::DetailsSession session(open, 100, open.takeRecord(100), view);
  open.search().text = kMissingTexts[state.range(0)];
  const catalog::RecordForm form = session.formToShow();
  for (auto _ : state) benchmark::DoNotOptimize(session.search(form, catalog::SearchScope::AllFields));
  (void)session.cancel();
}
BENCHMARK(BM_DetailsSearchMiss)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
