// The drawing surface windows, printouts and tests paint on, modelled on the GDI device
// context: a current pen, brush and font, text and background colours with a background
// mode, a current position, and drawing calls in integer logical pixels. Selecting an
// object returns the previous one, so code can put it back the way GDI code does.
// PainterDeviceContext paints with Qt; RecordingDeviceContext (platform/testing) records.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/Rgb.h"
#include "platform/ui/Geometry.h"

namespace platform::ui {

using platform::Rgb;

enum class PenStyle { Solid, Dot, Null };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Rgb color{};
  friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Null };

struct Brush {
  BrushStyle style = BrushStyle::Solid;
  Rgb color{255, 255, 255};
  static constexpr Brush solid(Rgb color) { return {BrushStyle::Solid, color}; }
  static constexpr Brush null() { return {BrushStyle::Null, {}}; }
  friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

// A font request in the 50-byte Windows form, as report templates store it.
// height < 0: character height in pixels; > 0: cell height; 0: a default size.
struct LogFont {
  std::int16_t height = 0;
  std::int16_t width = 0;  // average character width, 0 = the font's own
  std::int16_t escapement = 0;
  std::int16_t orientation = 0;
  std::int16_t weight = 400;  // 400 normal, 700 bold
  std::uint8_t italic = 0;
  std::uint8_t underline = 0;
  std::uint8_t strikeOut = 0;
  std::uint8_t charSet = 0;  // 0 ANSI
  std::uint8_t outPrecision = 0;
  std::uint8_t clipPrecision = 0;
  std::uint8_t quality = 0;
  std::uint8_t pitchAndFamily = 0;
  char faceName[32] = {};  // zero-terminated; "Times New Roman", "MS Sans Serif" ...
};
static_assert(sizeof(LogFont) == 50, "LogFont must keep the 50-byte stored form");

// A LogFont with the given face, height and weight, everything else at its default.
inline LogFont makeLogFont(std::string_view faceName, int height, int weight = 400) {
  LogFont font;
  font.height = static_cast<std::int16_t>(height);
  font.weight = static_cast<std::int16_t>(weight);
  const std::size_t n = std::min(faceName.size(), sizeof font.faceName - 1);
  faceName.copy(font.faceName, n);
  font.faceName[n] = '\0';
  return font;
}

enum class BackgroundMode { Transparent = 1, Opaque = 2 };

// The measures of the selected font, in pixels.
struct TextMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int averageCharWidth = 0;
  int maxCharWidth = 0;
  friend constexpr bool operator==(const TextMetrics&, const TextMetrics&) = default;
};

// What a device is: its units per inch and the size of the area drawing goes to (a
// window's client area, an image, a printer's printable page), in its units.
struct DeviceCaps {
  int dpiX = 96;
  int dpiY = 96;
  Size area{};
  friend constexpr bool operator==(const DeviceCaps&, const DeviceCaps&) = default;
};

class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  virtual DeviceCaps deviceCaps() = 0;

  // Object selection: each returns what was selected before.
  virtual Pen selectPen(const Pen& pen) = 0;
  virtual Brush selectBrush(const Brush& brush) = 0;
  virtual LogFont selectFont(const LogFont& font) = 0;
  virtual Rgb setTextColor(Rgb color) = 0;
  virtual Rgb setBackgroundColor(Rgb color) = 0;
  virtual BackgroundMode setBackgroundMode(BackgroundMode mode) = 0;

  // Text with its top-left corner at `at`, in the text colour; an opaque background mode
  // fills the text's cell in the background colour first. Texts are Windows-1252.
  virtual void textOut(Point at, std::string_view text) = 0;
  // As textOut, with nothing drawn outside `clip`.
  virtual void textOutClipped(Point at, const Rect& clip, std::string_view text) = 0;
  // Width and height the text takes in the selected font.
  virtual Size textExtent(std::string_view text) = 0;
  virtual TextMetrics textMetrics() = 0;

  // Lines with the selected pen from the current position; moveTo returns the old one.
  virtual Point moveTo(Point to) = 0;
  virtual void lineTo(Point to) = 0;
  // Outline with the pen, inside filled with the brush; right and bottom excluded.
  virtual void rectangle(const Rect& rect) = 0;
  // Fills the rectangle with a brush, without the pen; right and bottom excluded.
  virtual void fillRect(const Rect& rect, const Brush& brush) = 0;
  // A closed polygon: outline with the pen, filled with the brush.
  virtual void polygon(std::span<const Point> points) = 0;
  // An ellipse inside the bounding rectangle, outline and fill.
  virtual void ellipse(const Rect& bounds) = 0;
  // A pie slice of the ellipse inside `bounds`, counter-clockwise from the radial through
  // `start` to the radial through `end`; equal radials give the whole ellipse.
  virtual void pie(const Rect& bounds, Point start, Point end) = 0;
  virtual void setPixel(Point at, Rgb color) = 0;
  // Draws the part `source` of the bitmap resource `name` stretched onto `destination`;
  // false when the resource does not exist.
  virtual bool stretchBitmap(std::string_view name, const Rect& source, const Rect& destination) = 0;
  // Draws the whole bitmap resource `name` unscaled at `at`; false when it does not exist.
  virtual bool drawBitmap(std::string_view name, Point at) = 0;
  // Limits later drawing to `clip`; clearClip removes the limit.
  virtual void setClipRect(const Rect& clip) = 0;
  virtual void clearClip() = 0;

  // A line from `from` to `to`, leaving the current position at `to`.
  void line(Point from, Point to) {
    moveTo(from);
    lineTo(to);
  }
};

}  // namespace platform::ui
