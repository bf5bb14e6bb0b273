#include "install/DesktopEntryText.h"

namespace installer {

std::string desktopStringValue(std::string_view utf8) {
  std::string value;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    switch (c) {
      case '\\': value += "\\\\"; break;
      case '\n': value += "\\n"; break;
      case '\t': value += "\\t"; break;
      case '\r': value += "\\r"; break;
      // Only a leading blank would be lost when the value is read.
      case ' ': value += i == 0 ? "\\s" : " "; break;
      default: value += c;
    }
  }
  return value;
}

std::string desktopExecValue(std::string_view program) {
  // Inside double quotes only " ` $ \ need a backslash; '%' would start a field code.
  std::string quoted = "\"";
  for (const char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  // The string escapes apply on top of the quoting.
  return desktopStringValue(quoted);
}

}  // namespace installer
