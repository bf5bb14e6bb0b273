// The pie chart: the slots of the page make up the whole pie, one slice per slot with a
// value above 0, clockwise on the screen from three o'clock in slot order. A slot holding
// the whole page is a full disc.
#pragma once

#include "catalog/chart/Chart.h"

namespace catalog {

class PieChart : public Chart {
 public:
  explicit PieChart(SeriesOrder order);

  // The pie's bounding box in client pixels.
  platform::ui::Rect pieBounds() const;

 protected:
  void drawBody(platform::ui::DeviceContext& dc) override;
  void setScale(double max) override;
};

}  // namespace catalog
