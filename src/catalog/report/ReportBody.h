// The text of a report before it is printed or written: in the rows layout a sequence of
// units (a group heading or one record) that each give their lines; in the columns layout a
// table of rows of cells under its columns. Lines and rows are made when they are asked
// for, so a report of the whole catalogue never holds more than one unit's text at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalog/data/PrintFieldSet.h"
#include "catalog/report/CharWidths.h"
#include "catalog/report/ReportColumns.h"
#include "catalog/report/ReportOptions.h"
#include "catalog/report/ReportRecords.h"

namespace catalog {

// The fourteen values a single-record report prints, in RecordField order.
using RecordValues = std::array<std::string, kFieldCount>;

// How the rows layout measures its lines: the report font's characters and the page width.
struct RowsMeasure {
  CharWidths widths = CharWidths::uniform(1);
  std::int64_t pageWidth = 0;
};

class RowsBody {
 public:
  // The report of the catalogue's records.
  RowsBody(ReportRecords records, const ReportOptions& options, const PrintFieldSet& fields, RowsMeasure measure);
  // The report of one record: every printed field under its name.
  RowsBody(const RecordValues& values, const PrintFieldSet& fields, RowsMeasure measure);
  ~RowsBody();

  std::size_t unitCount() const { return units_.size(); }
  // True when the unit is a record, before which a new block of pages may begin.
  bool isRecord(std::size_t unit) const { return !units_[unit].heading; }
  // Replaces `lines` by the lines of `unit`.
  void linesOf(std::size_t unit, std::vector<std::string>& lines) const;

 private:
  struct Unit {
    std::int32_t entry;
    bool heading;
  };
  void recordLines(const CatalogRecord& record, std::vector<std::string>& lines) const;

  ReportRecords records_;
  std::unique_ptr<CatalogRecord> single_;  // the record of a single-record report
  std::vector<Unit> units_;
  PrintFieldSet fields_;
  RowsMeasure measure_;
  int indent_ = 0;
  bool fieldNames_ = true;
  bool separatePages_ = false;
};

// A table: rows of cell texts under a list of columns.
class TableBody {
 public:
  virtual ~TableBody() = default;
  virtual const ReportColumns& columns() const = 0;
  virtual std::size_t rowCount() const = 0;
  // Replaces `cells` by the cells of `row`.
  virtual void cellsOf(std::size_t row, std::vector<std::string>& cells) const = 0;
};

// The table of the catalogue's records: a one-space separator row before each group.
class RecordTable final : public TableBody {
 public:
  RecordTable(ReportRecords records, ReportColumns columns);
  const ReportColumns& columns() const override { return columns_; }
  std::size_t rowCount() const override { return rows_.size(); }
  void cellsOf(std::size_t row, std::vector<std::string>& cells) const override;

 private:
  ReportRecords records_;
  ReportColumns columns_;
  std::vector<std::int32_t> rows_;  // entry index, or -1 for a separator row
};

// A table whose rows are given whole (one record's values, the summary).
class FixedTable final : public TableBody {
 public:
  FixedTable(ReportColumns columns, std::vector<std::vector<std::string>> rows);
  // The one-row table of a single record.
  static std::unique_ptr<FixedTable> forRecord(const RecordValues& values, ReportColumns columns);
  const ReportColumns& columns() const override { return columns_; }
  std::size_t rowCount() const override { return rows_.size(); }
  void cellsOf(std::size_t row, std::vector<std::string>& cells) const override { cells = rows_[row]; }

 private:
  ReportColumns columns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace catalog
