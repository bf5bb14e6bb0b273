#include "platform/ui/Accelerators.h"

#include <QApplication>
#include <algorithm>
#include <vector>

#include "platform/ui/Message.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/DialogKeyboard.h"
#include "platform/ui/detail/KeyMap.h"
#include "platform/ui/detail/WindowImpl.h"
#include "platform/ui/detail/WindowRegistry.h"

namespace platform::ui {
namespace {

struct Installation {
  std::span<const Accelerator> table;
  Window* target;
};

std::vector<Installation>& installations() {
  static std::vector<Installation> all;
  return all;
}

}  // namespace

void installAccelerators(std::span<const Accelerator> table, Window* target) {
  auto& all = installations();
  if (target == nullptr) {
    all.clear();
    return;
  }
  std::erase_if(all, [target](const Installation& i) { return i.target == target; });
  all.push_back({table, target});
  detail::installDialogKeyboard();
}

namespace detail {

bool runAccelerator(const QKeyEvent& key, QWidget& receiver, bool act) {
  const VirtualKey vk = virtualKeyOf(key.key());
  if (vk == 0) return false;
  const unsigned modifiers = modifiersOf(key.modifiers());
  for (const Installation& installation : installations()) {
    QWidget* target = widgetOf(*installation.target);
    if (target == nullptr || target->window() != receiver.window() || !target->isEnabled()) continue;
    // Not while a modal dialog is open over the target's window.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != target->window()) continue;
    const auto match = std::find_if(installation.table.begin(), installation.table.end(), [&](const Accelerator& a) {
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
  std::erase_if(installations(), [&window](const Installation& i) { return i.target == &window; });
}

}  // namespace detail
}  // namespace platform::ui
