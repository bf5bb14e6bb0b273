#include "catalog/controls/HelpButton.h"

#include "catalog/controls/ButtonFace.h"
#include "platform/ui/PainterDeviceContext.h"

namespace catalog {

using namespace platform::ui;

HelpButton::HelpButton(Dialog& parent, int id) : Button(parent, id), help_(id) {}

HelpButton::~HelpButton() = default;

Result HelpButton::message(Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_PAINT: {
      WindowPaint dc(*this);
      const FaceState state = isPushed() || latched_ ? FaceState::Pushed : hasFocus() ? FaceState::Focused : FaceState::Normal;
      paintButtonFace(dc, clientRect(), caption(), glyphOf(id()), state, isEnabled());
      if (isDefault()) {
        // The default-button look: a black frame around the face.
        const Pen old = dc.selectPen({PenStyle::Solid, 1, {0, 0, 0}});
        const Brush oldBrush = dc.selectBrush(Brush::null());
        dc.rectangle(clientRect());
        dc.selectBrush(oldBrush);
        dc.selectPen(old);
      }
      return 0;
    }
    case WM_RBUTTONDOWN:
      help_.show(*parent());
      return 0;
    default:
      break;
  }
  const Result result = Button::message(message, wParam, lParam);
  switch (message) {
    case WM_SETFOCUS:
      send(BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
      break;
    case WM_KILLFOCUS:
      send(BM_SETSTYLE, BS_PUSHBUTTON, 1);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      defaultLook_ = true;
      break;
    case WM_GETDLGCODE:
      return dialogCode(result);
    default:
      break;
  }
  return result;
}

void HelpButton::setLatched(bool latched) {
  if (latched_ == latched) return;
  latched_ = latched;
  invalidate();
}

Result HelpButton::dialogCode(Result defaultCode) {
  if (hasFocus()) {
    if (!defaultLook_) post(BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
    defaultLook_ = true;
    return (defaultCode & ~DLGC_UNDEFPUSHBUTTON) | DLGC_DEFPUSHBUTTON;
  }
  // Asked while another control has the focus: the look goes with the focus.
  if ((defaultCode & DLGC_UNDEFPUSHBUTTON) != 0) post(BM_SETSTYLE, BS_PUSHBUTTON, 1);
  defaultLook_ = false;
  return defaultCode;
}

}  // namespace catalog
