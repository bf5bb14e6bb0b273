// Virtual-key codes (the Windows numbering) used by accelerators, WM_KEYDOWN and the test
// driver. Letters and digits are their upper-case ASCII codes ('A', '0').
#pragma once

namespace platform::ui {

using VirtualKey = unsigned;

inline constexpr VirtualKey VK_BACK = 0x08;
inline constexpr VirtualKey VK_TAB = 0x09;
inline constexpr VirtualKey VK_RETURN = 0x0D;
inline constexpr VirtualKey VK_SHIFT = 0x10;
inline constexpr VirtualKey VK_CONTROL = 0x11;
inline constexpr VirtualKey VK_MENU = 0x12;  // Alt
inline constexpr VirtualKey VK_ESCAPE = 0x1B;
inline constexpr VirtualKey VK_SPACE = 0x20;
inline constexpr VirtualKey VK_PRIOR = 0x21;  // Page Up
inline constexpr VirtualKey VK_NEXT = 0x22;   // Page Down
inline constexpr VirtualKey VK_END = 0x23;
inline constexpr VirtualKey VK_HOME = 0x24;
inline constexpr VirtualKey VK_LEFT = 0x25;
inline constexpr VirtualKey VK_UP = 0x26;
inline constexpr VirtualKey VK_RIGHT = 0x27;
inline constexpr VirtualKey VK_DOWN = 0x28;
inline constexpr VirtualKey VK_INSERT = 0x2D;
inline constexpr VirtualKey VK_DELETE = 0x2E;
inline constexpr VirtualKey VK_OEM_PLUS = 0xBB;   // the "+" key
inline constexpr VirtualKey VK_OEM_MINUS = 0xBD;  // the "-" key
inline constexpr VirtualKey VK_F1 = 0x70;  // VK_F1 + n - 1 is Fn, up to F12

// Modifier flags of accelerators and of the test driver's key presses.
enum KeyModifier : unsigned {
  NoModifier = 0,
  ShiftKey = 0x04,
  ControlKey = 0x08,
  AltKey = 0x10,
};

}  // namespace platform::ui
