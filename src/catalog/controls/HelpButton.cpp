#include "catalog/controls/HelpButton.h"

#include "catalog/controls/ButtonFace.h"
#include "platform/ui/PainterDeviceContext.h"

namespace catalog {

using namespace platform::ui;

HelpButton::HelpButton(Dialog& parent, int id) : Button(parent, id), help_(id) {}

HelpButton::~HelpButton() = default;

void HelpButton::paintEvent(const PaintEvent&) {
  WindowPaint dc(*this);
  const FaceState state = isPushed() ? FaceState::Pushed : hasFocus() ? FaceState::Focused : FaceState::Normal;
  paintButtonFace(dc, clientRect(), caption(), glyphOf(id()), state, isEnabled());
  if (isDefault()) {
    // The default-button look: a black frame around the face.
    const Pen old = dc.selectPen({PenStyle::Solid, 1, {0, 0, 0}});
    const Brush oldBrush = dc.selectBrush(Brush::null());
    dc.rectangle(clientRect());
    dc.selectBrush(oldBrush);
    dc.selectPen(old);
  }
}

void HelpButton::mouseDownEvent(const MouseEvent& event) {
  if (event.button == MouseButton::Right) {
    help_.show(*parent());
    return;
  }
  Button::mouseDownEvent(event);
  defaultLook_ = true;
}

void HelpButton::mouseUpEvent(const MouseEvent& event) {
  Button::mouseUpEvent(event);
  if (event.button == MouseButton::Left) defaultLook_ = true;
}

void HelpButton::focusInEvent(const FocusEvent& event) {
  Button::focusInEvent(event);
  send(BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
}

void HelpButton::focusOutEvent(const FocusEvent& event) {
  Button::focusOutEvent(event);
  send(BM_SETSTYLE, BS_PUSHBUTTON, 1);
}

Result HelpButton::dialogCodeQuery(const DialogCodeQuery& query) {
  const Result defaultCode = Button::dialogCodeQuery(query);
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
