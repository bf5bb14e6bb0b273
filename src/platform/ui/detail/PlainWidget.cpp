/*
 * Gives each kind of plain window its Qt window flags and its background: a child leaves the
 * erasing undone, the other kinds are filled with white.
 */
#include "platform/ui/detail/PlainWidget.h"

#include "platform/ui/DeviceContext.h"

namespace platform::ui::detail {
namespace {

// CustomizeWindowHint switches off Qt's default decorations, so only the listed buttons are
// requested: Frame can be minimized but not maximized, Sizable the other way round.
Qt::WindowFlags flagsOf(PlainKind kind) {
  switch (kind) {
    case PlainKind::Frame:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case PlainKind::Popup:
      return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    case PlainKind::Sizable:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    case PlainKind::Child:
      break;
  }
  return Qt::Widget;
}

}  // namespace

PlainWidget::PlainWidget(Window* parentWindow, QWidget* parentWidget, PlainKind kind)
    : Routed<QWidget>(parentWindow, 0, 0, parentWidget, flagsOf(kind)), kind_(kind) {
  // The window flag keeps the popup from accepting focus; this attribute keeps show() from
  // activating it.
  if (kind == PlainKind::Popup) setAttribute(Qt::WA_ShowWithoutActivating);
}

bool PlainWidget::eraseBackground(DeviceContext& dc) {
  // A child window shows its parent through; top-level windows start white.
  if (kind_ == PlainKind::Child) return false;
  dc.fillRect({0, 0, width(), height()}, Brush::solid({255, 255, 255}));
  return true;
}

}  // namespace platform::ui::detail
