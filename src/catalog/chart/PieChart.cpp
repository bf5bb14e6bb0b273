#include "catalog/chart/PieChart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace catalog {

using platform::ui::DeviceContext;
using platform::ui::Point;
using platform::ui::Rect;

namespace {

int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

PieChart::PieChart(SeriesOrder order) : Chart(order) {}

void PieChart::setScale(double) {
  const double dy = (height_ - 2 * marginY_) * 0.95;
  const double dx = widthBesideLegend() * 0.95;
  measureX_ = measureY_ = std::min(dx, dy);
}

Rect PieChart::pieBounds() const {
  return {marginX_, marginY_, rounded(marginX_ + measureX_), rounded(marginY_ + measureY_)};
}

void PieChart::drawBody(DeviceContext& dc) {
  std::vector<double> values;
  for (int i = page().pageStart; i <= pageLast(series(), page()); ++i) values.push_back(slotValue(series(), page(), i));
  double pageTotal = 0;
  for (const double v : values) pageTotal += v;
  if (pageTotal <= 0) return;

  const double rx = measureX_ / 2;
  const double ry = measureY_ / 2;
  // A point on the radial at `angle`, `reach` times the pie's radius from its centre.
  const auto radial = [&](double angle, double reach) {
    return Point{marginX_ + rounded(std::cos(angle) * rx * reach + rx), marginY_ + rounded(std::sin(angle) * ry * reach + ry)};
  };
  double before = 0;
  for (std::size_t row = 0; row < values.size(); ++row) {
    const double value = values[row];
    const double after = before + value;
    const double a1 = after * 2 * std::numbers::pi / pageTotal;
    const double a0 = before * 2 * std::numbers::pi / pageTotal;
    before = after;
    if (value <= 0) continue;
    Point start = radial(a1, 1);
    Point end = radial(a0, 1);
    // Equal points would give the whole ellipse: a thin slice takes its radials from far
    // out, where they part.
    if (start == end && value < pageTotal) {
      start = radial(a1, 65536);
      end = radial(a0, 65536);
    }
    const SlotBrush brush(dc, static_cast<int>(row));
    dc.pie(pieBounds(), start, end);
  }
}

}  // namespace catalog
