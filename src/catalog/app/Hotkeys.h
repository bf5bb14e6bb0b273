// The accelerator table "HOTKEYS": the keys that page, jump to a letter or reach the Find
// box from anywhere in the contents window, before any control sees them.
#pragma once

#include <span>

#include "platform/ui/Accelerators.h"

namespace catalog {

std::span<const platform::ui::Accelerator> hotkeys();

}  // namespace catalog
