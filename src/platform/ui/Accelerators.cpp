/*
 * Matches key presses against the installed accelerator tables and turns a hit into a WM_COMMAND
 * for the table's target. Installing and forgetting edit the list held by the application object;
 * runAccelerator() walks a copy in installation order, and the first eligible table with a
 * matching entry wins. Entries hold plain window pointers, so acceleratorTargetDeleted() has to
 * drop a window's entry before the next key is looked up.
 */
#include "platform/ui/Accelerators.h"

#include <QApplication>
#include <algorithm>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Message.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/DialogKeyboard.h"
#include "platform/ui/detail/KeyMap.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/detail/WindowRegistry.h"

namespace platform::ui {
void AcceleratorTables::install(std::span<const Accelerator> table, Window* target) {
  if (target == nullptr) {
    installations_.clear();
    return;
  }
  // Forgetting first keeps one table per target and moves a reinstalled one to the end of the
  // search order.
  forget(*target);
  installations_.push_back({table, target});
  detail::installDialogKeyboard();
}

void AcceleratorTables::forget(const Window& target) {
  std::erase_if(installations_, [&target](const Installation& i) { return i.target == &target; });
}

namespace detail {

// With `act` false it only reports whether the key would be taken, and sends nothing.
bool runAccelerator(const QKeyEvent& key, QWidget& receiver, bool act) {
  const Application* application = Application::instance();
  if (application == nullptr) return false;
  const VirtualKey vk = virtualKeyOf(key.key());
  if (vk == 0) return false;
  const unsigned modifiers = modifiersOf(key.modifiers());
  // A copy: the command may install or remove tables.
  const std::vector<AcceleratorTables::Installation> all = application->accelerators().installations();
  for (const AcceleratorTables::Installation& installation : all) {
    QWidget* target = widgetOf(*installation.target);
    if (target == nullptr || target->window() != receiver.window() || !target->isEnabled()) continue;
    // Not while a modal dialog is open over the target's window.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != target->window()) continue;
    const auto match = std::find_if(installation.table.begin(), installation.table.end(), [&](const Accelerator& a) {
      // Modifiers must be equal, not just included: an entry for Ctrl+A does not match
      // Ctrl+Shift+A.
      return a.key == vk && a.modifiers == modifiers;
    });
    if (match == installation.table.end()) continue;
    if (act) {
      installation.target->send(WM_COMMAND, static_cast<WParam>(match->command), makeLParam(0, ACCELERATOR_COMMAND));
    }
    return true;
  }
  return false;
}

void acceleratorTargetDeleted(Window& window) {
  if (Application* application = Application::instance()) application->accelerators().forget(window);
}

}  // namespace detail
}  // namespace platform::ui
