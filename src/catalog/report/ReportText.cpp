/*
 * Streams a report body to a sink as plain text, fetching one unit or row at a time into a reused
 * vector and writing it without its control characters. Both loops also end when the writer is no
 * longer ok, and finish() then turns the outcome of the flush into the result. A cancelled run
 * returns without finish(), so its output is incomplete.
 */
#include "catalog/report/ReportText.h"

#include <string_view>

namespace catalog {
namespace {

// Writes the printable characters of `text`; returns how many there were.
std::size_t writePrintable(std::string_view text, platform::ByteWriter& writer) {
  std::size_t written = 0;
  std::size_t runStart = 0;
  // Runs one step past the end so the last run is written too: "ab", a control character and "c"
  // give the runs "ab" and "c", and 3 is returned.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // Without the cast, bytes from 128 up would be negative where char is signed, and be dropped.
    if (i < text.size() && static_cast<unsigned char>(text[i]) >= 32) continue;
    writer.bytes(text.substr(runStart, i - runStart));
    written += i - runStart;
    runStart = i + 1;
  }
  return written;
}

void writeCell(std::string_view text, int width, platform::ByteWriter& writer) {
  const std::size_t written = writePrintable(text, writer);
  const std::size_t padTo = static_cast<std::size_t>(width > 0 ? width : 0);
  // At width 5, "abc" gets 2 spaces, while "abcde" or a longer text gets 1 and is not cut.
  const std::size_t spaces = written < padTo ? padTo - written : 1;
  for (std::size_t i = 0; i < spaces; ++i) writer.u8(' ');
}

void endLine(platform::ByteWriter& writer) { writer.bytes("\r\n"); }

// How many units (rows, or the lines of a record) go between two reports of progress.
constexpr std::size_t kUnitsPerProgressStep = 256;

// False when `progress` asks to stop after `done` of `total` units.
bool goOn(std::size_t done, std::size_t total, platform::Progress& progress) {
  // Asks at 0, 256, 512 and so on, so a stop can come before the first unit.
  return done % kUnitsPerProgressStep != 0 || progress.advance(done, total);
}

ReportTextResult finish(platform::ByteWriter& writer) {
  return writer.flush() ? ReportTextResult::Written : ReportTextResult::Failed;
}

}  // namespace

ReportTextResult writeRowsText(const RowsBody& body, platform::ByteSink& sink, platform::Progress& progress) {
  platform::ByteWriter writer(sink);
  std::vector<std::string> lines;
  for (std::size_t unit = 0; unit < body.unitCount() && writer.ok(); ++unit) {
    if (!goOn(unit, body.unitCount(), progress)) return ReportTextResult::Cancelled;
    body.linesOf(unit, lines);
    for (const std::string& line : lines) {
      writePrintable(line, writer);
      endLine(writer);
    }
  }
  return finish(writer);
}

ReportTextResult writeTableText(const TableBody& body, platform::ByteSink& sink, platform::Progress& progress) {
  platform::ByteWriter writer(sink);
  const ReportColumns& columns = body.columns();
  for (const ReportColumn& column : columns) writeCell(column.heading, column.charWidth, writer);
  endLine(writer);
  std::vector<std::string> cells;
  for (std::size_t row = 0; row < body.rowCount() && writer.ok(); ++row) {
    if (!goOn(row, body.rowCount(), progress)) return ReportTextResult::Cancelled;
    body.cellsOf(row, cells);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Cells beyond the last column get width 0, hence a single space after each.
      writeCell(cells[i], i < columns.size() ? columns[i].charWidth : 0, writer);
    }
    endLine(writer);
  }
  return finish(writer);
}

}  // namespace catalog
