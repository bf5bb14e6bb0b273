// The faces of the program's command buttons, drawn in code so they stay crisp at any
// screen scale: a raised (or, pressed, sunken) face, a small picture that says what the
// button does, and the caption with its mnemonic underlined.
#pragma once

#include <string_view>

#include "platform/ui/DeviceContext.h"

namespace catalog {

enum class Glyph {
  None, First, PreviousPage, NextPage, Last, Details, Delete, Search, Filters, Summary, Colors, Lists,
  Print, Load, Exit, Export, Import, Help, About, Ok, Cancel, New, Add,
};

enum class FaceState { Normal, Pushed, Focused };

// The picture of a command id (the ids of the contents and details windows' buttons).
Glyph glyphOf(int commandId);

// Paints a face filling `rect` with `caption` ("&" marks the mnemonic).
void paintButtonFace(platform::ui::DeviceContext& dc, const platform::ui::Rect& rect, std::string_view caption,
                     Glyph glyph, FaceState state, bool enabled);

}  // namespace catalog
