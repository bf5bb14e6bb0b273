/*
 * Carries out GDI-style drawing calls on a QPainter. State remembers the selected pen, brush,
 * font, text colours and position; attach pushes pen, brush and font into a painter and must run
 * before anything is drawn or measured. The select methods then change state and painter together
 * and return the old value, so that a caller can put it back. Text colours and the current
 * position stay in State and are applied by the calls that use them. WindowPaint and
 * ImageDeviceContext make their own painter and attach it in their constructors.
 */
#include "platform/ui/PainterDeviceContext.h"

#include <optional>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/Window.h"
#include "platform/ui/WindowDump.h"
#include "platform/ui/detail/Bitmaps.h"
#include "platform/ui/detail/Fonts.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

QColor qtColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QRect qtRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

QPen qtPen(const Pen& pen) {
  if (pen.style == PenStyle::Null) return QPen(Qt::NoPen);
  QPen result(qtColor(pen.color));
  // Width 0 is Qt's cosmetic pen, one device pixel wide even on a scaled painter. Widths from 2 up
  // grow with the scale.
  result.setWidth(pen.width <= 1 ? 0 : pen.width);
  result.setStyle(pen.style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
  result.setCapStyle(Qt::SquareCap);
  result.setJoinStyle(Qt::MiterJoin);
  return result;
}

QBrush qtBrush(const Brush& brush) {
  return brush.style == BrushStyle::Null ? QBrush(Qt::NoBrush) : QBrush(qtColor(brush.color));
}

// The angle in degrees, counter-clockwise from the positive x axis, of the radial from
// the centre of `bounds` through `p` (y grows downwards on the device).
double radialAngle(const Rect& bounds, Point p) {
  const double cx = (bounds.left + bounds.right) / 2.0;
  const double cy = (bounds.top + bounds.bottom) / 2.0;
  // The y difference is negated because the device's y axis points down. In bounds from (0,0) to
  // (100,100), the point (50,0) gives atan2(50, 0), which is 90 degrees.
  return std::atan2(-(p.y - cy), p.x - cx) * 180.0 / std::numbers::pi;
}

}  // namespace

struct PainterDeviceContext::State {
  QPainter* painter = nullptr;
  Pen pen{};
  Brush brush{};
  LogFont font = detail::systemLogFont();
  Rgb textColor{0, 0, 0};
  Rgb backgroundColor{255, 255, 255};
  BackgroundMode backgroundMode = BackgroundMode::Opaque;
  Point position{};
  // Borrowed; null means texts are not recorded. The vector must outlive the drawing done through
  // this object.
  std::vector<std::string>* textLog = nullptr;
  std::optional<DeviceCaps> caps;  // set by an owner that scales the painter

  void applyPenAndBrush() {
    painter->setPen(qtPen(pen));
    painter->setBrush(qtBrush(brush));
  }
  // Both text output methods end here, so both are logged. Moving the origin to `at` first makes
  // the text and its opaque background turn together around that point, and save/restore keeps the
  // shift, the rotation and the text pen from leaking into later drawing.
  void drawText(Point at, std::string_view text) {
    if (textLog != nullptr) textLog->emplace_back(text);
    const QString qtText = detail::toQt(text);
    const QFontMetrics metrics(painter->font());
    painter->save();
    painter->translate(at.x, at.y);
    // Escapement counts tenths of a degree counter-clockwise, while Qt turns clockwise for
    // positive angles: 900 becomes rotate(-90).
    if (font.escapement != 0) painter->rotate(-font.escapement / 10.0);
    if (backgroundMode == BackgroundMode::Opaque) {
      painter->fillRect(QRect(0, 0, metrics.horizontalAdvance(qtText), metrics.height()), qtColor(backgroundColor));
    }
    painter->setPen(qtColor(textColor));
    // Qt places text by its baseline; going down by the ascent makes `at` the top left corner of
    // the text.
    painter->drawText(QPoint(0, metrics.ascent()), qtText);
    painter->restore();
  }
};

PainterDeviceContext::PainterDeviceContext() : state_(std::make_unique<State>()) {}

// Delegating first creates state_, which attach dereferences.
PainterDeviceContext::PainterDeviceContext(QPainter& painter) : PainterDeviceContext() { attach(painter); }

// Defaulted here because the unique_ptr needs the complete State type, which the header only
// declares.
PainterDeviceContext::~PainterDeviceContext() = default;

DeviceCaps PainterDeviceContext::deviceCaps() {
  // Caps set by the owner win, since the device knows nothing of the scale put on the painter.
  if (state_->caps) return *state_->caps;
  const QPaintDevice* device = state_->painter->device();
  return {device->logicalDpiX(), device->logicalDpiY(), {device->width(), device->height()}};
}

