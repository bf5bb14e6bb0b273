// Which items a chart page shows. A page has twelve slots from `pageStart` on; when more
// than twelve items remain, the twelfth slot is "Other": the sum of that item and every
// item after it, which later pages show. Paging advances by eleven, so the old "Other"
// item opens the next page, and wraps to the first page after the last. Every page is
// drawn on the first page's scale (`scaleMax`), which the first "Other" slot bounds.
// Positions and counts are 32-bit.
#pragma once

#include "catalog/chart/ChartSeries.h"

namespace catalog {

inline constexpr int kPageSlots = 12;
inline constexpr int kPageStep = kPageSlots - 1;

struct ChartPage {
  int pageStart = 0;
  double scaleMax = 0;  // 0 until first computed
};

// The index of the page's last slot: min(pageStart + 11, count - 1).
int pageLast(const ChartSeries& series, const ChartPage& page);
// True for the "Other" slot: the twelfth slot of a page after which items remain.
bool isOtherSlot(const ChartSeries& series, const ChartPage& page, int i);
// What slot i stands for: the rest of the series for "Other", else the item's value.
double slotValue(const ChartSeries& series, const ChartPage& page, int i);
// The value that fills the scale: scaleMax once it is set; else the page's largest slot,
// kept as scaleMax (so it stays 0, and is computed again, while all values are 0).
double pageMax(const ChartSeries& series, ChartPage& page);
// True when no item lies beyond the page shown.
bool isLastPage(const ChartSeries& series, const ChartPage& page);
// The start of the page after the one shown, 0 after the last.
int nextPageStart(const ChartSeries& series, const ChartPage& page);

}  // namespace catalog
