#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/ui/DialogTemplate.h"

namespace platform::ui {
namespace {

// a * b / c rounded half away from zero, as MulDiv rounds.
int mulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

double screenScale() {
  const QScreen* screen = QGuiApplication::instance() != nullptr ? QGuiApplication::primaryScreen() : nullptr;
  if (screen == nullptr) return 1.0;
  // Whole quarters, so a screen that reports 97 dpi keeps the 96-dpi layout.
  const double scale = std::round(screen->logicalDotsPerInchY() / 96.0 * 4.0) / 4.0;
  return scale < 1.0 ? 1.0 : scale;
}

}  // namespace

Size dialogBaseUnits() {
  const double scale = screenScale();
  return {static_cast<int>(std::lround(6 * scale)), static_cast<int>(std::lround(13 * scale))};
}

int dialogUnitsToPixelsX(int units) { return mulDiv(units, dialogBaseUnits().width, 4); }

int dialogUnitsToPixelsY(int units) { return mulDiv(units, dialogBaseUnits().height, 8); }

Rect dialogUnitsToPixels(const Rect& r) {
  return {dialogUnitsToPixelsX(r.left), dialogUnitsToPixelsY(r.top), dialogUnitsToPixelsX(r.right),
          dialogUnitsToPixelsY(r.bottom)};
}

}  // namespace platform::ui