void PainterDeviceContext::setDeviceCaps(const DeviceCaps& caps) { state_->caps = caps; }

// The painter takes over the state's font, pen and brush; whatever it had selected before is
// overwritten.
void PainterDeviceContext::attach(QPainter& painter) {
  state_->painter = &painter;
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(detail::fontOf(state_->font));
  state_->applyPenAndBrush();
}

Pen PainterDeviceContext::selectPen(const Pen& pen) {
  const Pen previous = std::exchange(state_->pen, pen);
  state_->painter->setPen(qtPen(pen));
  return previous;
}

Brush PainterDeviceContext::selectBrush(const Brush& brush) {
  const Brush previous = std::exchange(state_->brush, brush);
  state_->painter->setBrush(qtBrush(brush));
  return previous;
}

LogFont PainterDeviceContext::selectFont(const LogFont& font) {
  const LogFont previous = std::exchange(state_->font, font);
  state_->painter->setFont(detail::fontOf(font));
  return previous;
}

Rgb PainterDeviceContext::setTextColor(Rgb color) { return std::exchange(state_->textColor, color); }

Rgb PainterDeviceContext::setBackgroundColor(Rgb color) { return std::exchange(state_->backgroundColor, color); }

BackgroundMode PainterDeviceContext::setBackgroundMode(BackgroundMode mode) {
  return std::exchange(state_->backgroundMode, mode);
}

void PainterDeviceContext::textOut(Point at, std::string_view text) { state_->drawText(at, text); }

void PainterDeviceContext::logTexts(std::vector<std::string>& log) { state_->textLog = &log; }

void PainterDeviceContext::textOutClipped(Point at, const Rect& clip, std::string_view text) {
  QPainter& painter = *state_->painter;
  painter.save();
  // An active clip is narrowed, not replaced, so the text stays inside both rectangles. The
  // restore below brings the outer clip back.
  painter.setClipRect(qtRect(clip), painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  state_->drawText(at, text);
  painter.restore();
}

Size PainterDeviceContext::textExtent(std::string_view text) {
  const QFontMetrics metrics(state_->painter->font());
  return {metrics.horizontalAdvance(detail::toQt(text)), metrics.height()};
}

TextMetrics PainterDeviceContext::textMetrics() {
  const QFontMetrics metrics(state_->painter->font());
  // Qt returns -1 here for a font sized in points, and the internal leading is then given as 0.
  // With a height of 16 and a pixel size of 13 it is 3.
  const int em = state_->painter->font().pixelSize();
  return {metrics.height(),
          metrics.ascent(),
          metrics.descent(),
          em > 0 ? std::max(0, metrics.height() - em) : 0,
          metrics.leading(),
          metrics.averageCharWidth(),
          metrics.maxWidth()};
}

Point PainterDeviceContext::moveTo(Point to) { return std::exchange(state_->position, to); }

void PainterDeviceContext::lineTo(Point to) {
  // Like GDI, the end point itself is not drawn; a Qt line includes it, so a straight
  // line stops one pixel short.
  const Point from = state_->position;
  // From (10,5) to (20,5) the line covers x 10 to 19; from (20,5) back to (10,5) it covers 20 down
  // to 11. Slanted lines keep their end point, and a line of no length draws nothing.
  Point last = to;
  if (from.y == to.y && from.x != to.x) last.x += from.x < to.x ? -1 : 1;
  if (from.x == to.x && from.y != to.y) last.y += from.y < to.y ? -1 : 1;
  if (from != to) state_->painter->drawLine(from.x, from.y, last.x, last.y);
  // The position becomes the requested end, not the shortened one, so a following lineTo starts on
  // the pixel left out here.
  state_->position = to;
}

void PainterDeviceContext::rectangle(const Rect& rect) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  QPainter& painter = *state_->painter;
  // Without an outline the fill covers the full width and height, so it cannot share the drawRect
  // call below.
  if (state_->pen.style == PenStyle::Null) {
    if (state_->brush.style != BrushStyle::Null) painter.fillRect(qtRect(rect), qtBrush(state_->brush));
    return;
  }
  // Qt's outline reaches one pixel past the given width and height. Passing 9 for a width of 10
  // makes a one-pixel pen cover exactly 10 columns.
  painter.drawRect(QRect(rect.left, rect.top, rect.width() - 1, rect.height() - 1));
}

void PainterDeviceContext::fillRect(const Rect& rect, const Brush& brush) {
  if (brush.style == BrushStyle::Null || rect.width() <= 0 || rect.height() <= 0) return;
  state_->painter->fillRect(qtRect(rect), qtBrush(brush));
}

