// Qt key codes and modifiers against the Windows virtual-key numbering.
#pragma once

#include <Qt>

#include "platform/ui/Keys.h"

namespace platform::ui::detail {

// The virtual key of a Qt key, 0 when there is none.
VirtualKey virtualKeyOf(int qtKey);
// The Qt key of a virtual key, Qt::Key_unknown when there is none.
Qt::Key qtKeyOf(VirtualKey key);
// KeyModifier flags of Qt modifiers, and back.
unsigned modifiersOf(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtModifiersOf(unsigned modifiers);

}  // namespace platform::ui::detail
