/*
 * Turns collected records into text in two shapes: marked lines for the rows layout, cells for the
 * columns layout. The constructors that take catalogue records walk the entries once and fix the
 * order of headings, separators and records as indexes; linesOf and cellsOf later look a position
 * up and build its text. Entries of one group must stand together, because a heading or separator
 * goes in wherever the group number changes.
 */
#include "catalog/report/ReportBody.h"

#include "catalog/report/ReportFields.h"
#include "catalog/report/WrapText.h"

namespace catalog {
namespace {

constexpr int kValueIndent = 3;
constexpr int kGroupIndent = 3;

std::string cellOf(std::string_view value) { return value.empty() ? std::string(" ") : std::string(value); }

}  // namespace

RowsBody::RowsBody(ReportRecords records, const ReportOptions& options, const PrintFieldSet& fields,
                   RowsMeasure measure)
    : records_(std::move(records)),
      fields_(fields),
      measure_(measure),
      indent_(records_.grouped() ? kGroupIndent : 0),
      fieldNames_(options.isSet(kFieldNamesWord)),
      separatePages_(options.isSet(kSeparatePagesWord)) {
  // Room for one heading per group item and one more for group 0.
  units_.reserve(records_.entries.size() + (records_.grouped() ? records_.groupItems.size() + 1 : 0));
  // Starting at -1 gives the first group its heading too: entries of groups 0, 0, 2 make five
  // units, namely heading, record, record, heading, record.
  std::int32_t group = -1;
  for (std::size_t i = 0; i < records_.entries.size(); ++i) {
    const auto entry = static_cast<std::int32_t>(i);
    if (records_.grouped() && records_.entries[i].group != group) {
      group = records_.entries[i].group;
      units_.push_back({entry, true});
    }
    units_.push_back({entry, false});
  }
}

RowsBody::RowsBody(const RecordValues& values, const PrintFieldSet& fields, RowsMeasure measure)
    : single_(std::make_unique<CatalogRecord>()), fields_(fields), measure_(measure) {
  for (const std::string& value : values) single_->appendField(value);
  // The -1 is never used as an index, since linesOf tests single_ first.
  units_.push_back({-1, false});
}

RowsBody::~RowsBody() = default;

void RowsBody::linesOf(std::size_t unit, std::vector<std::string>& lines) const {
  lines.clear();
  const Unit& u = units_[unit];
  if (single_) return recordLines(*single_, lines);
  const ReportEntry& entry = records_.entries[static_cast<std::size_t>(u.entry)];
  if (!u.heading) return recordLines(*entry.record, lines);
  if (entry.group == 0) {
    lines.emplace_back("<EMPTY>");
  } else {
    // Group numbers are one ahead of the item list because 0 is taken: group 2 is headed by
    // groupItems[1].
    lines.emplace_back(1, kGroupHeadingMark).append(records_.groupItems[static_cast<std::size_t>(entry.group - 1)]);
  }
}

void RowsBody::recordLines(const CatalogRecord& record, std::vector<std::string>& lines) const {
  const bool names = single_ || fieldNames_;
  record.forEachField([&](int f, std::string_view value) {
    // The grouping field is left out because the heading above the record already gives its value.
    if (f >= kFieldCount || !fields_.test(static_cast<std::size_t>(f)) || f == records_.groupField) return;
    if (names) {
      // The mark must be the line's first character, so the indent comes after it.
      lines.emplace_back(1, kFieldNameMark).append(static_cast<std::size_t>(indent_), ' ').append(kReportFields[static_cast<std::size_t>(f)].name);
    }
    if (value.empty()) {
      lines.emplace_back(" ");
    } else {
      // Values start 3 spaces in, or 6 in a grouped report.
      wrapText(value, indent_ + kValueIndent, measure_.widths, measure_.pageWidth, lines);
    }
  });
  if (single_) return;
  lines.emplace_back(" ");
  // Comes after the blank line, as the record's last line, because the mark has to stand alone.
  if (separatePages_) lines.emplace_back(1, kPageBreakMark);
}

RecordTable::RecordTable(ReportRecords records, ReportColumns columns)
    : records_(std::move(records)), columns_(std::move(columns)) {
  rows_.reserve(records_.entries.size());
  std::int32_t group = -1;
  for (std::size_t i = 0; i < records_.entries.size(); ++i) {
    if (records_.grouped() && records_.entries[i].group != group) {
      group = records_.entries[i].group;
      rows_.push_back(-1);
    }
    rows_.push_back(static_cast<std::int32_t>(i));
  }
}

void RecordTable::cellsOf(std::size_t row, std::vector<std::string>& cells) const {
  cells.clear();
  if (rows_[row] < 0) {
    cells.emplace_back(" ");
    return;
  }
  const CatalogRecord& record = *records_.entries[static_cast<std::size_t>(rows_[row])].record;
  for (const ReportColumn& column : columns_) {
    if (column.field < record.fieldCount()) cells.push_back(cellOf(record.field(column.field)));
  }
}

FixedTable::FixedTable(ReportColumns columns, std::vector<std::vector<std::string>> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {}

std::unique_ptr<FixedTable> FixedTable::forRecord(const RecordValues& values, ReportColumns columns) {
  std::vector<std::string> row;
  // The cells are read before columns is moved into the table below. Each column's field must be a
  // valid index of values, so -1 is not allowed here.
  for (const ReportColumn& column : columns) row.push_back(cellOf(values[static_cast<std::size_t>(column.field)]));
  return std::make_unique<FixedTable>(std::move(columns), std::vector<std::vector<std::string>>{std::move(row)});
}

}  // namespace catalog
