/*
 * Paints a whole button face: the grey ground, its raised or sunken edges, the focus frame, then
 * picture and caption centred together. glyphOf picks the picture for a command id, and drawGlyph
 * builds it from simple shapes, so no bitmaps are needed. The steps share one device context and
 * its current font, pen and position, so their order matters: the caption font is chosen before
 * the picture is drawn and must still be selected afterwards.
 */
#include "catalog/controls/ButtonFace.h"

#include <algorithm>
#include <string>
#include <vector>

namespace catalog {

using namespace platform::ui;

namespace {

constexpr Rgb kFace{192, 192, 192}, kLight{255, 255, 255}, kShadow{128, 128, 128}, kBlack{0, 0, 0},
    kGrayText{128, 128, 128}, kInk{0, 0, 128}, kRed{128, 0, 0}, kGreen{0, 128, 0};

// Shapes are given as fractions of the box, 0 to 1 from its top left corner, so one drawing serves
// every button size. The drawing methods leave their pen and brush selected, and each selects what
// it needs itself.
struct Pictogram {
  Rect box;  // the square the picture is drawn in
  DeviceContext& dc;

  Point at(double fx, double fy) const {
    // Adding 0.5 before the cast rounds to the nearest pixel: in a box 14 wide, 0.3 gives 4.2 and
    // lands on 4, while 0.4 gives 5.6 and lands on 6.
    return {box.left + static_cast<int>(fx * box.width() + 0.5), box.top + static_cast<int>(fy * box.height() + 0.5)};
  }
  void polygon(std::initializer_list<std::pair<double, double>> corners, Rgb fill) {
    std::vector<Point> points;
    for (const auto& [x, y] : corners) points.push_back(at(x, y));
    dc.selectBrush(Brush::solid(fill));
    // The outline takes the fill colour, so the shape shows no border.
    dc.selectPen(Pen{PenStyle::Solid, 1, fill});
    dc.polygon(points);
  }
  void line(double x0, double y0, double x1, double y1, Rgb colour, int width = 1) {
    dc.selectPen(Pen{PenStyle::Solid, width, colour});
    dc.line(at(x0, y0), at(x1, y1));
  }
  void rectangle(double x0, double y0, double x1, double y1, Rgb pen, Rgb fill) {
    dc.selectPen(Pen{PenStyle::Solid, 1, pen});
    dc.selectBrush(Brush::solid(fill));
    dc.rectangle({at(x0, y0).x, at(x0, y0).y, at(x1, y1).x, at(x1, y1).y});
  }
  void ellipse(double x0, double y0, double x1, double y1, Rgb pen, Rgb fill) {
    dc.selectPen(Pen{PenStyle::Solid, 1, pen});
    dc.selectBrush(Brush::solid(fill));
    dc.ellipse({at(x0, y0).x, at(x0, y0).y, at(x1, y1).x, at(x1, y1).y});
  }
  // For both arrows `x` is the left edge and the width is 0.3. This one has its tip at `x`, the
  // other at x + 0.3, so arrows at 0.2 and 0.5 just touch.
  void arrowLeft(double x) { polygon({{x + 0.3, 0.2}, {x + 0.3, 0.8}, {x, 0.5}}, kInk); }
  void arrowRight(double x) { polygon({{x, 0.2}, {x, 0.8}, {x + 0.3, 0.5}}, kInk); }
};

// Later shapes cover earlier ones, so the order of calls within a case is part of the picture.
void drawGlyph(DeviceContext& dc, const Rect& box, Glyph glyph) {
  Pictogram p{box, dc};
  switch (glyph) {
    case Glyph::None: break;
    case Glyph::First: p.line(0.15, 0.2, 0.15, 0.8, kInk, 2); p.arrowLeft(0.2); p.arrowLeft(0.5); break;
    case Glyph::PreviousPage: p.arrowLeft(0.3); break;
    case Glyph::NextPage: p.arrowRight(0.4); break;
    case Glyph::Last: p.arrowRight(0.2); p.arrowRight(0.5); p.line(0.85, 0.2, 0.85, 0.8, kInk, 2); break;
    case Glyph::Details: case Glyph::New:
      p.rectangle(0.2, 0.1, 0.8, 0.9, kBlack, kLight);
      for (double y : {0.3, 0.45, 0.6, 0.75}) p.line(0.3, y, 0.7, y, kShadow);
      // The new-record picture is the details page with a green corner on top.
      if (glyph == Glyph::New) p.polygon({{0.6, 0.1}, {0.8, 0.1}, {0.8, 0.3}}, kGreen);
      break;
    case Glyph::Delete: p.line(0.2, 0.2, 0.8, 0.8, kRed, 2); p.line(0.8, 0.2, 0.2, 0.8, kRed, 2); break;
    case Glyph::Search:
      p.ellipse(0.1, 0.1, 0.6, 0.6, kInk, kLight);
      p.line(0.55, 0.55, 0.85, 0.85, kInk, 2);
      break;
    case Glyph::Filters: p.polygon({{0.1, 0.15}, {0.9, 0.15}, {0.58, 0.5}, {0.58, 0.85}, {0.42, 0.85}, {0.42, 0.5}}, kInk); break;
    case Glyph::Summary:
      p.rectangle(0.15, 0.5, 0.35, 0.9, kBlack, kRed);
      p.rectangle(0.4, 0.25, 0.6, 0.9, kBlack, kGreen);
      p.rectangle(0.65, 0.4, 0.85, 0.9, kBlack, kInk);
      break;
    case Glyph::Colors:
      p.ellipse(0.1, 0.1, 0.5, 0.5, kBlack, {255, 0, 0});
      p.ellipse(0.5, 0.1, 0.9, 0.5, kBlack, {0, 0, 255});
      p.ellipse(0.3, 0.5, 0.7, 0.9, kBlack, {255, 255, 0});
      break;
    case Glyph::Lists:
      for (double y : {0.25, 0.5, 0.75}) {
        p.rectangle(0.1, y - 0.07, 0.24, y + 0.07, kInk, kInk);
        p.line(0.35, y, 0.9, y, kBlack);
      }
      break;
    case Glyph::Print:
      p.rectangle(0.25, 0.1, 0.75, 0.45, kBlack, kLight);
      // The body is drawn over the lower edge of the upper sheet, and the lower sheet over the
      // body, so that paper seems to pass through.
      p.rectangle(0.1, 0.4, 0.9, 0.75, kBlack, kShadow);
      p.rectangle(0.25, 0.65, 0.75, 0.9, kBlack, kLight);
      break;
    case Glyph::Load: p.polygon({{0.1, 0.3}, {0.4, 0.3}, {0.5, 0.4}, {0.9, 0.4}, {0.9, 0.85}, {0.1, 0.85}}, {192, 160, 0}); break;
    case Glyph::Exit:
      p.rectangle(0.15, 0.1, 0.55, 0.9, kBlack, kRed);
      p.line(0.45, 0.5, 0.9, 0.5, kInk, 2);
      p.polygon({{0.75, 0.3}, {0.95, 0.5}, {0.75, 0.7}}, kInk);
      break;
    case Glyph::Export: p.rectangle(0.1, 0.2, 0.5, 0.8, kBlack, kLight); p.arrowRight(0.55); break;
    case Glyph::Import: p.rectangle(0.5, 0.2, 0.9, 0.8, kBlack, kLight); p.arrowRight(0.1); break;
    case Glyph::Help: case Glyph::About: {
      p.ellipse(0.1, 0.1, 0.9, 0.9, kInk, glyph == Glyph::Help ? Rgb{255, 255, 0} : Rgb{0, 255, 255});
      const LogFont old = dc.selectFont(makeLogFont("Times New Roman", box.height(), 700));
      const char* mark = glyph == Glyph::Help ? "?" : "i";
      const Size extent = dc.textExtent(mark);
      dc.setBackgroundMode(BackgroundMode::Transparent);
      dc.setTextColor(kInk);
      dc.textOut({box.left + (box.width() - extent.width) / 2, box.top + (box.height() - extent.height) / 2}, mark);
      // The caller has already chosen and measured the caption font; without this the caption
      // would be drawn in the large bold font of the mark.
      dc.selectFont(old);
      break;
    }
    case Glyph::Ok: p.line(0.15, 0.55, 0.4, 0.8, kGreen, 3); p.line(0.4, 0.8, 0.85, 0.2, kGreen, 3); break;
    case Glyph::Cancel: p.line(0.2, 0.2, 0.8, 0.8, kRed, 3); p.line(0.8, 0.2, 0.2, 0.8, kRed, 3); break;
    case Glyph::Add: p.line(0.5, 0.15, 0.5, 0.85, kGreen, 3); p.line(0.15, 0.5, 0.85, 0.5, kGreen, 3); break;
  }
}

// The caption without "&", and the index of the mnemonic character or -1.
std::pair<std::string, int> splitMnemonic(std::string_view caption) {
  // "&OK" gives "OK" and 0, while "A && B" gives "A & B" and -1. The first single "&" decides the
  // mnemonic, and one at the very end stays as text.
  std::string text;
  int mnemonic = -1;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      // The index is taken before the character is appended, so it counts positions in the
      // stripped text, not in the caption.
      if (caption[i] != '&' && mnemonic < 0) mnemonic = static_cast<int>(text.size());
    }
    text.push_back(caption[i]);
  }
  return {text, mnemonic};
}

}  // namespace

