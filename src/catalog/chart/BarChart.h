// The bar chart: one 3-D bar per slot of the page in the slot's colour, scaled so that the
// first page's largest slot fills the height between the margins, beside a value axis
// with three labelled ticks (the maximum, half of it and 0).
#pragma once

#include "catalog/chart/Chart.h"

namespace catalog {

class BarChart : public Chart {
 public:
  explicit BarChart(SeriesOrder order);

 protected:
  void drawBody(platform::ui::DeviceContext& dc) override;
  void setScale(double max) override;
  void setMargins() override;
  void setGap() override;

 private:
  void drawBar(platform::ui::DeviceContext& dc, int row, double value);
  void drawAxis(platform::ui::DeviceContext& dc);
};

}  // namespace catalog
