#include "catalog/controls/HelpButton.h"

namespace catalog {

using namespace platform::ui;

HelpButton::HelpButton(Dialog& parent, int id) : FaceButton(parent, id), help_(id) {}

HelpButton::~HelpButton() = default;

Result HelpButton::message(Message message, WParam wParam, LParam lParam) {
  if (message == WM_RBUTTONDOWN) {
    help_.show(*parent());
    return 0;
  }
  const Result result = FaceButton::message(message, wParam, lParam);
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
