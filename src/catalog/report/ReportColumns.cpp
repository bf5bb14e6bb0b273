/*
 * Adds up column widths in field order and returns either the full list or an empty one with the
 * error, which messageOf turns into the warning text.
 */
#include "catalog/report/ReportColumns.h"

#include "catalog/report/ReportFields.h"

namespace catalog {

ColumnsResult makeReportColumns(const PrintFieldSet& fields, const CharWidths& widths, std::int64_t pageWidth) {
  ColumnsResult result;
  std::int64_t sum = 0;
  for (int f = 0; f < kFieldCount; ++f) {
    const ReportFieldInfo& info = kReportFields[static_cast<std::size_t>(f)];
    if (fields.test(static_cast<std::size_t>(f)) && info.columnChars > 0) {
      ReportColumn column;
      // Character 18 is the value of kFieldNameMark, the underlined italic mark.
      column.heading = f == fieldIndex(RecordField::title) ? std::string(1, '\x12') + info.name : info.name;
      column.field = f;
      column.deviceWidth = info.columnChars * columnUnit(widths);
      column.charWidth = 2 * info.columnChars;
      // With a "W" of 40 units, Title and Author take 22 * 40 + 50 + 10 * 40 = 1330, so a page of
      // 1330 passes and one of 1329 fails.
      if (!result.columns.empty()) sum += kColumnGap;
      sum += column.deviceWidth;
      result.columns.push_back(std::move(column));
    }
    if (pageWidth > 0 && sum > pageWidth) return {{}, ColumnsError::TooWide};
  }
  if (result.columns.empty()) return {{}, ColumnsError::NoField};
  return result;
}

const char* messageOf(ColumnsError error) {
  switch (error) {
    case ColumnsError::TooWide:
      return "Report too Wide! Select less columns, choose smaller font, or switch to Landscape.";
    case ColumnsError::NoField:
      return "Please, select at least one field.";
    case ColumnsError::None:
      break;
  }
  return "";
}

}  // namespace catalog
