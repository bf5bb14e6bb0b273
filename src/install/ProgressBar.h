// The install dialog's progress bar: a framed static control that the installer paints
// itself, white with a navy part from the left edge growing to the percentage.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/DeviceContext.h"

namespace installer {

class ProgressBar : public platform::ui::Control {
 public:
  ProgressBar(platform::ui::Dialog& parent, int id);

  // Stores `percent` (0 to 100) and repaints the bar.
  void setProgress(int percent);
  int percent() const { return percent_; }

  void paintEvent(const platform::ui::PaintEvent& event) override;

 private:
  int percent_ = 0;
};

// Paints a bar of `percent` into the client area `client`.
void paintProgress(platform::ui::DeviceContext& dc, const platform::ui::Rect& client, int percent);

}  // namespace installer
