/*
 * Hands out message numbers by name from a table that lasts for the whole run and never drops an
 * entry.
 */
#include "platform/ui/Message.h"

#include <map>
#include <string>

#include "platform/base/AsciiCase.h"
#include "platform/ui/ColorRequest.h"

namespace platform::ui {

Message registerMessage(std::string_view name) {
  // Like RegisterWindowMessage: names compare without regard to ASCII case.
  static std::map<std::string, Message> numbers;
  std::string key(name);
  for (char& c : key) c = static_cast<char>(platform::upperAscii(static_cast<unsigned char>(c)));
  // The table size gives the next number: 0xC000, then 0xC001. A known name keeps its first one.
  const auto [it, inserted] = numbers.try_emplace(key, static_cast<Message>(0xC000 + numbers.size()));
  return it->second;
}

Message shadeColorMessage() {
  static const Message number = registerMessage("BWCC_CtlColor_Shade");
  return number;
}

}  // namespace platform::ui
