/*
 * Paints a button from its current state on each paint event, so a change of the latch only has to
 * invalidate the window.
 */
#include "catalog/controls/FaceButton.h"

#include "catalog/controls/ButtonFace.h"
#include "platform/ui/PainterDeviceContext.h"

namespace catalog {

using namespace platform::ui;

FaceButton::FaceButton(Dialog& parent, int id) : Button(parent, id) {}

void FaceButton::paintEvent(const PaintEvent&) {
  WindowPaint dc(*this);
  // Pushed comes before focused: a latched button that has the focus is still drawn pressed.
  const FaceState state = isPushed() || latched_ ? FaceState::Pushed : hasFocus() ? FaceState::Focused : FaceState::Normal;
  paintButtonFace(dc, clientRect(), caption(), glyphOf(id()), state, isEnabled());
  if (isDefault()) {
    // The default-button look: a black frame around the face.
    const Pen old = dc.selectPen({PenStyle::Solid, 1, {0, 0, 0}});
    // The rectangle call fills with the selected brush, and the null brush keeps it from covering
    // the face just painted.
    const Brush oldBrush = dc.selectBrush(Brush::null());
    dc.rectangle(clientRect());
    dc.selectBrush(oldBrush);
    dc.selectPen(old);
  }
}

void FaceButton::setLatched(bool latched) {
  if (latched_ == latched) return;
  latched_ = latched;
  invalidate();
}

std::vector<std::unique_ptr<FaceButton>> faceButtons(Dialog& dialog, std::initializer_list<int> ids) {
  std::vector<std::unique_ptr<FaceButton>> buttons;
  for (const int id : ids) buttons.push_back(std::make_unique<FaceButton>(dialog, id));
  return buttons;
}

}  // namespace catalog
