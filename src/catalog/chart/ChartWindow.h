// The chart window: the counts of a summary drawn as 3-D bars or a pie, with a legend of
// the page's items, in a sizable window of its own with four buttons: page on (twelve
// slots a page), switch between bars and pie, switch the legend between percentages and
// values, and close. It starts with bars, percentages and the first page; switching the
// kind keeps the page, the legend's choice and the scale. Its owner (the summary dialog)
// hears when it is destroyed.
#pragma once

#include <memory>
#include <string_view>

#include "catalog/chart/Chart.h"
#include "platform/ui/PopupWindow.h"

namespace catalog {

namespace chartId {
inline constexpr int next = 301, close = 302, percent = 303, kind = 304;
}

// The window's size when it opens, 500 x 300 unless its minimum needs more.
platform::ui::Size openingChartSize(int legendHeight);
// The smallest outer size: 400 wide, legendHeight + 108 high, so Close stays inside.
platform::ui::Size minimumChartSize(int legendHeight);
// Where button `id` lies for a client area reaching to `clientRight`.
platform::ui::Rect chartButtonRect(int id, int clientRight, int legendHeight);

class ChartWindow : public platform::ui::PopupWindow {
 public:
  // A bar chart titled `title`, its series in value order or in the order items are added.
  ChartWindow(platform::ui::Window& parent, std::string_view title, platform::ui::Window& owner, SeriesOrder order);
  ~ChartWindow() override;

  // Gives the item `name` its value (before the window opens).
  void addItem(std::string_view name, double value);
  // Makes the window at the top left of the screen and shows it.
  void open();
  void setTitle(std::string_view title);
  void showBarChart();
  void showPieChart();
  // Passes the window's outer size to the chart, rescales it and repaints.
  void refresh();

  Chart& chart() { return *chart_; }
  bool pieShown() const { return pieShown_; }

  void setUp() override;
  void command(int id) override;
  // The whole name of a legend line shown cut short.
  std::string tipAt(platform::ui::Point p) const override { return chart_ ? chart_->legendTipAt(p) : std::string(); }
  void sizeEvent(const platform::ui::SizeEvent& event) override;
  void paintEvent(const platform::ui::PaintEvent& event) override;
  void activateEvent(const platform::ui::ActivateEvent& event) override;

 private:
  void replaceChart(std::unique_ptr<Chart> chart);
  void nextPage();
  void placeButtons();
  void focusClose();

  std::unique_ptr<Chart> chart_;
  bool pieShown_ = false;
};

}  // namespace catalog
