#include "install/LogoView.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PainterDeviceContext.h"

namespace installer {

using namespace platform::ui;

LogoView::LogoView(Window& parent) : Window(&parent) {}

void LogoView::create() { createChild(dialogUnitsToPixels(kDialogUnits)); }

Result LogoView::message(Message message, WParam wParam, LParam lParam) {
  if (message != WM_PAINT) return Window::message(message, wParam, lParam);
  WindowPaint dc(*this);
  (void)dc.stretchBitmap(kBitmap, kBitmapPixels, clientRect());
  return 0;
}

}  // namespace installer
