// Accelerator tables: keys that become commands of a target window before any control
// sees them, so they win over dialog navigation and over the control with the focus
// (Ctrl+Page Down in an edit, Alt+N, Ctrl+A). They act only while the target's top-level
// window has the keyboard and no modal dialog is open over it. The application object
// holds the tables (Application::accelerators()).
#pragma once

#include <span>
#include <vector>

#include "platform/ui/Keys.h"

namespace platform::ui {

class Window;

struct Accelerator {
  VirtualKey key = 0;
  unsigned modifiers = NoModifier;  // KeyModifier flags, all of which must be held
  int command = 0;
};

class AcceleratorTables {
 public:
  struct Installation {
    std::span<const Accelerator> table;
    Window* target;
  };

  // Installs `table` for `target`: a matching key sends WM_COMMAND (command,
  // ACCELERATOR_COMMAND << 16) to the target. The table must outlive the installation;
  // installing again replaces it, a null target removes every table.
  void install(std::span<const Accelerator> table, Window* target);
  // Drops the table of a window that goes.
  void forget(const Window& target);
  const std::vector<Installation>& installations() const { return installations_; }

 private:
  std::vector<Installation> installations_;
};

}  // namespace platform::ui
