// Breaks one field value into the lines of a rows-layout report: at CR LF, else after the
// last space that fits the page, else (a word wider than the page, or a line that would be
// less than half the page) at the widest part that fits. Tabs count as spaces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/report/CharWidths.h"

namespace catalog {

// One line of a wrapped value: the characters [begin, end) of the value, and how many
// characters after them were the line break that ended it (2 for CR LF, else 0).
struct WrapSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t skipped = 0;
  friend bool operator==(const WrapSpan&, const WrapSpan&) = default;
};

// The lines of `value` on a page `pageWidth` units wide after an indent of `indent`
// spaces; they tile the value: each begins where the previous one ended plus its break.
std::vector<WrapSpan> wrapSpans(std::string_view value, int indent, const CharWidths& widths,
                                std::int64_t pageWidth);

// Appends the lines themselves to `lines`, each the indent's spaces followed by its
// characters (tabs as spaces).
void wrapText(std::string_view value, int indent, const CharWidths& widths, std::int64_t pageWidth,
              std::vector<std::string>& lines);

}  // namespace catalog
