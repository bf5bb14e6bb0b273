/*
 * Draws a summary's values in a popup window and lets four buttons page, switch and close it. The
 * window owns one chart object at a time; values go into that chart's series, and a change of kind
 * builds a new chart that takes over from the old one. Opening creates the window first, which
 * makes the buttons, and then installs the bars and computes the scale. Later changes alter the
 * chart, rescale it where the layout depends on them, and invalidate, so drawing itself happens
 * only in the paint event.
 */
#include "catalog/chart/ChartWindow.h"

#include <algorithm>
#include <array>
#include <string>

#include "catalog/chart/BarChart.h"
#include "catalog/chart/PieChart.h"
#include "platform/ui/PainterDeviceContext.h"

namespace catalog {

using namespace platform::ui;

namespace {

constexpr Brush kLightGrayBrush = Brush::solid({192, 192, 192});
constexpr Size kButtonSize{60, 24};
constexpr std::array kButtonOrder{chartId::next, chartId::kind, chartId::percent, chartId::close};

// These captions live as long as the program, because initialText hands out views into them.
const std::string kNextText = "&Next " + std::to_string(kPageSlots);
const std::string kFirstText = "&First " + std::to_string(kPageSlots);

std::string_view initialText(int id) {
  switch (id) {
    case chartId::next: return kNextText;
    case chartId::kind: return "&Pie";
    case chartId::percent: return "&Switch";
    default: return "&Close";
  }
}

}  // namespace

// With a legend 180 high the minimum height is 288, so 300 wins; with one 200 high it is 308, and
// the window opens that high.
Size openingChartSize(int legendHeight) {
  const Size least = minimumChartSize(legendHeight);
  return {std::max(500, least.width), std::max(300, least.height)};
}

Size minimumChartSize(int legendHeight) { return {400, legendHeight + 108}; }

// Three buttons share a row with gaps of 5 pixels, the last ending 5 from the right edge. Close
// sits 29 below, a button's height and another 5, so its bottom is at legendHeight + 78;
// minimumChartSize leaves 30 more for the frame.
Rect chartButtonRect(int id, int clientRight, int legendHeight) {
  const int y1 = legendHeight + 25;
  switch (id) {
    case chartId::next: return rectOf({clientRight - 195, y1}, kButtonSize);
    case chartId::kind: return rectOf({clientRight - 130, y1}, kButtonSize);
    case chartId::percent: return rectOf({clientRight - 65, y1}, kButtonSize);
    default: return rectOf({clientRight - 65, y1 + 29}, kButtonSize);
  }
}

ChartWindow::ChartWindow(Window& parent, std::string_view title, Window& owner, SeriesOrder order)
    : PopupWindow(&parent, &owner, "Chart Window", kLightGrayBrush), chart_(std::make_unique<BarChart>(order)) {
  chart_->setTitle(std::string(title));
}

ChartWindow::~ChartWindow() = default;

// Before the window exists there is no button to show, and setUp decides from the count instead.
void ChartWindow::addItem(std::string_view name, double value) {
  chart_->series().setValue(name, value);
  if (chart_->series().count() > kPageSlots) {
    if (Window* next = button(chartId::next)) next->show();
  }
}

// The buttons must exist before showBarChart sets a caption, and refresh needs a client area to
// measure.
void ChartWindow::open() {
  create(rectOf({0, 0}, openingChartSize(chart_->legendHeight())));
  showBarChart();
}

void ChartWindow::setUp() {
  PopupWindow::setUp();
  setMinimumTrackingSize(minimumChartSize(chart_->legendHeight()));
  for (const int id : kButtonOrder)
    createButton(id, initialText(id), chartButtonRect(id, clientRect().right, chart_->legendHeight()));
  if (chart_->series().count() <= kPageSlots) button(chartId::next)->hide();
  focusClose();
}

void ChartWindow::setTitle(std::string_view title) {
  chart_->setTitle(std::string(title));
  refresh();
}

// The old chart is handed over before chart_ is overwritten, so the new one can still take what it
// keeps. Callers read the series order from the old chart beforehand.
void ChartWindow::replaceChart(std::unique_ptr<Chart> chart) {
  chart->takeOver(std::move(chart_));
  chart_ = std::move(chart);
}

void ChartWindow::showBarChart() {
  replaceChart(std::make_unique<BarChart>(chart_->series().order()));
  pieShown_ = false;
  // The caption names the kind the next press brings, not the one on screen.
  if (Window* kind = button(chartId::kind)) kind->setCaption("&Pie");
  refresh();
}

void ChartWindow::showPieChart() {
  replaceChart(std::make_unique<PieChart>(chart_->series().order()));
  pieShown_ = true;
  if (Window* kind = button(chartId::kind)) kind->setCaption("&Bar");
  refresh();
}

// Does nothing until the window exists, so the title can be set earlier.
void ChartWindow::refresh() {
  if (!exists()) return;
  // The client area, not the frame: the window system decorates the window after the
  // first drawing, and a layout from the frame would jump then.
  chart_->setSize(clientRect().size());
  chart_->rescale();
  invalidate();
}

void ChartWindow::nextPage() {
  const ChartSeries& series = chart_->series();
  ChartPage& page = chart_->page();
  page.pageStart = nextPageStart(series, page);
  // A single page is both first and last, so it keeps the "Next" caption.
  const bool lastButNotFirst = page.pageStart > 0 && isLastPage(series, page);
  if (Window* next = button(chartId::next)) next->setCaption(lastButNotFirst ? kFirstText : kNextText);
  chart_->rescale();
  invalidate();
}

// Buttons hang on the right edge and must follow each resize; those not yet created are skipped.
void ChartWindow::placeButtons() {
  const int right = clientRect().right;
  for (const int id : kButtonOrder) {
    if (Window* b = button(id)) b->moveWindow(chartButtonRect(id, right, chart_->legendHeight()), Repaint::Yes);
  }
}

void ChartWindow::focusClose() {
  if (Window* close = button(chartId::close)) close->setFocus();
}

void ChartWindow::command(int id) {
  switch (id) {
    case chartId::next:
      nextPage();
      break;
    case chartId::kind:
      if (pieShown_) showBarChart();
      else showPieChart();
      break;
    case chartId::percent: {
      chart_->setShowPercent(!chart_->showPercent());
      // Only the legend box changes (its bottom line included).
      const Rect box = chart_->legendBox();
      invalidate({box.left, box.top, clientRect().right, box.bottom + 1});
      break;
    }
    case chartId::close:
      // Posted rather than carried out here, so the button's command returns before the window
      // starts to close.
      post(WM_CLOSE);
      break;
    default:
      break;
  }
}

void ChartWindow::sizeEvent(const SizeEvent&) {
  placeButtons();
  refresh();
}

void ChartWindow::paintEvent(const PaintEvent&) {
  WindowPaint dc(*this);
  chart_->paint(dc);
}

void ChartWindow::activateEvent(const ActivateEvent& event) {
  PopupWindow::activateEvent(event);
  // Keeps the keyboard on a button: a focused one stays focused, otherwise Close gets the focus on
  // activation.
  const bool buttonFocused = std::any_of(buttons().begin(), buttons().end(), [](const auto& b) { return b->hasFocus(); });
  if (event.active && !buttonFocused) focusClose();
}

}  // namespace catalog
