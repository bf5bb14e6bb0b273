/*
 * Draws each slot of the page as a front rectangle with a slanted side and lid, then a value axis
 * to their left. Chart::rescale() calls setMargins(), setGap() and setScale() in that order, and
 * drawing relies on the measures they leave. Bars and ticks share measureY_ and the same base
 * line, so their heights agree.
 */
#include "catalog/chart/BarChart.h"

#include <cmath>
#include <algorithm>

#include "catalog/chart/ChartNumbers.h"

namespace catalog {

using platform::ui::DeviceContext;
using platform::ui::Point;

namespace {

constexpr platform::ui::Pen kBlackPen{platform::ui::PenStyle::Solid, 1, {0, 0, 0}};

platform::ui::LogFont axisFont() {
  platform::ui::LogFont font = platform::ui::makeLogFont("MS Serif", 12, 400);
  font.quality = 2;  // proof quality
  return font;
}

int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

BarChart::BarChart(SeriesOrder order) : Chart(order) {
  BarChart::setMargins();
  BarChart::setGap();
}

void BarChart::setMargins() {
  marginX_ = 50;
  marginY_ = 30;
}

void BarChart::setGap() { gap_ = 8; }

void BarChart::setScale(double max) {
  const int slots = std::min(series().count(), kPageSlots);
  // At a width of 640, 640 - 200 - 10 - 50 = 380 pixels remain, so twelve slots get bars of (380 -
  // 8) / 12 - 8 = 23 pixels.
  measureX_ = static_cast<double>(widthBesideLegend() - gap_) / slots - gap_;
  measureY_ = (height_ - 2 * marginY_) / max;
}

void BarChart::drawBody(DeviceContext& dc) {
  for (int i = page().pageStart, row = 0; i <= pageLast(series(), page()); ++i, ++row)
    drawBar(dc, row, slotValue(series(), page(), i));
  drawAxis(dc);
}

void BarChart::drawBar(DeviceContext& dc, int row, double value) {
  const SlotBrush brush(dc, row);
  // Multiplying by the row, not adding up rounded widths, keeps rounding errors from growing along
  // the page.
  const int left = marginX_ + rounded((measureX_ + gap_) * row);
  const int right = rounded(left + measureX_);
  const int base = height_ - marginY_;
  const int top = base - rounded(value * measureY_);
  dc.rectangle({left, top, right, base});
  // Side and lid lean by half the gap, 4 of 8 pixels, which keeps them clear of the next bar.
  const int d = gap_ / 2;
  const Point side[] = {{right - 1, base - 1}, {right + d - 1, base - d - 1}, {right + d - 1, top - d}, {right - 1, top}};
  dc.polygon(side);
  const Point lid[] = {{left, top}, {left + d, top - d}, {right + d - 1, top - d}, {right - 1, top}};
  dc.polygon(lid);
}

void BarChart::drawAxis(DeviceContext& dc) {
  const platform::ui::LogFont previousFont = dc.selectFont(axisFont());
  const platform::ui::Pen previousPen = dc.selectPen(kBlackPen);
  dc.line({marginX_ - 5, marginY_}, {marginX_ - 5, height_ - marginY_});
  const double most = pageMax(series(), page());
  const int base = height_ - marginY_;
  const auto tick = [&](int y, double value) {
    dc.line({marginX_ - 7, y}, {marginX_ - 3, y});
    const std::string label = fixedText(value, 1, 10);
    dc.textOut({marginX_ - dc.textExtent(label).width - 8, y - 8}, label);
  };
  tick(base - rounded(most * measureY_), most);
  tick(base - rounded(most * measureY_ / 2), most / 2);
  tick(base, 0);
  dc.selectPen(previousPen);
  dc.selectFont(previousFont);
}

}  // namespace catalog
