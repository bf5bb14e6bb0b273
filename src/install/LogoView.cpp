/*
 * Shows a bitmap in a child window, stretched to whatever pixel size the dialog units gave when
 * the window was created.
 */
#include "install/LogoView.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PainterDeviceContext.h"

namespace installer {

using namespace platform::ui;

LogoView::LogoView(Window& parent) : Window(&parent) {}

void LogoView::create() { createChild(dialogUnitsToPixels(kDialogUnits)); }

void LogoView::paintEvent(const PaintEvent&) {
  WindowPaint dc(*this);
  (void)dc.stretchBitmap(kBitmap, kBitmapPixels, clientRect());
}

}  // namespace installer
