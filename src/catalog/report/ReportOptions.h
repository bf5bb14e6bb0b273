// What a report prints and how: the twenty option words of the Print Options dialog (one per
// check box or radio button, 1 checked, 0 not), the grouping and ordering fields and the
// report font. The open catalogue keeps one set (PrintSettings); report templates store
// copies of it.
#pragma once

#include <array>
#include <cstdint>

#include "catalog/data/PrintFieldSet.h"
#include "platform/ui/DeviceContext.h"

namespace catalog {

// Positions in the word block; words 0 to 13 are the fields in RecordField order.
enum OptionWord : int {
  kSeparatePagesWord = 14,
  kFieldNamesWord = 15,
  kPortraitWord = 16,
  kLandscapeWord = 17,
  kColumnsWord = 18,
  kRowsWord = 19,
};
constexpr int kOptionWordCount = 20;

using OptionWords = std::array<std::uint16_t, kOptionWordCount>;

// groupBy when the report is not grouped.
constexpr std::int16_t kNoGrouping = -1;

struct ReportOptions {
  OptionWords words = defaultWords();
  std::int16_t groupBy = kNoGrouping;  // RecordField index: -1, author, category or publisher
  std::int16_t orderBy = 0;            // RecordField index: title, author, category, isbn, catalogNo, location
  platform::ui::LogFont font{};

  bool isSet(int word) const { return words[static_cast<std::size_t>(word)] != 0; }
  bool inColumns() const { return !isSet(kRowsWord); }
  // The fields words 0 to 13 choose.
  PrintFieldSet fieldSet() const;

  static OptionWords defaultWords();
};

// What the print commands keep between jobs: the last confirmed options and the page
// orientation (portrait until a dialog says otherwise).
struct PrintSettings {
  ReportOptions options;
  bool portrait = true;
};

// The grouping fields the dialog offers, in list order after "NONE"; the ordering fields
// after "Title" (entry 0 of each list stands for none and for title).
inline constexpr std::array<std::int16_t, 3> kGroupingFields = {1, 2, 8};
inline constexpr std::array<std::int16_t, 5> kOrderingFields = {1, 2, 6, 10, 11};

// The groupBy / orderBy a list entry stands for, and back (anything unknown is entry 0).
std::int16_t groupByOfEntry(int entry);
std::int16_t orderByOfEntry(int entry);
int entryOfGroupBy(int groupBy);
int entryOfOrderBy(int orderBy);

// The report font every Print Options dialog starts from: Times New Roman, 13 screen
// pixels high converted to the printer's resolution.
platform::ui::LogFont defaultReportFont(int printerDpi, int screenDpi);

// Brings options read from outside into range: words become 0 or 1, each radio pair holds
// exactly one choice (landscape only when its word is 1, rows only when its word is 1),
// unknown grouping and ordering fields become none and title, and the font is made
// printable (no rotation, weight and height within bounds, face name terminated).
void normalise(ReportOptions& options);

// The largest character height a report font may ask for, in report device units.
constexpr int kMaxFontHeight = 600;

}  // namespace catalog
