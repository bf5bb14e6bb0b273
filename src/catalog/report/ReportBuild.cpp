/*
 * Chooses the body and the printout for each report: a TablePrintout over a table in the columns
 * layout, otherwise a RowsPrintout over a RowsBody. For the catalogue, the grouping field is first
 * matched to a pick list, then the records are collected with that list's items and moved into the
 * body.
 */
#include "catalog/report/ReportBuild.h"


namespace catalog {
namespace {

// The pick list whose items head the groups of `field`.
const SortedTextList* groupItemsOf(const PickLists& lists, int field) {
  // The result points into lists and is null when no list belongs to the field.
  for (ListKind kind : kListKinds) {
    if (fieldIndex(fieldOfList(kind)) == field) return &lists.list(kind).items;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<ReportPrintout> buildCatalogReport(const Letters& letters, const ReportOptions& options,
                                                   const PickLists& lists, const ReportColumns& columns,
                                                   const RowsMeasure& measure) {
  const SortedTextList* items = options.groupBy >= 0 ? groupItemsOf(lists, options.groupBy) : nullptr;
  // A field without a pick list has no items to head its groups, so the report falls back to -1,
  // as if no grouping had been chosen.
  const int groupField = items != nullptr ? options.groupBy : -1;
  ReportRecords records = collectReportRecords(
      letters, groupField, options.orderBy,
      items != nullptr ? std::span<const std::string>(items->texts()) : std::span<const std::string>());
  if (options.inColumns()) {
    // The records are moved but columns is copied, so the caller's list stays intact.
    return std::make_unique<TablePrintout>(kPrintingDataTitle, options.font,
                                           std::make_unique<RecordTable>(std::move(records), columns));
  }
  return std::make_unique<RowsPrintout>(kPrintingDataTitle, options.font,
                                        std::make_unique<RowsBody>(std::move(records), options, options.fieldSet(), measure));
}

std::unique_ptr<ReportPrintout> buildRecordReport(const RecordValues& values, const ReportOptions& options,
                                                  const ReportColumns& columns, const RowsMeasure& measure) {
  if (options.inColumns()) {
    return std::make_unique<TablePrintout>(kPrintingDataTitle, options.font, FixedTable::forRecord(values, columns));
  }
  return std::make_unique<RowsPrintout>(kPrintingDataTitle, options.font,
                                        std::make_unique<RowsBody>(values, options.fieldSet(), measure));
}

}  // namespace catalog
