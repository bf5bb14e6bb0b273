#include "install/ProgressBar.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "platform/ui/PainterDeviceContext.h"

namespace installer {

using namespace platform::ui;

namespace {
constexpr platform::Rgb kNavy{0, 0, 128};
constexpr platform::Rgb kWhite{255, 255, 255};

// The bar is only painted: a screen reader hears the percentage through its name.
std::string spokenProgress(int percent) { return "Installation progress: " + std::to_string(percent) + "%"; }

}  // namespace

ProgressBar::ProgressBar(Dialog& parent, int id) : Control(parent, id) { setAccessibleName(spokenProgress(0)); }

void ProgressBar::setProgress(int percent) {
  assert(percent >= 0 && percent <= 100 && "percent out of range");
  percent_ = percent;
  setAccessibleName(spokenProgress(percent));
  invalidate();
}

void ProgressBar::paintEvent(const PaintEvent&) {
  WindowPaint dc(*this);
  paintProgress(dc, clientRect(), percent_);
}

void paintProgress(DeviceContext& dc, const Rect& client, int percent) {
  dc.fillRect(client, Brush::solid(kWhite));
  // Rounded to the nearest pixel, as the percentage of the right edge.
  const int right = (percent * client.right + 50) / 100;
  if (right > client.left) dc.fillRect({client.left, client.top, right, client.bottom}, Brush::solid(kNavy));
}

}  // namespace installer
