// A device context that draws nothing and records every call with its arguments as a
// line of text ("rectangle(0,0,10,10)"), so tests can check geometry exactly. Text is
// measured with a fixed cell: every character `charWidth` wide, `charHeight` high.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/DeviceContext.h"

namespace platform::testing {

using platform::ui::BackgroundMode;
using platform::ui::Brush;
using platform::ui::BrushStyle;
using platform::ui::DeviceCaps;
using platform::ui::DeviceContext;
using platform::ui::LogFont;
using platform::ui::Pen;
using platform::ui::PenStyle;
using platform::ui::Point;
using platform::ui::Rect;
using platform::ui::Rgb;
using platform::ui::Size;
using platform::ui::TextMetrics;

class RecordingDeviceContext : public DeviceContext {
 public:
  explicit RecordingDeviceContext(int charWidth = 6, int charHeight = 13);

  DeviceCaps deviceCaps() override { return caps_; }
  void setDeviceCaps(const DeviceCaps& caps) { caps_ = caps; }
  Pen selectPen(const Pen& pen) override;
  Brush selectBrush(const Brush& brush) override;
  LogFont selectFont(const LogFont& font) override;
  Rgb setTextColor(Rgb color) override;
  Rgb setBackgroundColor(Rgb color) override;
  BackgroundMode setBackgroundMode(BackgroundMode mode) override;
  void textOut(Point at, std::string_view text) override;
  void textOutClipped(Point at, const Rect& clip, std::string_view text) override;
  Size textExtent(std::string_view text) override;
  TextMetrics textMetrics() override;
  Point moveTo(Point to) override;
  void lineTo(Point to) override;
  void rectangle(const Rect& rect) override;
  void fillRect(const Rect& rect, const Brush& brush) override;
  void polygon(std::span<const Point> points) override;
  void ellipse(const Rect& bounds) override;
  void pie(const Rect& bounds, Point start, Point end) override;
  void setPixel(Point at, Rgb color) override;
  bool stretchBitmap(std::string_view name, const Rect& source, const Rect& destination) override;
  bool drawBitmap(std::string_view name, Point at) override;
  void setClipRect(const Rect& clip) override;
  void clearClip() override;

  // Every call so far, in order. Measuring calls (textExtent, textMetrics) are not recorded.
  const std::vector<std::string>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // The state the calls left behind.
  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  const LogFont& font() const { return font_; }
  Rgb textColor() const { return textColor_; }
  Rgb backgroundColor() const { return backgroundColor_; }
  BackgroundMode backgroundMode() const { return backgroundMode_; }
  Point position() const { return position_; }

 private:
  void record(std::string call);

  int charWidth_;
  int charHeight_;
  DeviceCaps caps_{};
  std::vector<std::string> calls_;
  Pen pen_{};
  Brush brush_{};
  LogFont font_{};
  Rgb textColor_{0, 0, 0};
  Rgb backgroundColor_{255, 255, 255};
  BackgroundMode backgroundMode_ = BackgroundMode::Opaque;
  Point position_{};
};

// Text forms used in the calls: colours "#rrggbb", pens "solid/1/#000000", brushes
// "solid/#ffffff" or "null", rectangles "l,t,r,b", points "x,y".
std::string describe(Rgb color);
std::string describe(const Pen& pen);
std::string describe(const Brush& brush);

}  // namespace platform::testing
