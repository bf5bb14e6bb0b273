// The two reports the windows print, made ready for the printer they were measured on:
// every displayed record of the catalogue (grouped by the grouping field's pick list when
// the options say so), or the one record the details window shows.
#pragma once

#include <memory>

#include "catalog/data/LetterCollection.h"
#include "catalog/lists/PickLists.h"
#include "catalog/report/ReportPrintout.h"

namespace catalog {

// `columns` are those the options' width test gave (used in the columns layout only); the
// groups are headed by the items of the grouping field's list in `lists`.
std::unique_ptr<ReportPrintout> buildCatalogReport(const Letters& letters, const ReportOptions& options,
                                                   const PickLists& lists, const ReportColumns& columns,
                                                   const RowsMeasure& measure);
std::unique_ptr<ReportPrintout> buildRecordReport(const RecordValues& values, const ReportOptions& options,
                                                  const ReportColumns& columns, const RowsMeasure& measure);

}  // namespace catalog
