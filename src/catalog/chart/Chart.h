// A chart object: it owns the item series and the page shown, knows the size it is drawn
// at (the chart window's outer size) and draws what every kind shares, the title at the
// top and the legend box at the right, into a device context in client pixels. The kinds
// (BarChart, PieChart) add the body and their own scale. A chart whose series is empty or
// adds up to 0 reads "(Empty chart)" and draws nothing else.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "catalog/chart/ChartPage.h"
#include "catalog/chart/ChartSeries.h"
#include "platform/ui/DeviceContext.h"

namespace catalog {

// The colour of slot r (counted from the page's first slot) is kChartPalette[r % kChartPaletteSize].
inline constexpr int kChartPaletteSize = 14;
extern const platform::Rgb kChartPalette[kChartPaletteSize];
// The text background of chart drawings.
inline constexpr platform::Rgb kChartTextBackground{198, 198, 198};
// How far the legend box's left edge lies from the chart's right edge, and its width.
inline constexpr int kLegendInset = 215;
inline constexpr int kLegendWidth = 200;

class Chart {
 public:
  explicit Chart(SeriesOrder order);
  virtual ~Chart();
  Chart(const Chart&) = delete;
  Chart& operator=(const Chart&) = delete;

  // Takes the title, series, page, legend choice and scale of `old`, which goes away.
  void takeOver(std::unique_ptr<Chart> old);

  void setTitle(std::string title) { state_.title = std::move(title); }
  const std::optional<std::string>& title() const { return state_.title; }
  ChartSeries& series() { return *state_.series; }
  const ChartSeries& series() const { return *state_.series; }
  ChartPage& page() { return state_.page; }
  const ChartPage& page() const { return state_.page; }
  bool showPercent() const { return state_.showPercent; }
  void setShowPercent(bool percent) { state_.showPercent = percent; }
  // The chart window's outer size, which the layout below counts from.
  void setSize(platform::ui::Size outer);
  platform::ui::Size size() const { return {width_, height_}; }
  // 15 x count + 35 for up to twelve items, else 215.
  int legendHeight() const;
  // The legend's frame, in client pixels: kLegendInset from the right edge, 20 from the
  // top, legendHeight() high; its lines lie on the left, top, right and bottom edges.
  platform::ui::Rect legendBox() const;
  // The whole name of the legend line at `p` (client pixels) when the legend shows it cut
  // short, else "".
  std::string legendTipAt(platform::ui::Point p) const;
  // True when there is nothing to draw: no items, or all of them 0.
  bool isEmpty() const;

  // Title, then either "(Empty chart)" or the body and the legend.
  void paint(platform::ui::DeviceContext& dc);
  void drawTitle(platform::ui::DeviceContext& dc);
  void drawLegend(platform::ui::DeviceContext& dc);
  // Sets margins, gap and scale from the page maximum, when that is above 0.
  void rescale();

 protected:
  // The width the body may take left of the legend, its margin and a 10-pixel gap.
  int widthBesideLegend() const { return width_ - kLegendWidth - 10 - marginX_; }
  virtual void drawBody(platform::ui::DeviceContext& dc) = 0;
  virtual void setScale(double max) = 0;
  virtual void setMargins();
  virtual void setGap();

  double measureX_ = 0;  // bar width, or the pie's diameter
  double measureY_ = 0;  // pixels per unit of value, or the pie's diameter
  int width_ = 0;
  int height_ = 0;
  int marginX_ = 10;
  int marginY_ = 30;
  int gap_ = 10;

 private:
  struct State {
    std::optional<std::string> title;
    std::unique_ptr<ChartSeries> series;
    ChartPage page;
    bool showPercent = true;
  };
  State state_;
};

// Selects a solid brush of slot `row`'s palette colour for as long as it lives.
class SlotBrush {
 public:
  SlotBrush(platform::ui::DeviceContext& dc, int row);
  ~SlotBrush();
  SlotBrush(const SlotBrush&) = delete;
  SlotBrush& operator=(const SlotBrush&) = delete;

 private:
  platform::ui::DeviceContext& dc_;
  platform::ui::Brush previous_;
};

}  // namespace catalog
