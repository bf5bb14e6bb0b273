// Numbers as the chart writes them: fixed-point with a given number of decimals, padded
// on the left with blanks to a field width and never cut when longer.
#pragma once

#include <string>

namespace catalog {

// `scaled` / 10^decimals, e.g. scaledText(333, 1, 6) is "  33.3".
std::string scaledText(long long scaled, int decimals, int width);
// `value` rounded to `decimals` decimals, halves away from zero.
std::string fixedText(double value, int decimals, int width);

}  // namespace catalog
