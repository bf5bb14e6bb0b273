// A report cut into pages, laid out once and only as far as it is asked for: the start of
// every page is kept in a page map, so a page asked again, or out of order, is the same
// page. Rows reports start each block of a little over 5000 lines on a new page and leave
// the rest of a page empty after a page-break line; tables repeat their heading row on
// every page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "catalog/report/ReportBody.h"

namespace catalog {

// A new block begins before the first record after this many lines.
constexpr std::int64_t kBlockLines = 5000;

class RowsPages {
 public:
  // `linesPerPage` is at least 1.
  RowsPages(const RowsBody& body, int linesPerPage);

  int linesPerPage() const { return linesPerPage_; }
  // True when the report has a page `n` (1-based); lays pages out up to it.
  bool hasPage(int n);
  // The lines of page `n`, which exists, top to bottom, codes kept (a page break's code is a
  // space); the rest of the page is empty.
  void linesOfPage(int n, std::vector<std::string>& lines);
  // Every page laid out: how many there are.
  int pageCount();

 private:
  struct Cursor {
    std::size_t unit = 0;
    std::size_t line = 0;
    std::int64_t blockLines = 0;  // lines of the report in the current block, page fill not counted
  };
  // Lays out the page at `at`, which moves to the next page's start; false when no line was left.
  bool layPage(Cursor& at, std::vector<std::string>* lines);
  const std::vector<std::string>& unitLines(std::size_t unit);

  const RowsBody& body_;
  int linesPerPage_;
  std::vector<Cursor> starts_;  // the start of every page laid out so far
  Cursor frontier_{};           // the start of the first page not yet laid out
  bool complete_ = false;
  std::size_t cachedUnit_ = static_cast<std::size_t>(-1);
  std::vector<std::string> cachedLines_;
};

class TablePages {
 public:
  // `linesPerPage` is at least 2: the heading row and one row.
  TablePages(const TableBody& body, int linesPerPage);

  int rowsPerPage() const { return rowsPerPage_; }
  bool hasPage(int n) const { return n >= 1 && n <= pageCount(); }
  // The first row of page n and one past its last.
  std::size_t firstRow(int n) const { return static_cast<std::size_t>(n - 1) * static_cast<std::size_t>(rowsPerPage_); }
  std::size_t endRow(int n) const;
  // At least one: an empty table still prints its heading.
  int pageCount() const;

 private:
  const TableBody& body_;
  int rowsPerPage_;
};

}  // namespace catalog