// Several ids may share a picture. An id without a case gets none, and its button shows the
// caption alone.
Glyph glyphOf(int commandId) {
  switch (commandId) {
    case 1: case 152: return Glyph::Ok;
    case 2: case 151: return Glyph::Cancel;
    case 131: return Glyph::New;
    case 136: return Glyph::PreviousPage;
    case 135: return Glyph::NextPage;
    case 150: return Glyph::Print;
    case 122: return Glyph::First;
    case 111: return Glyph::PreviousPage;
    case 110: return Glyph::NextPage;
    case 123: return Glyph::Last;
    case 132: return Glyph::Details;
    case 112: return Glyph::Delete;
    case 113: return Glyph::Search;
    case 260: return Glyph::Filters;
    case 264: return Glyph::Summary;
    case 138: return Glyph::Colors;
    case 234: return Glyph::Lists;
    case 117: return Glyph::Print;
    case 137: return Glyph::Load;
    case 116: return Glyph::Exit;
    case 265: return Glyph::Export;
    case 266: return Glyph::Import;
    case 121: return Glyph::Help;
    case 119: return Glyph::About;
    case 237: return Glyph::Add;
    case 235: return Glyph::Delete;
    default: return Glyph::None;
  }
}

void paintButtonFace(DeviceContext& dc, const Rect& rect, std::string_view caption, Glyph glyph, FaceState state,
                     bool enabled) {
  const bool pushed = state == FaceState::Pushed;
  dc.fillRect(rect, Brush::solid(kFace));
  // The right and bottom of a rectangle lie just outside it, so the last pixels to draw on are one
  // less: 39 for a button from 0 to 40.
  const Rect inner{rect.left, rect.top, rect.right - 1, rect.bottom - 1};
  dc.selectPen(Pen{PenStyle::Solid, 1, pushed ? kShadow : kLight});
  // The edges are one continuous path: up the left side and along the top in the first pen, then
  // down the right side and back along the bottom in the second. Each lineTo starts where the last
  // one ended, so no other drawing may come between them. Swapping the two colours makes the
  // button look pressed in.
  dc.line({inner.left, inner.bottom}, {inner.left, inner.top});
  dc.lineTo({inner.right, inner.top});
  dc.selectPen(Pen{PenStyle::Solid, 1, pushed ? kLight : kShadow});
  dc.lineTo({inner.right, inner.bottom});
  dc.lineTo({inner.left, inner.bottom});
  if (state == FaceState::Focused) {
    dc.selectPen(Pen{PenStyle::Solid, 1, kBlack});
    // The empty brush keeps the frame from filling over the face and edges already drawn.
    dc.selectBrush(Brush::null());
    dc.rectangle(rect);
  }

  // A pushed button moves its picture and caption one pixel right and down.
  const int shift = pushed ? 1 : 0;
  const int height = rect.height();
  const auto [text, mnemonic] = splitMnemonic(caption);
  // The caption in the dialog font's size, smaller only where the button is too narrow.
  Size extent;
  // Tries 11 pixels first, or less on a low button, and stops at the first size that leaves 4
  // pixels free across. If even 7 is too wide, that size stays and the text is clipped.
  for (int pixels = std::min(11, height - 4); pixels >= 7; --pixels) {
    dc.selectFont(makeLogFont("MS Sans Serif", -pixels));
    extent = dc.textExtent(text);
    if (extent.width <= rect.width() - 4) break;
  }
  // The picture gives way when it would leave the caption no room.
  int glyphSize = glyph == Glyph::None ? 0 : std::max(6, height - 8);
  // On a button 60 wide and 20 high the picture is 12: a caption of 35 needs 50 of the 56 pixels
  // and keeps it, one of 42 needs 57 and loses it.
  if (!text.empty() && glyphSize + 3 + extent.width > rect.width() - 4) glyphSize = 0;
  const int gap = glyphSize > 0 && !text.empty() ? 3 : 0;
  // With the caption of 35 this gives (60 - 12 - 3 - 35) / 2 = 5. The minimum of 2 keeps a too
  // wide caption from starting left of the button, so it loses its end and not its beginning.
  int x = rect.left + std::max(2, (rect.width() - glyphSize - gap - extent.width) / 2) + shift;
  if (glyphSize > 0) {
    drawGlyph(dc, {x, rect.top + (height - glyphSize) / 2 + shift, x + glyphSize, rect.top + (height + glyphSize) / 2 + shift},
              glyph);
    x += glyphSize + gap;
  }
  const int y = rect.top + (height - extent.height) / 2 + shift;
  dc.setBackgroundMode(BackgroundMode::Transparent);
  dc.setTextColor(enabled ? kBlack : kGrayText);
  dc.textOutClipped({x, y}, rect, text);
  if (mnemonic >= 0) {
    // The underline is drawn by hand, since the "&" is already gone. It runs between the text
    // widths before and after the mnemonic: for "&OK" from `x` to the end of the "O".
    const int from = x + dc.textExtent(std::string_view(text).substr(0, mnemonic)).width;
    const int to = x + dc.textExtent(std::string_view(text).substr(0, mnemonic + 1)).width;
    dc.selectPen(Pen{PenStyle::Solid, 1, enabled ? kBlack : kGrayText});
    dc.line({from, y + extent.height - 1}, {to, y + extent.height - 1});
  }
}

}  // namespace catalog