void PainterDeviceContext::polygon(std::span<const Point> points) {
  QPolygon polygon;
  for (const Point& p : points) polygon << QPoint(p.x, p.y);
  // Qt closes the outline itself. With the odd-even rule, areas enclosed twice stay unfilled.
  state_->painter->drawPolygon(polygon, Qt::OddEvenFill);
}

void PainterDeviceContext::ellipse(const Rect& bounds) {
  state_->painter->drawEllipse(QRect(bounds.left, bounds.top, bounds.width() - 1, bounds.height() - 1));
}

void PainterDeviceContext::pie(const Rect& bounds, Point start, Point end) {
  const double from = radialAngle(bounds, start);
  // The slice runs counter-clockwise from start to end, so the span must be positive. In bounds
  // from (0,0) to (100,100), start (50,0) and end (100,50) give 0 - 90 = -90, raised to 270. Equal
  // radials give a full 360.
  double span = radialAngle(bounds, end) - from;
  while (span <= 0) span += 360.0;
  // Qt takes angles in sixteenths of a degree: a span of 270 is passed as 4320.
  state_->painter->drawPie(QRect(bounds.left, bounds.top, bounds.width() - 1, bounds.height() - 1),
                           static_cast<int>(std::lround(from * 16)), static_cast<int>(std::lround(span * 16)));
}

void PainterDeviceContext::setPixel(Point at, Rgb color) {
  QPainter& painter = *state_->painter;
  // The pixel's colour needs a pen of its own; save and restore keep the selected one in place.
  painter.save();
  painter.setPen(QPen(qtColor(color), 0));
  painter.drawPoint(at.x, at.y);
  painter.restore();
}

bool PainterDeviceContext::stretchBitmap(std::string_view name, const Rect& source, const Rect& destination) {
  const QPixmap pixmap = detail::loadBitmap(name);
  // A bitmap that did not load draws nothing, and the caller learns it from the result.
  if (pixmap.isNull()) return false;
  state_->painter->drawPixmap(qtRect(destination), pixmap, qtRect(source));
  return true;
}

bool PainterDeviceContext::drawBitmap(std::string_view name, Point at) {
  const QPixmap pixmap = detail::loadBitmap(name);
  if (pixmap.isNull()) return false;
  state_->painter->drawPixmap(at.x, at.y, pixmap);
  return true;
}

// Replaces any earlier clip, unlike textOutClipped, which narrows it.
void PainterDeviceContext::setClipRect(const Rect& clip) { state_->painter->setClipRect(qtRect(clip)); }

void PainterDeviceContext::clearClip() { state_->painter->setClipping(false); }

WindowPaint::WindowPaint(Window& window) {
  QWidget* widget = detail::widgetOf(window);
  assert(widget != nullptr && "WindowPaint needs a window with a widget, inside WM_PAINT");
  painter_ = std::make_unique<QPainter>(widget);
  attach(*painter_);
  if (detail::windowDumpInstalled()) {
    // Clearing at each paint leaves only the texts of the latest one in the window's list.
    detail::implOf(window).paintedTexts.clear();
    logTexts(detail::implOf(window).paintedTexts);
  }
}

// Destroying painter_ ends the painting on the widget. QPainter is incomplete in the header, so
// the destructor is defined here.
WindowPaint::~WindowPaint() = default;

// The painter is declared after the image it paints on, so it is destroyed first.
struct ImageDeviceContext::Image {
  QImage image;
  QPainter painter;
};

ImageDeviceContext::ImageDeviceContext(Size size) : image_(std::make_unique<Image>()) {
  // A QImage with a zero side is null and cannot be painted on, so each side is at least 1.
  image_->image = QImage(std::max(1, size.width), std::max(1, size.height), QImage::Format_RGB32);
  // A new QImage has uninitialised pixels.
  image_->image.fill(Qt::white);
  image_->painter.begin(&image_->image);
  attach(image_->painter);
}

ImageDeviceContext::~ImageDeviceContext() { image_->painter.end(); }

// `at` must lie inside the image. Reading works while the painter is still active.
Rgb ImageDeviceContext::pixel(Point at) {
  const QColor c = image_->image.pixelColor(at.x, at.y);
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()), static_cast<std::uint8_t>(c.blue())};
}

// The path is read as UTF-8, and the format is PNG whatever the file's extension.
bool ImageDeviceContext::savePng(const std::string& path) {
  return image_->image.save(QString::fromStdString(path), "PNG");
}

}  // namespace platform::ui
