/*
 * Answers the pushed and default state from the bound Qt button, while the check state travels as
 * BM_GETCHECK and BM_SETCHECK messages. RadioButton adds no code of its own here and inherits the
 * check calls.
 */
#include "platform/ui/Button.h"

#include <QPushButton>

#include "platform/ui/detail/ButtonWidgets.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {

Button::Button(Dialog& parent, int id) : Control(parent, id) {}
Button::~Button() = default;

bool Button::isPushed() const {
  // Null when no button widget is bound, which then reads as not pushed.
  const detail::ButtonCore* core = detail::buttonCoreOf(detail::implOf(*this).routed);
  return core != nullptr && const_cast<detail::ButtonCore*>(core)->button().isDown();
}

bool Button::isDefault() const {
  detail::ButtonCore* core = detail::buttonCoreOf(detail::implOf(*this).routed);
  // Only a QPushButton has a default look; for another kind of button the cast gives null and the
  // answer is false.
  const auto* push = core != nullptr ? qobject_cast<const QPushButton*>(&core->button()) : nullptr;
  return push != nullptr && push->isDefault();
}

CheckBox::CheckBox(Dialog& parent, int id) : Button(parent, id) {}
CheckBox::~CheckBox() = default;

bool CheckBox::isChecked() const { return const_cast<CheckBox*>(this)->send(BM_GETCHECK) != 0; }

void CheckBox::check() { send(BM_SETCHECK, 1); }

void CheckBox::uncheck() { send(BM_SETCHECK, 0); }

RadioButton::RadioButton(Dialog& parent, int id) : CheckBox(parent, id) {}
RadioButton::~RadioButton() = default;

}  // namespace platform::ui
