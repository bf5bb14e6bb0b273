// The summary as a report: a three-column table of names, counts and percentages, a blank
// row and the totals, under a heading row that names the counted field. The columns are
// measured in the report font that prints them.
#pragma once

#include <memory>

#include "catalog/report/ReportPrintout.h"
#include "catalog/summary/SummaryList.h"

namespace catalog {

inline constexpr const char* kPrintingSummaryTitle = "Printing Summary";

// The table of `list` counted by `field` (author, category, publisher or location).
std::unique_ptr<TablePrintout> buildSummaryReport(const SummaryList& list, RecordField field,
                                                  const CharWidths& widths, const platform::ui::LogFont& font);

}  // namespace catalog
