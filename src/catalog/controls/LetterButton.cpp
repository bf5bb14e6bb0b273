/*
 * Draws a letter button by hand and turns a left press and release into one posted command. setUp
 * moves the caption into captionText_, and later text changes and queries use that copy. pressed_
 * carries the press: BM_SETSTATE sets it, a left release posts the command if it is still set, and
 * leaving the button, a focus change or new text clears it. paint draws the face, caption and
 * bevel from these members.
 */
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
  // Cleared last: while it is true, setTextEvent hands text to Button, so emptying the widget's
  // caption above cannot empty captionText_ as well.
  beforeSetUp_ = false;
}

// Before setUp the caption is the widget's, which setUp takes over and empties; from then
// on the button keeps its text itself.
void LetterButton::setTextEvent(const SetTextEvent& event) {
  if (beforeSetUp_) return Button::setTextEvent(event);
  if (event.text == captionText_) return;
  captionText_ = event.text;
  // New text also cancels a press under way, so the release that follows posts no command.
  pressed_ = 0;
  invalidate();
}

void LetterButton::textQuery(TextQuery& query) {
  if (beforeSetUp_) return Button::textQuery(query);
  query.answer(captionText_);
}

Result LetterButton::userMessage(const UserMessage& message) {
  switch (message.number()) {
    case BM_SETSTATE:
      // A non-zero value counts as 1, and a repeated state causes no repaint. Button still gets
      // the message below, unlike kSetButtonColors, which is answered here.
      if (static_cast<int>(message.value() != 0) != pressed_) {
        pressed_ = message.value() != 0;
        invalidate();
      }
      break;
    case kSetButtonColors: {
      const auto& pair = message.object<const ColorPair>();
      if (pair != colors_) {
        colors_ = pair;
        invalidate();
      }
      return 0;
    }
    default:
      break;
  }
  return Button::userMessage(message);
}

void LetterButton::mouseDownEvent(const MouseEvent& event) {
  if (event.button == MouseButton::Right) {
    help_.show(*parent());
    return;
  }
  captureMouse();
  // The focus is taken before Button handles the press, because focusInEvent clears pressed_ and
  // would cancel a press already recorded.
  setFocus();
  Button::mouseDownEvent(event);
}

void LetterButton::mouseUpEvent(const MouseEvent& event) {
  if (event.button != MouseButton::Left) return Button::mouseUpEvent(event);
  if (hasMouseCapture()) releaseMouse();
  if (pressed_) {
    pressed_ = 0;
    parent()->postCommand(id());
    repaintNow();
  }
}

void LetterButton::mouseMoveEvent(const MouseEvent& event) {
  if (clientRect().contains(event.point)) return;
  if (hasMouseCapture()) releaseMouse();
  if (pressed_) repaintNow();
  pressed_ = 0;
}

void LetterButton::doubleClickEvent(const MouseEvent& event) {
  if (event.button != MouseButton::Left) Button::doubleClickEvent(event);
}

void LetterButton::focusInEvent(const FocusEvent&) {
  pressed_ = 0;
  invalidate();
}

void LetterButton::focusOutEvent(const FocusEvent&) {
  pressed_ = 0;
  if (hasMouseCapture()) releaseMouse();
  invalidate();
}

bool LetterButton::eraseEvent(const EraseEvent& event) {
  eraseFace(event.dc);
  return true;
}

void LetterButton::paintEvent(const PaintEvent&) {
  WindowPaint dc(*this);
  paint(dc);
}

void LetterButton::eraseFace(DeviceContext& dc) {
  const Brush old = dc.selectBrush(Brush::solid(colors_.background));
  dc.rectangle(clientRect());
  dc.selectBrush(old);
}

void LetterButton::paint(DeviceContext& dc) {
  // eraseFace draws a rectangle, which is outlined with the selected pen, so the black pen has to
  // be chosen first to give the face its border.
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
  // A y of 0 means that the caption does not fit in the dialog's font. With h 24 and a text height
  // of 16, y is 8 / 2 + 1 = 5; with h 18 the test 18 > 18 fails, and the smaller font is selected
  // and measured afresh.
  int y = h > extent.height + 2 ? (h - extent.height) / 2 + 1 : 0;
  if (y == 0) {
    dc.selectFont(letterCaptionFont());
    extent = dc.textExtent(text);
    y = (h - extent.height) / 2;
    if (centredHorizontally_ && !centredOther_) x = (w - extent.width) / 2 + 1;
  }
  drawCaption(dc, {x, y + 1}, Rect{r.left, r.top, r.right - 3, r.bottom}, text);

  dc.selectPen(Pen{PenStyle::Solid, 1, kBlack});
  // y is still 0 here only if the fallback font's text height is within one pixel of h; a caption
  // that fitted at first has a y of at least 2.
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
  // Goes on from (w, 1), where the lit lines ended, so the order of these lines matters: left and
  // top lit, right and bottom shaded.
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
    // Sets every second pixel, then the corner itself, so corners show even on a side of odd
    // length. From x 4 to 20 that gives 4, 6 and so on to 18, then 20.
    for (int i = 0; i < steps; i += 2) dc.setPixel({from.x + dx * i, from.y + dy * i}, kBlack);
    dc.setPixel(to, kBlack);
  }
}

void LetterButton::drawCaption(DeviceContext& dc, Point at, const Rect& clip, std::string_view text) {
  dc.textOutClipped(at, clip, text);
}

}  // namespace catalog
