// Dialog resources as constant tables: a dialog's name, caption, position and size in
// dialog units, font and controls. The tables live beside the window that uses them.
// One dialog unit is a quarter of the base width horizontally and an eighth of the base
// height vertically; the base units are 6 x 13 pixels times the screen's scale.
#pragma once

#include <span>

#include "platform/ui/Geometry.h"

namespace platform::ui {

enum class ControlKind {
  Edit,         // single or multi-line (style::MultiLine), style::ReadOnly, style::Border,
                // a multi-line one style::VScroll and style::RightAligned
  ComboBox,     // editable drop-down, or style::DropDownList (choice only)
  ListBox,      // style::Sorted, style::VScroll, style::MultipleSelection, style::OwnerDrawFixed
  PushButton,   // style::DefaultButton; faces from bitmaps id+1000/+3000/+5000 when present
  RadioButton,  // style::Group starts a new group of radio buttons
  CheckBox,
  Static,       // text; style::Centered or style::RightAligned, style::Border
  ShadedPanel,  // a recessed panel, coloured by the "BWCC_CtlColor_Shade" request; text = title
  Frame,        // a black frame (style::WhiteFrame, style::GrayFrame for the others)
  Divider,      // a horizontal dip, style::Vertical for a vertical one
  ProgressBar,  // 0..100 percent
  Picture,      // a bitmap resource: `text` names it, or id + 1000 when text is null
  Custom,       // a button-like control that the program paints itself
};

// Control and dialog styles, or-ed together.
namespace style {
inline constexpr unsigned TabStop = 1u << 0;
inline constexpr unsigned Group = 1u << 1;
inline constexpr unsigned Disabled = 1u << 2;
inline constexpr unsigned Hidden = 1u << 3;
inline constexpr unsigned Border = 1u << 4;
inline constexpr unsigned ReadOnly = 1u << 5;
inline constexpr unsigned MultiLine = 1u << 6;
inline constexpr unsigned WantReturn = 1u << 7;   // multi-line edit: Enter makes a new line
inline constexpr unsigned VScroll = 1u << 8;
inline constexpr unsigned HScroll = 1u << 9;
inline constexpr unsigned Sorted = 1u << 10;
inline constexpr unsigned DropDownList = 1u << 11;
inline constexpr unsigned MultipleSelection = 1u << 12;
inline constexpr unsigned DefaultButton = 1u << 13;
inline constexpr unsigned Centered = 1u << 14;
inline constexpr unsigned RightAligned = 1u << 15;
inline constexpr unsigned Vertical = 1u << 16;
inline constexpr unsigned WhiteFrame = 1u << 17;
inline constexpr unsigned GrayFrame = 1u << 18;
inline constexpr unsigned NoPrefix = 1u << 19;    // "&" is shown, not a mnemonic
inline constexpr unsigned Uppercase = 1u << 20;   // edit: typed letters become capitals
inline constexpr unsigned OwnerDrawFixed = 1u << 21;  // list box: the parent draws items of one height
}  // namespace style

// Dialog styles.
namespace dialogStyle {
inline constexpr unsigned Visible = 1u << 0;     // shown as soon as it is created
inline constexpr unsigned Caption = 1u << 1;     // has a title bar
inline constexpr unsigned SystemMenu = 1u << 2;  // has a close box
inline constexpr unsigned ModalFrame = 1u << 3;
inline constexpr unsigned Border = 1u << 4;      // a child dialog drawn with a thin border
}  // namespace dialogStyle

struct ControlTemplate {
  int id = -1;  // -1: a control the program never addresses
  ControlKind kind = ControlKind::Static;
  const char* text = nullptr;  // Windows-1252; "&" marks the mnemonic
  int x = 0, y = 0, w = 0, h = 0;  // dialog units
  unsigned style = 0;
  int capacity = 0;  // edits and combo boxes: the most characters the user can type, 0 = no limit
};

struct DialogTemplate {
  const char* name = nullptr;     // the resource name ("BOOK_DLG")
  const char* caption = nullptr;  // Windows-1252
  int x = 0, y = 0, w = 0, h = 0; // dialog units; w x h is the client area
  const char* font = "MS Sans Serif";
  int pointSize = 8;
  std::span<const ControlTemplate> controls;
  bool child = false;  // a child dialog inside its parent's client area, else a popup
  unsigned style = dialogStyle::Caption | dialogStyle::SystemMenu;
};

// The base units in pixels for this screen (6 x 13 times the screen's scale).
Size dialogBaseUnits();
// Dialog units to pixels, rounding as MulDiv does.
Rect dialogUnitsToPixels(const Rect& dialogUnits);
// A horizontal and a vertical length in dialog units to pixels.
int dialogUnitsToPixelsX(int units);
int dialogUnitsToPixelsY(int units);

}  // namespace platform::ui
