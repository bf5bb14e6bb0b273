// The widget of a plain window: a frame window's client area, a child window the
// program paints (a logo view), a captionless popup (a shadow strip) or a sizable popup
// with caption and system menu (a chart window).
#pragma once

#include <QWidget>

#include "platform/ui/detail/Routed.h"

namespace platform::ui::detail {

enum class PlainKind { Frame, Child, Popup, Sizable };

class PlainWidget : public Routed<QWidget> {
 public:
  PlainWidget(Window* parentWindow, QWidget* parentWidget, PlainKind kind);
  bool eraseBackground(DeviceContext& dc) override;

 private:
  PlainKind kind_;
};

}  // namespace platform::ui::detail
