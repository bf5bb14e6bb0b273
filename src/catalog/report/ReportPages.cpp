/*
 * Cuts report bodies into pages, by walking for rows and by arithmetic for tables. A rows report
 * cannot compute where a page starts, so hasPage runs layPage forward from the frontier and
 * records each start; linesOfPage later replays the same walk from a recorded start, this time
 * collecting text. Both passes must follow identical rules, which is why one function serves them.
 */
#include "catalog/report/ReportPages.h"

#include <algorithm>
#include <cassert>

#include "catalog/report/ReportFields.h"

namespace catalog {

RowsPages::RowsPages(const RowsBody& body, int linesPerPage) : body_(body), linesPerPage_(linesPerPage) {
  assert(linesPerPage >= 1 && "a page holds at least one line");
}

const std::vector<std::string>& RowsPages::unitLines(std::size_t unit) {
  // Only one unit is held, so the returned reference is good until another unit is asked for.
  if (unit != cachedUnit_) {
    body_.linesOf(unit, cachedLines_);
    cachedUnit_ = unit;
  }
  return cachedLines_;
}

bool RowsPages::layPage(Cursor& at, std::vector<std::string>* lines) {
  if (lines) lines->clear();
  int row = 0;
  while (row < linesPerPage_ && at.unit < body_.unitCount()) {
    // Tested only at a record's first line, so a block never splits a record. After 5001 counted
    // lines the next record opens a new page; if the page is still empty, resetting the count is
    // enough.
    if (at.line == 0 && body_.isRecord(at.unit) && at.blockLines > kBlockLines) {
      at.blockLines = 0;  // a new block, on a new page
      if (row > 0) break;
    }
    const std::vector<std::string>& unit = unitLines(at.unit);
    // Also steps over a unit that has no lines.
    if (at.line >= unit.size()) {
      ++at.unit;
      at.line = 0;
      continue;
    }
    const std::string& text = unit[at.line++];
    ++at.blockLines;
    ++row;
    const bool pageBreak = !text.empty() && text[0] == kPageBreakMark;
    if (lines) {
      lines->push_back(text);
      if (pageBreak) lines->back()[0] = ' ';
    }
    if (pageBreak) break;  // the rest of the page stays empty
  }
  // Move past a finished unit so that a page that ends with the report is the last one.
  while (at.unit < body_.unitCount() && at.line >= unitLines(at.unit).size()) {
    ++at.unit;
    at.line = 0;
  }
  return row > 0;
}

bool RowsPages::hasPage(int n) {
  while (!complete_ && static_cast<int>(starts_.size()) < n) {
    const Cursor start = frontier_;
    // A start is stored only if its page received a line, so an empty report has no pages.
    if (layPage(frontier_, nullptr)) {
      starts_.push_back(start);
    } else {
      complete_ = true;
    }
  }
  return n >= 1 && n <= static_cast<int>(starts_.size());
}

void RowsPages::linesOfPage(int n, std::vector<std::string>& lines) {
  const bool exists = hasPage(n);
  assert(exists && "a page the report does not have");
  if (!exists) return lines.clear();
  // Works on a copy, because layPage moves the cursor and the map must stay as it is.
  Cursor at = starts_[static_cast<std::size_t>(n - 1)];
  layPage(at, &lines);
}

int RowsPages::pageCount() {
  hasPage(INT32_MAX);
  return static_cast<int>(starts_.size());
}

TablePages::TablePages(const TableBody& body, int linesPerPage) : body_(body), rowsPerPage_(linesPerPage - 1) {
  assert(rowsPerPage_ >= 1 && "a table page holds its heading and one row");
}

std::size_t TablePages::endRow(int n) const {
  return std::min(body_.rowCount(), firstRow(n) + static_cast<std::size_t>(rowsPerPage_));
}

int TablePages::pageCount() const {
  const std::size_t rows = body_.rowCount();
  const std::size_t per = static_cast<std::size_t>(rowsPerPage_);
  // Rounds up: 25 rows at 10 per page give 34 / 10 = 3 pages.
  return std::max<int>(1, static_cast<int>((rows + per - 1) / per));
}

}  // namespace catalog
