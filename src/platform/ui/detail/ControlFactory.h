// Makes the widget of one template control inside a dialog's surface.
#pragma once

#include <QWidget>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/detail/Routed.h"

namespace platform::ui {
class Dialog;
}

namespace platform::ui::detail {

// The routed widget for `blueprint`, a child of `surface`, placed and styled; owned by Qt.
RoutedWidget& makeControl(Dialog& dialog, const ControlTemplate& blueprint, QWidget& surface);

}  // namespace platform::ui::detail
