/*
 * Orders, compares and searches byte strings, with compareText doing the matching for the other
 * two. The prefix test and the search cut out a piece as long as the text sought and ask
 * compareText for 0. Nothing is allocated or kept between calls.
 */
#include "platform/base/AsciiCase.h"

#include <algorithm>
#include <cstring>

namespace platform {

int compareText(std::string_view a, std::string_view b, CaseMode mode) {
  const std::size_t n = std::min(a.size(), b.size());
  if (mode == CaseMode::Sensitive) {
    // An empty view may carry a null pointer, which memcmp must not be given even for 0 bytes.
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

namespace {

// The next byte in [from, end) equal to `c`, or `end`.
const char* nextOf(const char* from, const char* end, unsigned char c) {
  const void* hit = from < end ? std::memchr(from, c, static_cast<std::size_t>(end - from)) : nullptr;
  return hit ? static_cast<const char*>(hit) : end;
}

}  // namespace

std::size_t findFolded(std::string_view hay, std::string_view needle, std::size_t from) {
  // The order matters: `from` is checked first because the unsigned subtraction would wrap round
  // if it were past the end.
  if (needle.empty() || from > hay.size() || needle.size() > hay.size() - from)
    return std::string_view::npos;
  // Candidates are found with memchr, once for each case of the first byte; only they are
  // compared in full.
  const unsigned char upper = upperAscii(static_cast<unsigned char>(needle[0]));
  const unsigned char lower = (upper >= 'A' && upper <= 'Z') ? upper + ('a' - 'A') : upper;
  const std::string_view rest = needle.substr(1);
  const char* const start = hay.data();
  // With 10 bytes of hay and a needle of 3, `end` is start + 8: the last candidate stands at 7,
  // and its full compare stays inside hay.
  const char* const end = start + (hay.size() - needle.size() + 1);  // past the last possible start
  const char* nextUpper = nextOf(start + from, end, upper);
  const char* nextLower = lower == upper ? end : nextOf(start + from, end, lower);
  while (nextUpper < end || nextLower < end) {
    const char* candidate = std::min(nextUpper, nextLower);
    if (compareText({candidate + 1, rest.size()}, rest, CaseMode::Insensitive) == 0)
      return static_cast<std::size_t>(candidate - start);
    // Only the cursor that gave the candidate moves on; the other keeps its hit, so neither scans
    // a stretch twice.
    if (candidate == nextUpper) nextUpper = nextOf(candidate + 1, end, upper);
    if (candidate == nextLower) nextLower = nextOf(candidate + 1, end, lower);
  }
  return std::string_view::npos;
}

}  // namespace platform
