// Binding a program control object to the widget its dialog made for its id.
#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/detail/Routed.h"

namespace platform::ui::detail {

struct ControlBinding {
  // Binds `control` to `widget` and runs its widgetAttached hook.
  static void attach(Control& control, RoutedWidget& widget);
};

}  // namespace platform::ui::detail
