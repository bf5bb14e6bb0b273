// The font dialog: the user picks a face, style and size starting from a font. Heights are
// in screen pixels here; callers that keep fonts in other units convert both ways.
#pragma once

#include <optional>

#include "platform/ui/DeviceContext.h"

namespace platform::ui {

class Window;

// The font chosen, or nothing when the user cancels (the caller's font then stays as it was).
std::optional<LogFont> chooseFontDialog(Window* owner, const LogFont& start);

}  // namespace platform::ui
