// Which records a catalogue report prints and in what order: every record of the 26
// letters (hidden records are not there), sorted by the grouping field, the ordering field
// and creation, then put into groups: first the records whose grouping field is empty, then
// one group per item of the grouping field's pick list, in the list's order. A record joins
// the first item its value equals without regard to ASCII case, so it is printed once even
// where two items differ only in case; a value no item matches is not printed.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalog/data/CatalogRecord.h"
#include "catalog/data/LetterCollection.h"

namespace catalog {

struct ReportEntry {
  const CatalogRecord* record = nullptr;
  std::int32_t group = 0;  // 0: the empty-values group, g > 0: item g - 1 of the pick list
};

struct ReportRecords {
  std::vector<ReportEntry> entries;  // in report order; all of group 0 when not grouped
  std::vector<std::string> groupItems;  // the pick list's items when grouped
  int groupField = -1;                  // RecordField index, -1 when not grouped
  bool grouped() const { return groupField >= 0; }
};

// -1, 0 or +1: how field `field` of `a` sorts against `b`'s in a report: empty values
// first, then byte order with a..z as A..Z; a record that lacks the field sorts last.
int compareReportField(const CatalogRecord& a, const CatalogRecord& b, int field);

// The report's records. `groupItems` are the grouping field's pick-list items (ignored
// when `groupField` is -1).
ReportRecords collectReportRecords(const Letters& letters, int groupField, int orderField,
                                   std::span<const std::string> groupItems);

}  // namespace catalog
