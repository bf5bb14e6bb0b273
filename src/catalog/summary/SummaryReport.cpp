/*
 * Lays the texts already made by countSummary() into table rows, so the printed figures are those
 * of the dialog, and sizes the columns from the character widths passed in.
 */
#include "catalog/summary/SummaryReport.h"

#include "catalog/report/ReportFields.h"

namespace catalog {
namespace {

const char* headingOf(RecordField field) {
  switch (field) {
    case RecordField::category: return "Categories";
    case RecordField::publisher: return "Publishers";
    case RecordField::location: return "Locations";
    default: return "Authors";
  }
}

// The width grows with the font: chars times the unit taken from widths. The last value is twice
// chars, 24 for the name column of 12.
ReportColumn column(std::string heading, int chars, const CharWidths& widths) {
  return {std::move(heading), -1, chars * columnUnit(widths), 2 * chars};
}

}  // namespace

std::unique_ptr<TablePrintout> buildSummaryReport(const SummaryList& list, RecordField field,
                                                  const CharWidths& widths, const platform::ui::LogFont& font) {
  ReportColumns columns = {column(std::string(1, kFieldNameMark) + headingOf(field), 12, widths),
                           column("Count", 6, widths), column("Percent", 6, widths)};
  std::vector<std::vector<std::string>> rows;
  rows.reserve(list.items.size() + 2);
  // The whole value goes in, not the name cut to 16 characters.
  for (const SummaryItem& item : list.items) rows.push_back({item.value, item.countText, item.percentText});
  rows.push_back({" "});
  rows.push_back({std::string(12, ' ') + "Totals:", list.totalText, "100.0%"});
  return std::make_unique<TablePrintout>(kPrintingSummaryTitle, font,
                                         std::make_unique<FixedTable>(std::move(columns), std::move(rows)));
}

}  // namespace catalog
