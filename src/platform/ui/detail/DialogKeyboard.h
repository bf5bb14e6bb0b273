// The application-wide key filter: every key press is offered first to the accelerator
// tables, then to the keyboard handling of the dialog that holds the focus, and only
// then reaches the focused control.
#pragma once

#include <QKeyEvent>
#include <QWidget>

namespace platform::ui::detail {

// Installs the filter on the application once.
void installDialogKeyboard();

// Runs (when `act`) the accelerator the key matches for `receiver`'s window; true when
// one matches. Implemented by Accelerators.cpp.
bool runAccelerator(const QKeyEvent& key, QWidget& receiver, bool act);
// The same for the keyboard handling among a popup window's buttons. Implemented by
// PopupWindow.cpp.
bool runPopupKey(const QKeyEvent& key, QWidget& receiver, bool act);

}  // namespace platform::ui::detail
