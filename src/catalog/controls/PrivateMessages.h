// The program's own window messages, WM_USER+1 to WM_USER+8, by which the contents and
// details windows and their controls talk to each other, and the colour pair some of
// them carry (a text colour followed by a background colour). Messages that carry a
// pointer travel through platform/ui/PointerMessages.h.
#pragma once

#include "platform/base/Rgb.h"
#include "platform/ui/Message.h"
#include "platform/ui/PointerMessages.h"

namespace catalog {

using platform::ui::Message;
using platform::ui::WM_USER;

// A cell lost the focus; it carries the cell's control id.
inline constexpr Message kCellLostFocus = WM_USER + 1;
// A cell's text became 0 or 1 characters long; it carries the length.
inline constexpr Message kCellTextShort = WM_USER + 3;
// Sent with a ColorPair the cell takes over.
inline constexpr Message kSetCellColors = WM_USER + 4;
// The result points to the cell's own ColorPair.
inline constexpr Message kGetCellColors = WM_USER + 5;
// Open the details window on the search match; sent with the text searched for.
inline constexpr Message kDetailsOnMatch = WM_USER + 6;
// A cell was double-clicked; it carries the cell's control id.
inline constexpr Message kCellDoubleClicked = WM_USER + 7;
// Sent with a ColorPair a letter button takes over.
inline constexpr Message kSetButtonColors = WM_USER + 8;

struct ColorPair {
  platform::Rgb text;
  platform::Rgb background;
  friend constexpr bool operator==(const ColorPair&, const ColorPair&) = default;
};


}  // namespace catalog
