// Points, sizes and rectangles in pixels, with the Windows conventions: a rectangle runs
// from (left, top) up to but not including (right, bottom).
#pragma once

namespace platform::ui {

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int width() const { return right - left; }
  constexpr int height() const { return bottom - top; }
  constexpr Size size() const { return {width(), height()}; }
  constexpr Point topLeft() const { return {left, top}; }
  // True when the point lies inside, the right and bottom edges excluded.
  constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  // The rectangle moved by (dx, dy).
  constexpr Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  // The rectangle shrunk by dx on the left and right and dy on the top and bottom.
  constexpr Rect inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle from its position and size.
constexpr Rect rectOf(Point at, Size size) { return {at.x, at.y, at.x + size.width, at.y + size.height}; }

}  // namespace platform::ui
