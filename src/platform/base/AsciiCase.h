// ASCII-only case folding and the byte-wise text comparisons the catalogue sorts and
// searches with. Only a..z and A..Z are folded; every other byte, 8-bit letters included,
// compares by its unsigned value.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

enum class CaseMode { Sensitive, Insensitive };

// a..z become A..Z; nothing else changes.
constexpr unsigned char upperAscii(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c; }

// -1, 0 or +1: bytes compared as unsigned, a prefix sorts first, empty sorts before all.
int compareText(std::string_view a, std::string_view b, CaseMode mode);

// True when `text` begins with `prefix`, ignoring ASCII case.
bool startsWithFolded(std::string_view text, std::string_view prefix);

// Position of the first case-folded occurrence of `needle` in `hay` at or after `from`,
// or std::string_view::npos. An empty needle finds nothing.
std::size_t findFolded(std::string_view hay, std::string_view needle, std::size_t from = 0);

}  // namespace platform
