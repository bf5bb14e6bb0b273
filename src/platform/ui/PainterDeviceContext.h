// DeviceContext implementations that paint with Qt: over a QPainter someone else owns
// (screen, printer), on a window during its WM_PAINT, or on an image in memory.
// Fonts named "Times New Roman", "MS Serif", "MS Sans Serif" (and a few relatives) are
// drawn with their Liberation twins.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DeviceContext.h"

class QPainter;

namespace platform::ui {

class Window;

class PainterDeviceContext : public DeviceContext {
 public:
  // Paints with `painter`, which must outlive this object.
  explicit PainterDeviceContext(QPainter& painter);
  ~PainterDeviceContext() override;

  // The painter's device, unless a caller that scales the painter said otherwise.
  DeviceCaps deviceCaps() override;
  void setDeviceCaps(const DeviceCaps& caps);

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

 protected:
  PainterDeviceContext();
  // For subclasses that own their painter: starts painting with it.
  void attach(QPainter& painter);
  // Keeps every text drawn from now on in `log`.
  void logTexts(std::vector<std::string>& log);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Paints a window's client area. Only valid while the window handles WM_PAINT.
class WindowPaint : public PainterDeviceContext {
 public:
  explicit WindowPaint(Window& window);
  ~WindowPaint() override;

 private:
  std::unique_ptr<QPainter> painter_;
};

// Paints into an image in memory, white at first; for previews and tests.
class ImageDeviceContext : public PainterDeviceContext {
 public:
  explicit ImageDeviceContext(Size size);
  ~ImageDeviceContext() override;

  // The colour of one pixel of what was painted so far.
  Rgb pixel(Point at);
  // Writes the image as a PNG file; false when it cannot be written.
  [[nodiscard]] bool savePng(const std::string& path);

 private:
  struct Image;
  std::unique_ptr<Image> image_;
};

}  // namespace platform::ui
