// Windows font requests as Qt fonts. The Windows faces map to their metric twins from
// fonts-liberation: "Times New Roman", "MS Serif", "Tms Rmn" to Liberation Serif; "MS Sans
// Serif", "Arial", "Helv", "System" to Liberation Sans; "Courier New", "Courier" to
// Liberation Mono. A " Bold" or " Italic" suffix in the face name is taken as style.
#pragma once

#include <QFont>
#include <string_view>

#include "platform/ui/DeviceContext.h"

namespace platform::ui::detail {

// The Qt family for a Windows face name.
QString familyOf(std::string_view faceName);
// The font a LogFont asks for.
QFont fontOf(const LogFont& font);
// A dialog template's font: `pointSize` points at 96 dpi times the screen's scale.
QFont dialogFont(std::string_view faceName, int pointSize);
// The LogFont of the font a new device context starts with (the system font).
LogFont systemLogFont();

}  // namespace platform::ui::detail
