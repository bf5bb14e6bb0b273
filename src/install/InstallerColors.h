// The installer's windows are cyan: the welcome window and the install dialog answer the
// colour requests of their statics and of themselves with a cyan brush; the install
// dialog's edit box keeps a white text background on it.
#pragma once

#include "platform/ui/ColorRequest.h"

namespace installer {

inline constexpr platform::Rgb kInstallerCyan{0, 255, 255};

enum class EditColors { Default, WhiteTextBackground };

// Fills in the answer to `request`; false when the control keeps its default colours.
bool answerColorRequest(platform::ui::ColorRequest& request, EditColors edits);

}  // namespace installer
