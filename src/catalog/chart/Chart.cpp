/*
 * Holds the layout and drawing that chart kinds share, and leaves the body and its scale to
 * virtual methods. A caller gives the size with setSize(), then calls rescale(), then paint();
 * paint() does not rescale by itself, so a changed size needs a new rescale(). Title, series, page
 * and percent choice sit together in state_, so one chart can pass them to another in a single
 * move. The legend's drawing and its tips use the same row constants and must change together.
 */
#include "catalog/chart/Chart.h"

#include <algorithm>
#include <cmath>

#include "catalog/chart/ChartNumbers.h"

namespace catalog {

using platform::ui::BackgroundMode;
using platform::ui::Brush;
using platform::ui::DeviceContext;
using platform::ui::Pen;
using platform::ui::Point;
using platform::ui::Size;

const platform::Rgb kChartPalette[kChartPaletteSize] = {
    {255, 0, 0},   {0, 0, 255},   {0, 255, 0},   {255, 255, 0}, {255, 0, 255},   {0, 255, 255},   {128, 0, 0},
    {0, 128, 0},   {0, 0, 128},   {128, 128, 0}, {128, 0, 128}, {255, 255, 255}, {0, 0, 0},       {128, 128, 128},
};

namespace {

constexpr Pen kBlackPen{platform::ui::PenStyle::Solid, 1, {0, 0, 0}};
constexpr Pen kWhitePen{platform::ui::PenStyle::Solid, 1, {255, 255, 255}};
constexpr platform::Rgb kTitleColor{0, 0, 255};

// The legend's lines, counted from the box's left edge: line r's swatch starts
// kLegendRowHeight x r below the first one's top, its texts 3 pixels higher, from
// kLegendTextLeft to kLegendTextRight.
constexpr int kLegendRowHeight = 15;
constexpr int kLegendFirstSwatchTop = 30;
constexpr int kLegendTextLeft = 30;
constexpr int kLegendTextRight = 192;
constexpr int kLegendTextRaise = 3;

int legendSwatchTop(int row) { return kLegendFirstSwatchTop + kLegendRowHeight * row; }

// Writes `text` so that it ends at x.
void textEndingAt(DeviceContext& dc, int x, int y, const std::string& text) {
  dc.textOut({x - dc.textExtent(text).width, y}, text);
}

}  // namespace

// A page has at most twelve slots and the palette fourteen colours, so no colour repeats within a
// page.
SlotBrush::SlotBrush(DeviceContext& dc, int row)
    : dc_(dc), previous_(dc.selectBrush(Brush::solid(kChartPalette[row % kChartPaletteSize]))) {}

SlotBrush::~SlotBrush() { dc_.selectBrush(previous_); }

Chart::Chart(SeriesOrder order) { state_.series = std::make_unique<ChartSeries>(order); }

Chart::~Chart() = default;

// The old chart is left without a series and is destroyed on return. Size, margins and measures
// are not part of the state, so this chart still needs setSize() and rescale().
void Chart::takeOver(std::unique_ptr<Chart> old) { state_ = std::move(old->state_); }

void Chart::setSize(Size outer) {
  width_ = outer.width;
  height_ = outer.height;
}

int Chart::legendHeight() const {
  const int count = series().count();
  // Three items give 15 * 3 + 35 = 80; from twelve items on it stays at 215.
  return kLegendRowHeight * std::min(count, kPageSlots) + 35;
}

platform::ui::Rect Chart::legendBox() const {
  const int left = width_ - kLegendInset, top = 20;
  return {left, top, left + kLegendWidth, top + legendHeight()};
}

// A total of 0 or less counts as empty, which also keeps drawLegend() from dividing by such a
// total.
bool Chart::isEmpty() const { return series().count() == 0 || series().sumFrom(0) <= 0; }

void Chart::setMargins() {
  marginX_ = 10;
  marginY_ = 30;
}

void Chart::setGap() { gap_ = 10; }

void Chart::rescale() {
  const double most = pageMax(series(), page());
  // Kinds divide by the maximum in setScale(), so without a positive one the previous measures
  // stay.
  if (most <= 0) return;
  setMargins();
  setGap();
  // Comes last because setScale() reads the margins and the gap.
  setScale(most);
}

void Chart::paint(DeviceContext& dc) {
  dc.setBackgroundMode(BackgroundMode::Opaque);
  dc.setBackgroundColor(kChartTextBackground);
  if (title()) drawTitle(dc);
  if (isEmpty()) {
    dc.textOut({1, 2}, "(Empty chart)");
    return;
  }
  drawBody(dc);
  drawLegend(dc);
}

void Chart::drawTitle(DeviceContext& dc) {
  const int textWidth = dc.textExtent(*title()).width;
  // Centres the title over measureX_ but never starts it left of the margin: with margin 10 and
  // measure 300, a 100-pixel title starts at 110, and a 400-pixel one at 10 instead of -40.
  const int x = std::max(marginX_, marginX_ + static_cast<int>(std::lround(measureX_ - textWidth)) / 2);
  const platform::Rgb previous = dc.setTextColor(kTitleColor);
  dc.textOut({x, 1}, *title());
  dc.setTextColor(previous);
}

std::string Chart::legendTipAt(Point p) const {
  if (isEmpty()) return {};
  const int x0 = legendBox().left;
  const int textTop = legendSwatchTop(0) - kLegendTextRaise;
  // Points above the first line must be turned away here: the division below truncates towards
  // zero and would count them as row 0.
  if (p.x < x0 + kLegendTextLeft || p.x > x0 + kLegendTextRight || p.y < textTop) return {};
  const ChartPage& shown = page();
  // With textTop 27, y = 60 gives row 33 / 15 = 2, the page's third line.
  const int i = shown.pageStart + (p.y - textTop) / kLegendRowHeight;
  // The "Other" line stands for several items, so it has no single name to show.
  if (i > pageLast(series(), shown) || isOtherSlot(series(), shown, i)) return {};
  const ChartItem& item = series().item(i);
  return item.isCut() ? item.name : std::string();
}

void Chart::drawLegend(DeviceContext& dc) {
  if (isEmpty()) return;
  const platform::ui::Rect box = legendBox();
  const int x0 = box.left;
  const int h = legendHeight();
  dc.setBackgroundMode(BackgroundMode::Opaque);
  dc.setBackgroundColor(kChartTextBackground);
  const double grandTotal = series().sumFrom(0);
  const ChartPage& shown = page();

  for (int i = shown.pageStart, row = 0; i <= pageLast(series(), shown); ++i, ++row) {
    const int y = legendSwatchTop(row);
    dc.textOut({x0 + kLegendTextLeft, y - kLegendTextRaise}, isOtherSlot(series(), shown, i) ? std::string("Other") : series().item(i).label());
    const double value = slotValue(series(), shown, i);
    const std::string valueText =
        showPercent() ? scaledText(std::llround(value * 1000 / grandTotal), 1, 12) + "%" : fixedText(value, 2, 12);
    textEndingAt(dc, x0 + kLegendTextRight, y - kLegendTextRaise, valueText);
    const SlotBrush brush(dc, row);
    dc.rectangle({x0 + 10, y, x0 + 20, y + 10});
  }

  const Pen previousPen = dc.selectPen(kBlackPen);
  dc.line({x0 + kLegendTextLeft, h}, {x0 + 190, h});
  const bool firstPage = shown.pageStart == 0;
  dc.textOut({x0 + kLegendTextLeft, h + 2}, firstPage ? "Total:" : "Sub-Total:");
  // On a later page this sums from its first item to the end of the series, the same amount the
  // page before showed as "Other".
  textEndingAt(dc, x0 + kLegendTextRight, h + 2, fixedText(firstPage ? grandTotal : series().sumFrom(shown.pageStart), 2, 10));

  // A sunken frame: dark above and left, light below and right.
  dc.moveTo({box.left, box.top});
  dc.lineTo({box.right, box.top});
  dc.selectPen(kWhitePen);
  dc.lineTo({box.right, box.bottom});
  dc.lineTo({box.left, box.bottom});
  dc.selectPen(kBlackPen);
  dc.lineTo({box.left, box.top});
  dc.selectPen(previousPen);
}

}  // namespace catalog
