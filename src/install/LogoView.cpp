#include "install/LogoView.h"

#include "platform/ui/PainterDeviceContext.h"

namespace installer {

using namespace platform::ui;

LogoView::LogoView(Window& parent) : Window(&parent) {}

void LogoView::create() { createChild({0, 0, 278, 117}); }

Result LogoView::message(Message message, WParam wParam, LParam lParam) {
  if (message != WM_PAINT) return Window::message(message, wParam, lParam);
  WindowPaint dc(*this);
  (void)dc.drawBitmap(kBitmap, {0, 0});
  return 0;
}

}  // namespace installer
