// Colour requests: before a control paints, its parent is asked which colours to use,
// as WM_CTLCOLOR asks on Windows. The control sends WM_CTLCOLOR to its parent dialog (a
// dialog asks itself for its own background; a shaded panel sends the registered message
// "BWCC_CtlColor_Shade" instead) with LParam pointing to a ColorRequest. A handler that
// answers fills in the colours and returns non-zero; a zero result keeps the defaults.
//
//   bool colorEvent(ColorEvent& event) override {
//     ColorRequest& request = event.request;
//     if (request.kind != ColorKind::Static) return Dialog::colorEvent(event);
//     request.setColors(labelsText, labelsBack, BackgroundMode::Opaque);
//     request.brush = Brush::solid(labelsBack);
//     return true;
//   }
#pragma once

#include "platform/ui/DeviceContext.h"
#include "platform/ui/Message.h"

namespace platform::ui {

class Window;

// The CTLCOLOR_* numbering of Windows.
enum class ColorKind { MessageBox = 0, Edit = 1, ListBox = 2, Button = 3, Dialog = 4, ScrollBar = 5, Static = 6 };

struct ColorRequest {
  ColorKind kind = ColorKind::Dialog;
  int controlId = 0;           // id of the asking control, 0 for the dialog itself
  Window* control = nullptr;   // the program's object for the control, when one is bound

  // The answer. `brush` fills the control's area (a panel, the dialog, an edit's box);
  // text is drawn in `textColor`, on `backgroundColor` when the mode is opaque.
  Rgb textColor{0, 0, 0};
  Rgb backgroundColor{255, 255, 255};
  BackgroundMode backgroundMode = BackgroundMode::Opaque;
  Brush brush = Brush::null();

  void setColors(Rgb text, Rgb background, BackgroundMode mode) {
    textColor = text;
    backgroundColor = background;
    backgroundMode = mode;
  }
  // The request a WM_CTLCOLOR or shade message carries.
  // It is sent with sendPointer (PointerMessages.h), never posted.
  static ColorRequest& from(LParam lParam) { return *reinterpret_cast<ColorRequest*>(lParam); }
};

// The registered number of the shaded-panel colour request, "BWCC_CtlColor_Shade".
Message shadeColorMessage();

}  // namespace platform::ui
