#include "platform/base/AsciiCase.h"

#include <algorithm>
#include <cstring>

namespace platform {

int compareText(std::string_view a, std::string_view b, CaseMode mode) {
  const std::size_t n = std::min(a.size(), b.size());
  if (mode == CaseMode::Sensitive) {
    const int r = n ? std::memcmp(a.data(), b.data(), n) : 0;
    if (r != 0) return r < 0 ? -1 : 1;
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      const unsigned char x = upperAscii(static_cast<unsigned char>(a[i]));
      const unsigned char y = upperAscii(static_cast<unsigned char>(b[i]));
      if (x != y) return x < y ? -1 : 1;
    }
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool startsWithFolded(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         compareText(text.substr(0, prefix.size()), prefix, CaseMode::Insensitive) == 0;
}

std::size_t findFolded(std::string_view hay, std::string_view needle, std::size_t from) {
  if (needle.empty() || from > hay.size() || needle.size() > hay.size() - from)
    return std::string_view::npos;
  // Scan for the first byte in both cases with memchr-speed, then verify the rest.
  const unsigned char first = upperAscii(static_cast<unsigned char>(needle[0]));
  const unsigned char firstLower = (first >= 'A' && first <= 'Z') ? first + ('a' - 'A') : first;
  const std::string_view rest = needle.substr(1);
  const std::size_t last = hay.size() - needle.size();
  for (std::size_t i = from; i <= last; ++i) {
    const unsigned char c = static_cast<unsigned char>(hay[i]);
    if (c != first && c != firstLower) continue;
    if (compareText(hay.substr(i + 1, rest.size()), rest, CaseMode::Insensitive) == 0) return i;
  }
  return std::string_view::npos;
}

}  // namespace platform
