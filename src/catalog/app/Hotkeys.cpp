/*
 * Builds the accelerator table at compile time and hands out a view of that one static array.
 */
#include "catalog/app/Hotkeys.h"

#include <array>

#include "platform/ui/Keys.h"

namespace catalog {

using namespace platform::ui;

namespace {

constexpr int kLetterCommands = 170;

constexpr std::array<Accelerator, 31> makeTable() {
  std::array<Accelerator, 31> table{};
  table[0] = {VK_PRIOR, NoModifier, 111};
  table[1] = {VK_NEXT, NoModifier, 110};
  table[2] = {VK_PRIOR, ControlKey, 122};
  table[3] = {VK_NEXT, ControlKey, 123};
  table[4] = {'N', AltKey, 124};
  // Ctrl+A to Ctrl+Z fill slots 5 to 30 with consecutive commands, 170 to 195, so Ctrl+C sends
  // 172.
  for (int i = 0; i < 26; ++i) table[5 + i] = {static_cast<VirtualKey>('A' + i), ControlKey, kLetterCommands + i};
  return table;
}

constexpr std::array<Accelerator, 31> kHotkeys = makeTable();

}  // namespace

std::span<const Accelerator> hotkeys() { return kHotkeys; }

}  // namespace catalog
