#include "catalog/controls/LetterButton.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/PainterDeviceContext.h"

namespace catalog {

using namespace platform::ui;

namespace {

constexpr platform::Rgb kWhite{255, 255, 255}, kGray{128, 128, 128}, kBlack{0, 0, 0};

}  // namespace

const LogFont& letterCaptionFont() {
  static const LogFont font = [] {
    LogFont f = makeLogFont("Times New Roman Bold", 14);
    f.clipPrecision = 2;
    f.quality = 2;
    return f;
  }();
  return font;
}

LetterButton::LetterButton(Dialog& parent, int id, const ColorPair& colors)
    : Button(parent, id), colors_(colors), help_(id) {}

LetterButton::~LetterButton() = default;

void LetterButton::setUp() {
  Button::setUp();
  captionText_ = caption().substr(0, 254);
  setCaption("");
  // The face is painted, so the caption that would name the button is empty.
  setAccessibleName("Letter " + captionText_);
  beforeSetUp_ = false;
}

Result LetterButton::message(Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_SETTEXT: {
      if (beforeSetUp_) break;
      const std::string_view text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      if (text != captionText_) {
        captionText_ = text;
        pressed_ = 0;
        invalidate();
      }
      return 0;
    }
    case WM_GETTEXT: {
      if (beforeSetUp_) break;
      auto* buffer = reinterpret_cast<char*>(lParam);
      const std::size_t size = wParam;
      if (!buffer || size == 0) return 0;
      const std::size_t n = std::min(captionText_.size(), size - 1);
      captionText_.copy(buffer, n);
      buffer[n] = '\0';
      return static_cast<Result>(n);
    }
    case WM_GETTEXTLENGTH:
      if (beforeSetUp_) break;
      return static_cast<Result>(captionText_.size());
    case BM_SETSTATE:
      if (static_cast<int>(wParam != 0) != pressed_) {
        pressed_ = wParam != 0;
        invalidate();
      }
      break;
    case kSetButtonColors: {
      const ColorPair& pair = pointedBy<const ColorPair>(lParam);
      if (pair != colors_) {
        colors_ = pair;
        invalidate();
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
      captureMouse();
      setFocus();
      break;
    case WM_LBUTTONUP:
      if (hasMouseCapture()) releaseMouse();
      if (pressed_) {
        pressed_ = 0;
        parent()->post(WM_COMMAND, static_cast<WParam>(id()), makeLParam(0, BN_CLICKED));
        repaintNow();
      }
      return 0;
    case WM_MOUSEMOVE: {
      const Rect client = clientRect();
      const int x = pointX(lParam), y = pointY(lParam);
      if (x < client.left || y < client.top || x >= client.right || y >= client.bottom) {
        if (hasMouseCapture()) releaseMouse();
        if (pressed_) repaintNow();
        pressed_ = 0;
      }
      return 0;
    }
    case WM_RBUTTONDOWN:
      help_.show(*parent());
      return 0;
    case WM_LBUTTONDBLCLK:
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      pressed_ = 0;
      if (message == WM_KILLFOCUS && hasMouseCapture()) releaseMouse();
      invalidate();
      return 0;
    case WM_ERASEBKGND:
      eraseFace(*reinterpret_cast<DeviceContext*>(wParam));
      return 1;
    case WM_PAINT: {
      WindowPaint dc(*this);
      paint(dc);
      return 0;
    }
    default:
      break;
  }
  return Button::message(message, wParam, lParam);
}

void LetterButton::eraseFace(DeviceContext& dc) {
  const Brush old = dc.selectBrush(Brush::solid(colors_.background));
  dc.rectangle(clientRect());
  dc.selectBrush(old);
}

void LetterButton::paint(DeviceContext& dc) {
  dc.selectPen(Pen{PenStyle::Solid, 1, kBlack});
  eraseFace(dc);
  dc.selectBrush(Brush::solid(colors_.background));
  dc.selectPen(Pen{PenStyle::Null, 1, kBlack});
  dc.setTextColor(colors_.text);
  dc.setBackgroundColor(colors_.background);
  dc.setBackgroundMode(BackgroundMode::Opaque);

  const Rect client = clientRect();
  const Rect r{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
  const int w = r.right - r.left, h = r.bottom - r.top;
  const std::string text = caption();
  Size extent = dc.textExtent(text);
  int x = (!centredHorizontally_ && !centredOther_) ? 6 : (w - extent.width) / 2;
  int y = h > extent.height + 2 ? (h - extent.height) / 2 + 1 : 0;
  if (y == 0) {
    dc.selectFont(letterCaptionFont());
    extent = dc.textExtent(text);
    y = (h - extent.height) / 2;
    if (centredHorizontally_ && !centredOther_) x = (w - extent.width) / 2 + 1;
  }
  drawCaption(dc, {x, y + 1}, Rect{r.left, r.top, r.right - 3, r.bottom}, text);

  dc.selectPen(Pen{PenStyle::Solid, 1, kBlack});
  if (y == 0) {
    dc.moveTo({0, 0});
    dc.lineTo({w + 1, 0});
    dc.lineTo({w + 1, h + 1});
    dc.lineTo({0, h + 1});
    dc.lineTo({0, 0});
  }
  const Rgb lit = pressed_ ? kGray : kWhite, shaded = pressed_ ? kWhite : kGray;
  dc.selectPen(Pen{PenStyle::Solid, 1, lit});
  dc.moveTo({1, h});
  dc.lineTo({1, 1});
  dc.lineTo({w, 1});
  dc.selectPen(Pen{PenStyle::Solid, 1, shaded});
  dc.lineTo({w, h});
  dc.lineTo({1, h});

  if (hasFocus()) {
    const int bx = extent.width + 4 >= w ? 2 : 4;
    const int by = extent.height + 2 >= h ? 2 : 3;
    drawFocusMark(dc, bx, by, w, h);
  }
}

void LetterButton::drawFocusMark(DeviceContext& dc, int bx, int by, int w, int h) {
  const Point corners[] = {{bx, by}, {w - bx, by}, {w - bx, h - by + 1}, {bx, h - by + 1}, {bx, by}};
  for (int side = 0; side < 4; ++side) {
    const Point from = corners[side], to = corners[side + 1];
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    const int dx = (to.x > from.x) - (to.x < from.x), dy = (to.y > from.y) - (to.y < from.y);
    for (int i = 0; i < steps; i += 2) dc.setPixel({from.x + dx * i, from.y + dy * i}, kBlack);
    dc.setPixel(to, kBlack);
  }
}

void LetterButton::drawCaption(DeviceContext& dc, Point at, const Rect& clip, std::string_view text) {
  dc.textOutClipped(at, clip, text);
}

}  // namespace catalog
