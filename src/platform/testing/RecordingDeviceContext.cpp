/*
 * Turns drawing calls into lines of text kept in one list, so a test compares strings instead of
 * pixels. The drawing and selecting methods format their arguments with the describe overloads and
 * hand the finished line to record. The selecting methods also store the new value and return the
 * one it replaces, which lets a caller put the old state back afterwards. The measuring methods
 * compute from the fixed cell size and leave the list alone.
 */
#include "platform/testing/RecordingDeviceContext.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace platform::testing {
namespace {

std::string describe(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

std::string describe(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string describe(const LogFont& f) {
  // strnlen stops at the size of the field, so a face name that fills it without a terminating
  // zero is still read within bounds.
  std::string text(f.faceName, strnlen(f.faceName, sizeof f.faceName));
  text += "/" + std::to_string(f.height) + "/" + std::to_string(f.weight);
  if (f.italic != 0) text += "/italic";
  if (f.underline != 0) text += "/underline";
  return text;
}

// The quotes keep empty text and leading or trailing blanks visible in the recorded line.
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string describe(Rgb color) {
  // Room for '#', six hex digits and the terminating zero. Red 255, green 200 and blue 0 give
  // "#ffc800".
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", color.red, color.green, color.blue);
  return buffer;
}

std::string describe(const Pen& pen) {
  // A style other than Solid or Dot is written as "null"; width and colour still follow it.
  const char* style = pen.style == PenStyle::Solid ? "solid" : pen.style == PenStyle::Dot ? "dot" : "null";
  return std::string(style) + "/" + std::to_string(pen.width) + "/" + describe(pen.color);
}

std::string describe(const Brush& brush) {
  // A null brush is written without its colour, so null brushes of different colours compare equal
  // in the calls.
  return brush.style == BrushStyle::Null ? std::string("null") : "solid/" + describe(brush.color);
}

RecordingDeviceContext::RecordingDeviceContext(int charWidth, int charHeight)
    : charWidth_(charWidth), charHeight_(charHeight) {}

void RecordingDeviceContext::record(std::string call) { calls_.push_back(std::move(call)); }

Pen RecordingDeviceContext::selectPen(const Pen& pen) {
  record("selectPen(" + describe(pen) + ")");
  return std::exchange(pen_, pen);
}

Brush RecordingDeviceContext::selectBrush(const Brush& brush) {
  record("selectBrush(" + describe(brush) + ")");
  return std::exchange(brush_, brush);
}

LogFont RecordingDeviceContext::selectFont(const LogFont& font) {
  record("selectFont(" + describe(font) + ")");
  return std::exchange(font_, font);
}

Rgb RecordingDeviceContext::setTextColor(Rgb color) {
  record("setTextColor(" + describe(color) + ")");
  return std::exchange(textColor_, color);
}

Rgb RecordingDeviceContext::setBackgroundColor(Rgb color) {
  record("setBackgroundColor(" + describe(color) + ")");
  return std::exchange(backgroundColor_, color);
}

BackgroundMode RecordingDeviceContext::setBackgroundMode(BackgroundMode mode) {
  record(std::string("setBackgroundMode(") + (mode == BackgroundMode::Opaque ? "opaque" : "transparent") + ")");
  return std::exchange(backgroundMode_, mode);
}

void RecordingDeviceContext::textOut(Point at, std::string_view text) {
  record("textOut(" + describe(at) + "," + quoted(text) + ")");
}

void RecordingDeviceContext::textOutClipped(Point at, const Rect& clip, std::string_view text) {
  record("textOutClipped(" + describe(at) + "," + describe(clip) + "," + quoted(text) + ")");
}

Size RecordingDeviceContext::textExtent(std::string_view text) {
  // The width counts the chars of the view. With the default 6 by 13 cell "Dune" measures 24 by
  // 13, and empty text is 0 wide but still 13 high.
  return {static_cast<int>(text.size()) * charWidth_, charHeight_};
}

TextMetrics RecordingDeviceContext::textMetrics() {
  // Integer division: a height of 13 gives 13 - 2 = 11, and the subtraction below gives the
  // remaining 2, so both parts always add up to the height.
  const int ascent = charHeight_ - charHeight_ / 5;
  return {charHeight_, ascent, charHeight_ - ascent, 0, 0, charWidth_, charWidth_};
}

Point RecordingDeviceContext::moveTo(Point to) {
  record("moveTo(" + describe(to) + ")");
  return std::exchange(position_, to);
}

void RecordingDeviceContext::lineTo(Point to) {
  record("lineTo(" + describe(to) + ")");
  // The end of the line becomes the current position, which the next moveTo returns.
  position_ = to;
}

void RecordingDeviceContext::rectangle(const Rect& rect) { record("rectangle(" + describe(rect) + ")"); }

void RecordingDeviceContext::fillRect(const Rect& rect, const Brush& brush) {
  // The brush is used for this call only; the selected brush_ stays as it was.
  record("fillRect(" + describe(rect) + "," + describe(brush) + ")");
}

void RecordingDeviceContext::polygon(std::span<const Point> points) {
  std::string call = "polygon(";
  // A blank separates the points because a comma already separates x from y: "polygon(0,0 10,0
  // 5,8)". An empty span gives "polygon()".
  for (std::size_t i = 0; i < points.size(); ++i) call += (i == 0 ? "" : " ") + describe(points[i]);
  record(call + ")");
}

void RecordingDeviceContext::ellipse(const Rect& bounds) { record("ellipse(" + describe(bounds) + ")"); }

void RecordingDeviceContext::pie(const Rect& bounds, Point start, Point end) {
  record("pie(" + describe(bounds) + "," + describe(start) + "," + describe(end) + ")");
}

void RecordingDeviceContext::setPixel(Point at, Rgb color) {
  record("setPixel(" + describe(at) + "," + describe(color) + ")");
}

bool RecordingDeviceContext::stretchBitmap(std::string_view name, const Rect& source, const Rect& destination) {
  record("stretchBitmap(" + std::string(name) + "," + describe(source) + "," + describe(destination) + ")");
  // The name is not looked up, so callers always take the path for a bitmap that was drawn.
  return true;
}

bool RecordingDeviceContext::drawBitmap(std::string_view name, Point at) {
  record("drawBitmap(" + std::string(name) + "," + describe(at) + ")");
  return true;
}

// The clip is only written down; later calls are recorded with their full, uncut coordinates.
void RecordingDeviceContext::setClipRect(const Rect& clip) { record("setClipRect(" + describe(clip) + ")"); }

void RecordingDeviceContext::clearClip() { record("clearClip()"); }

}  // namespace platform::testing
