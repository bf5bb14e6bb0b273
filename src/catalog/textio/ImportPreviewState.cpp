/*
 * Turns a mapping and a few kept lines of the file into the texts of the import preview. choose
 * changes the mapping, and recordLines then parses the kept lines afresh with the plan made from
 * it, so the sample follows the latest choice. Nothing is cached between calls.
 */
#include "catalog/textio/ImportPreviewState.h"

#include <cassert>

#include "catalog/textio/ColumnNames.h"
#include "catalog/textio/TextParser.h"

namespace catalog {
namespace {

// Long texts are cut so that a line of the list stays readable.
constexpr std::size_t kMostShownCharacters = 40;
constexpr std::string_view kLineEnd = "\r\n";

// A value of 41 characters comes out as its first 40 and "...", one of 40 unchanged. Line breaks
// and tabs become blanks, one for one, to keep a record on a single line.
std::string shown(std::string_view value) {
  std::string text(value.substr(0, kMostShownCharacters));
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  if (value.size() > kMostShownCharacters) text += "...";
  return text;
}

}  // namespace

ImportPreviewState::ImportPreviewState(ImportMapping mapping, ImportPreview preview, const TextTransferOptions& options)
    : mapping_(std::move(mapping)), preview_(std::move(preview)), options_(options) {}

std::string ImportPreviewState::summary() const {
  const std::size_t n = preview_.lines;
  return "The file holds " + std::to_string(n) + (n == 1 ? " record." : " records.");
}

std::vector<std::string> ImportPreviewState::columnLines() const {
  std::vector<std::string> lines;
  for (std::size_t column = 0; column < mapping_.columnCount(); ++column) lines.push_back(mapping_.columnText(column));
  return lines;
}

int ImportPreviewState::choiceOf(std::size_t column) const { return mapping_.field(column) + 1; }

void ImportPreviewState::choose(std::size_t column, int choice) {
  assert(choice >= 0 && choice <= kFieldCount && "choice out of range");
  // Entry 0 is "(not imported)", so choice 0 becomes -1, which is kNotImported, and choice 1
  // becomes field 0.
  mapping_.setField(column, choice - 1);
}

std::vector<std::string> ImportPreviewState::recordLines() const {
  // The kept lines read again, as the import will read them.
  std::vector<std::string> lines;
  // Both callbacks append to lines, so records and rejected lines appear in the order the parser
  // reports them.
  TextParser parser(
      options_, mapping_.plan(),
      [&](ParsedRecord parsed) {
        std::string line;
        for (int field = 0; field < kFieldCount; ++field) {
          const std::string_view value = parsed.record->field(field);
          if (value.empty()) continue;
          if (!line.empty()) line += "; ";
          line += std::string(kFieldLabels[static_cast<std::size_t>(field)]) + ": " + shown(value);
        }
        lines.push_back(std::move(line));
      },
      [&](std::string_view) { lines.emplace_back("(no title: not imported)"); });
  const auto feed = [&](std::string_view text) {
    parser.feed({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    parser.feed({reinterpret_cast<const std::uint8_t*>(kLineEnd.data()), kLineEnd.size()});
  };
  // The heading line must go first: the plan is by name, so the parser takes its first line as
  // names, and without it the first record would be lost.
  feed(preview_.headerLine);
  for (const std::string& line : preview_.firstLines) feed(line);
  // The parser is finished before lines is returned, so that anything it reports at the end is
  // still included.
  parser.finish();
  return lines;
}

}  // namespace catalog
