/*
 * Draws report pages on a device context, one text line at a time. Control starts in
 * setPrintParams, which measures the font and hands the resulting line count to the subclass's
 * paginate; until that succeeds there is no page map, so hasNextPage answers false and printPage
 * draws nothing. Each printPage selects the report font, lets beginLineStyle and endLineStyle
 * switch styles around the text, and finally restores the font it found.
 */
#include "catalog/report/ReportPrintout.h"

#include "catalog/report/ReportFields.h"

namespace catalog {

using platform::ui::DeviceContext;
using platform::ui::LogFont;
using platform::ui::Point;
using platform::ui::Rect;

ReportPrintout::ReportPrintout(std::string title, const LogFont& font) : Printout(std::move(title)), font_(font) {}

bool ReportPrintout::setPrintParams(DeviceContext& dc) {
  const LogFont previous = dc.selectFont(font_);
  const platform::ui::TextMetrics metrics = dc.textMetrics();
  dc.selectFont(previous);
  // At least 1, since the next line divides by it. An area 3000 units high with lines of 50 gives
  // 60 lines per page.
  lineHeight_ = std::max(1, metrics.height + metrics.externalLeading);
  return paginate(dc.deviceCaps().area.height / lineHeight_);
}

// The result is a view into the caller's text, which must outlive it. Text without a known code
// comes back whole and leaves the selected font alone.
std::string_view ReportPrintout::beginLineStyle(DeviceContext& dc, std::string_view text) {
  LogFont style = font_;
  const char code = text.empty() ? '\0' : text.front();
  switch (code) {
    case kUnderlinedMark: style.underline = 1; break;
    case kItalicMark: style.italic = 1; break;
    case kBoldMark: style.weight = 700; break;
    case kGroupHeadingMark: style.underline = 1; style.weight = 700; break;
    case kFieldNameMark: style.underline = 1; style.italic = 1; break;
    default: return text;
  }
  dc.selectFont(style);
  styled_ = true;
  return text.substr(1);
}

void ReportPrintout::endLineStyle(DeviceContext& dc) {
  // Plain lines changed nothing, so they cost no font selection here.
  if (styled_) dc.selectFont(font_);
  styled_ = false;
}

RowsPrintout::RowsPrintout(std::string title, const LogFont& font, std::unique_ptr<RowsBody> body)
    : ReportPrintout(std::move(title), font), body_(std::move(body)) {}

bool RowsPrintout::paginate(int linesPerPage) {
  if (linesPerPage < 1) return false;
  // Replaces any earlier page map, so measuring again for another device lays the report out
  // afresh. The map refers to the body, which this object owns.
  pages_.emplace(*body_, linesPerPage);
  return true;
}

bool RowsPrintout::hasNextPage(int page) { return pages_ && pages_->hasPage(page + 1); }

void RowsPrintout::printPage(int page, DeviceContext& dc) {
  // Checked first because linesOfPage asserts that the page exists.
  if (!pages_ || !pages_->hasPage(page)) return;
  pages_->linesOfPage(page, lines_);
  const LogFont previous = dc.selectFont(font());
  for (std::size_t row = 0; row < lines_.size(); ++row) {
    const std::string_view text = beginLineStyle(dc, lines_[row]);
    dc.textOut({0, lineHeight() * static_cast<int>(row)}, text);
    endLineStyle(dc);
  }
  dc.selectFont(previous);
}

TablePrintout::TablePrintout(std::string title, const LogFont& font, std::unique_ptr<TableBody> body)
    : ReportPrintout(std::move(title), font), body_(std::move(body)) {}

bool TablePrintout::paginate(int linesPerPage) {
  if (linesPerPage < 2) return false;
  pages_.emplace(*body_, linesPerPage);
  return true;
}

bool TablePrintout::hasNextPage(int page) { return pages_ && pages_->hasPage(page + 1); }

void TablePrintout::printPage(int page, DeviceContext& dc) {
  if (!pages_ || !pages_->hasPage(page)) return;
  const LogFont previous = dc.selectFont(font());
  std::vector<std::string> heading;
  for (const ReportColumn& column : body_->columns()) heading.push_back(column.heading);
  drawRow(dc, 0, heading);
  const std::size_t first = pages_->firstRow(page);
  for (std::size_t row = first; row < pages_->endRow(page); ++row) {
    // Row numbers run through the whole report, so the page's first row is subtracted and 1 added
    // for the heading: the first data row lands one line height down.
    body_->cellsOf(row, cells_);
    drawRow(dc, lineHeight() * static_cast<int>(row + 1 - first), cells_);
  }
  dc.selectFont(previous);
}

void TablePrintout::drawRow(DeviceContext& dc, int y, const std::vector<std::string>& cells) {
  const ReportColumns& columns = body_->columns();
  std::int64_t x = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::string_view text = i < cells.size() ? std::string_view(cells[i]) : std::string_view();
    // Only the first cell's code is read, but its style stays selected until the loop ends, so it
    // covers the whole row. Missing cells are drawn as empty text.
    if (i == 0) text = beginLineStyle(dc, text);
    const int left = static_cast<int>(x);
    const int right = static_cast<int>(x + columns[i].deviceWidth);
    dc.textOutClipped({left, y}, Rect{left, y, right, y + lineHeight()}, text);
    // The gap lies outside both clip rectangles, which keeps long text from touching the next
    // column.
    x += columns[i].deviceWidth + kColumnGap;
  }
  endLineStyle(dc);
}

CharWidths measureCharWidths(DeviceContext& dc) {
  std::array<int, 256> advances{};
  for (int c = 0; c < 256; ++c) {
    // The table is indexed by the unsigned byte value, even where char is signed.
    const char ch = static_cast<char>(c);
    advances[static_cast<std::size_t>(c)] = dc.textExtent(std::string_view(&ch, 1)).width;
  }
  return CharWidths(advances);
}

}  // namespace catalog
