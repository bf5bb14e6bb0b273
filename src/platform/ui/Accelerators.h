// Accelerator tables: keys that become commands of a target window before any control
// sees them, so they win over dialog navigation and over the control with the focus
// (Ctrl+Page Down in an edit, Alt+N, Ctrl+A). They act only while the target's top-level
// window has the keyboard and no modal dialog is open over it.
#pragma once

#include <span>

#include "platform/ui/Keys.h"

namespace platform::ui {

class Window;

struct Accelerator {
  VirtualKey key = 0;
  unsigned modifiers = NoModifier;  // KeyModifier flags, all of which must be held
  int command = 0;
};

// Installs `table` for `target`: a matching key sends WM_COMMAND (command,
// ACCELERATOR_COMMAND << 16) to the target. The table must outlive the installation;
// installing again replaces it, a null target removes it.
void installAccelerators(std::span<const Accelerator> table, Window* target);

}  // namespace platform::ui
