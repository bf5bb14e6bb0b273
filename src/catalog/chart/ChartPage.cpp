/*
 * Works out page contents from pageStart and the series alone; only pageMax() changes the page.
 */
#include "catalog/chart/ChartPage.h"

#include <algorithm>

namespace catalog {

int pageLast(const ChartSeries& series, const ChartPage& page) {
  return std::min(page.pageStart + kPageStep, series.count() - 1);
}

bool isOtherSlot(const ChartSeries& series, const ChartPage& page, int i) {
  // With 23 items, the page starting at 11 ends on item 22, the last one, so that slot shows the
  // item itself.
  return i >= pageLast(series, page) && series.count() > kPageSlots && i != series.count() - 1;
}

double slotValue(const ChartSeries& series, const ChartPage& page, int i) {
  return isOtherSlot(series, page, i) ? series.sumFrom(i) : series.item(i).value;
}

double pageMax(const ChartSeries& series, ChartPage& page) {
  // Later pages reuse this maximum; it is computed afresh only after scaleMax is set back to 0.
  if (page.scaleMax != 0) return page.scaleMax;
  double most = series.maxOf(page.pageStart, page.pageStart + kPageStep);
  if (page.pageStart + kPageSlots < series.count()) most = std::max(most, series.sumFrom(page.pageStart + kPageStep));
  page.scaleMax = most;
  return most;
}

bool isLastPage(const ChartSeries& series, const ChartPage& page) {
  return page.pageStart + kPageSlots >= series.count();
}

int nextPageStart(const ChartSeries& series, const ChartPage& page) {
  return isLastPage(series, page) ? 0 : page.pageStart + kPageStep;
}

}  // namespace catalog
