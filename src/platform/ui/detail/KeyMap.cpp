/*
 * Translates keys and modifiers between Qt and Windows in both directions. Letters and digits pass
 * by value, function keys by their distance from F1, and the remaining keys through one table that
 * both directions search from the front.
 */
#include "platform/ui/detail/KeyMap.h"

#include <array>
#include <utility>

namespace platform::ui::detail {
namespace {

// Where two Qt keys share a virtual key, the reverse search returns the first. Key_Tab must stay
// before Key_Backtab, and Key_Return before Key_Enter.
constexpr std::array<std::pair<int, VirtualKey>, 20> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},     {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},   {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Plus, VK_OEM_PLUS},  {Qt::Key_Minus, VK_OEM_MINUS},
}};

}  // namespace

VirtualKey virtualKeyOf(int qtKey) {
  // Both numberings use the ASCII codes of the capital letters and digits, so a cast is enough.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return static_cast<VirtualKey>(qtKey);
  }
  // Both sides number these keys consecutively: F5 is 4 past F1 in each.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + static_cast<VirtualKey>(qtKey - Qt::Key_F1);
  if (qtKey == Qt::Key_Insert) return VK_INSERT;
  if (qtKey == Qt::Key_Delete) return VK_DELETE;
  for (const auto& [qt, vk] : kNamedKeys) {
    if (qt == qtKey) return vk;
  }
  return 0;
}

Qt::Key qtKeyOf(VirtualKey key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<Qt::Key>(key);
  if (key >= VK_F1 && key < VK_F1 + 12) return static_cast<Qt::Key>(Qt::Key_F1 + (key - VK_F1));
  if (key == VK_INSERT) return Qt::Key_Insert;
  if (key == VK_DELETE) return Qt::Key_Delete;
  for (const auto& [qt, vk] : kNamedKeys) {
    if (vk == key) return static_cast<Qt::Key>(qt);
  }
  return Qt::Key_unknown;
}

// Other Qt modifiers, such as Meta or the keypad flag, are dropped, so a round trip keeps only
// Shift, Control and Alt.
unsigned modifiersOf(Qt::KeyboardModifiers modifiers) {
  unsigned result = NoModifier;
  if (modifiers & Qt::ShiftModifier) result |= ShiftKey;
  if (modifiers & Qt::ControlModifier) result |= ControlKey;
  if (modifiers & Qt::AltModifier) result |= AltKey;
  return result;
}

Qt::KeyboardModifiers qtModifiersOf(unsigned modifiers) {
  Qt::KeyboardModifiers result = Qt::NoModifier;
  if (modifiers & ShiftKey) result |= Qt::ShiftModifier;
  if (modifiers & ControlKey) result |= Qt::ControlModifier;
  if (modifiers & AltKey) result |= Qt::AltModifier;
  return result;
}

}  // namespace platform::ui::detail
