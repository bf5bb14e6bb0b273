#include "catalog/controls/HelpButton.h"

#include "catalog/controls/ButtonFace.h"
#include "platform/ui/PainterDeviceContext.h"

namespace catalog {

using namespace platform::ui;

HelpButton::HelpButton(Dialog& parent, int id) : Button(parent, id) {}

HelpButton::~HelpButton() = default;

Result HelpButton::message(Message message, WParam wParam, LParam lParam) {
  if (message != WM_PAINT) return Button::message(message, wParam, lParam);
  WindowPaint dc(*this);
  const FaceState state = isPushed() ? FaceState::Pushed : hasFocus() ? FaceState::Focused : FaceState::Normal;
  paintButtonFace(dc, clientRect(), caption(), glyphOf(id()), state, isEnabled());
  return 0;
}

}  // namespace catalog
