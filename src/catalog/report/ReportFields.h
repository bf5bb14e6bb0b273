// How each record field appears in a report: its name (the rows layout's label and the
// columns layout's heading) and its column width in characters (0: too long for a column).
#pragma once

#include <array>

#include "catalog/data/RecordField.h"

namespace catalog {

struct ReportFieldInfo {
  const char* name;
  int columnChars;
};

inline constexpr std::array<ReportFieldInfo, kFieldCount> kReportFields = {{
    {"Title", 22},
    {"Author", 10},
    {"Subject", 10},
    {"Co-Authors", 0},
    {"Edition #", 5},
    {"Pages #", 5},
    {"ISBN #", 10},
    {"Year", 3},
    {"Publisher", 20},
    {"Copyright", 20},
    {"Catalog #", 12},
    {"Location", 12},
    {"Notes", 0},
    {"Important", 0},
}};

// The codes a report line may start with: how it prints; never printed themselves.
inline constexpr char kUnderlinedMark = 14;
inline constexpr char kItalicMark = 15;
inline constexpr char kBoldMark = 16;
inline constexpr char kGroupHeadingMark = 17;  // underlined bold
inline constexpr char kFieldNameMark = 18;     // underlined italic
inline constexpr char kPageBreakMark = 12;     // alone on its line: the rest of the page stays empty

}  // namespace catalog
