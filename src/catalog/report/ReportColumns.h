// The columns of a columns-layout report and the test that they fit the page: one column
// per printed field, each as wide as its characters times the letter "W", with the gap the
// printer leaves between two columns counted too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/data/PrintFieldSet.h"
#include "catalog/report/CharWidths.h"

namespace catalog {

// Device units the printer leaves between two columns.
constexpr int kColumnGap = 50;

struct ReportColumn {
  std::string heading;
  int field = -1;                // the RecordField it shows, -1 for columns of other tables
  std::int64_t deviceWidth = 0;  // on paper
  int charWidth = 0;             // in a text file
};

using ReportColumns = std::vector<ReportColumn>;

enum class ColumnsError { None, TooWide, NoField };

struct ColumnsResult {
  ReportColumns columns;
  ColumnsError error = ColumnsError::None;
};

// The columns of `fields` (fields without column width are left out) on a page
// `pageWidth` units wide; TooWide as soon as the columns so far do not fit a positive
// page width, NoField when no column is left.
ColumnsResult makeReportColumns(const PrintFieldSet& fields, const CharWidths& widths, std::int64_t pageWidth);

// The warning each failure shows (caption "Warning", stop icon).
const char* messageOf(ColumnsError error);

// The advance of "W", the unit column widths are counted in.
inline std::int64_t columnUnit(const CharWidths& widths) { return widths.of('W'); }

}  // namespace catalog
