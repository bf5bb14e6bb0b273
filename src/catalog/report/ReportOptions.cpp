/*
 * Translates between dialog list entries and record field indices, and builds or repairs option
 * sets. The four entry functions form two inverse pairs over the tables in the header, with 0
 * covering anything not found. The normalise function relies on that: it sends a stored field
 * through both halves of a pair, so an unknown value comes back as the default.
 */
#include "catalog/report/ReportOptions.h"

#include <algorithm>
#include <cstring>

namespace catalog {

OptionWords ReportOptions::defaultWords() {
  OptionWords words{};
  for (int f = 0; f < kFieldCount; ++f) words[static_cast<std::size_t>(f)] = 1;
  words[kFieldNamesWord] = 1;
  words[kPortraitWord] = 1;
  words[kRowsWord] = 1;
  return words;
}

PrintFieldSet ReportOptions::fieldSet() const {
  PrintFieldSet set;
  for (int f = 0; f < kFieldCount; ++f) set.set(static_cast<std::size_t>(f), isSet(f));
  return set;
}

// Entries are 1-based because 0 is the list's first line: entry 3 gives field 8, while entries 0
// and 4 give -1.
std::int16_t groupByOfEntry(int entry) {
  return entry >= 1 && entry <= static_cast<int>(kGroupingFields.size()) ? kGroupingFields[entry - 1] : kNoGrouping;
}

std::int16_t orderByOfEntry(int entry) {
  return entry >= 1 && entry <= static_cast<int>(kOrderingFields.size()) ? kOrderingFields[entry - 1] : 0;
}

int entryOfGroupBy(int groupBy) {
  const auto* it = std::find(kGroupingFields.begin(), kGroupingFields.end(), groupBy);
  return it == kGroupingFields.end() ? 0 : static_cast<int>(it - kGroupingFields.begin()) + 1;
}

int entryOfOrderBy(int orderBy) {
  const auto* it = std::find(kOrderingFields.begin(), kOrderingFields.end(), orderBy);
  return it == kOrderingFields.end() ? 0 : static_cast<int>(it - kOrderingFields.begin()) + 1;
}

// Integer division drops the fraction: 600 printer dpi against 96 screen dpi gives 7800 / 96 = 81.
// A screen dpi of zero or less keeps 13 instead of dividing by it.
platform::ui::LogFont defaultReportFont(int printerDpi, int screenDpi) {
  platform::ui::LogFont font{};
  font.height = static_cast<std::int16_t>(screenDpi > 0 ? 13 * printerDpi / screenDpi : 13);
  font.weight = 400;
  font.outPrecision = 7;
  font.clipPrecision = 2;
  font.quality = 2;
  font.pitchAndFamily = 2;
  std::strcpy(font.faceName, "Times New Roman");
  return font;
}

void normalise(ReportOptions& options) {
  for (auto& word : options.words) word = word != 0 ? 1 : 0;
  // One word decides each pair. With both orientation words set landscape wins, with neither set
  // portrait does; the rows word settles the other pair the same way, so neither set means
  // columns.
  const bool landscape = options.isSet(kLandscapeWord);
  options.words[kPortraitWord] = landscape ? 0 : 1;
  options.words[kLandscapeWord] = landscape ? 1 : 0;
  const bool rows = options.isSet(kRowsWord);
  options.words[kRowsWord] = rows ? 1 : 0;
  options.words[kColumnsWord] = rows ? 0 : 1;
  options.groupBy = groupByOfEntry(entryOfGroupBy(options.groupBy));
  options.orderBy = orderByOfEntry(entryOfOrderBy(options.orderBy));

  platform::ui::LogFont& font = options.font;
  font.escapement = 0;
  font.orientation = 0;
  // Clamping to both signs keeps a negative height negative, so -900 becomes -600.
  font.height = static_cast<std::int16_t>(std::clamp<int>(font.height, -kMaxFontHeight, kMaxFontHeight));
  font.width = static_cast<std::int16_t>(std::clamp<int>(font.width, 0, kMaxFontHeight));
  font.weight = static_cast<std::int16_t>(std::clamp<int>(font.weight, 0, 1000));
  font.faceName[sizeof font.faceName - 1] = '\0';
}

}  // namespace catalog
