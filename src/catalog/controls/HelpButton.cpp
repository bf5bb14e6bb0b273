/*
 * Moves the default-button look along with the focus. The focus events set the style at once with
 * send, while dialogCodeQuery posts it and tells the dialog manager which kind of button this is,
 * with defaultLook_ noting whether the look is already on.
 */
#include "catalog/controls/HelpButton.h"

namespace catalog {

using namespace platform::ui;

HelpButton::HelpButton(Dialog& parent, int id) : FaceButton(parent, id), help_(id) {}

HelpButton::~HelpButton() = default;

void HelpButton::mouseDownEvent(const MouseEvent& event) {
  if (event.button == MouseButton::Right) {
    help_.show(*parent());
    return;
  }
  FaceButton::mouseDownEvent(event);
  defaultLook_ = true;
}

void HelpButton::mouseUpEvent(const MouseEvent& event) {
  FaceButton::mouseUpEvent(event);
  if (event.button == MouseButton::Left) defaultLook_ = true;
}

void HelpButton::focusInEvent(const FocusEvent& event) {
  FaceButton::focusInEvent(event);
  send(BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
}

void HelpButton::focusOutEvent(const FocusEvent& event) {
  FaceButton::focusOutEvent(event);
  send(BM_SETSTYLE, BS_PUSHBUTTON, 1);
}

Result HelpButton::dialogCodeQuery(const DialogCodeQuery& query) {
  const Result defaultCode = FaceButton::dialogCodeQuery(query);
  if (hasFocus()) {
    // Posted only when the look was off, so repeated queries while focused do not queue a style
    // change each time.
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
