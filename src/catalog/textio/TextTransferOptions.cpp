/*
 * Turns what the dialog's buttons and boxes hold into the bytes and flags a transfer works with,
 * and tells whether those can be used together. optionsFrom does no checking, so its result has to
 * go through optionsProblem, where an empty string means usable. The capacity functions stand
 * apart and sort fields into long and short by index.
 */
#include "catalog/textio/TextTransferOptions.h"

#include <string_view>

#include "catalog/textio/ColumnNames.h"

namespace catalog {
namespace {

constexpr std::size_t kShortCapacity = 78;
constexpr std::size_t kLongCapacity = 2047;

}  // namespace

TextTransferOptions optionsFrom(const TextTransferChoices& choices) {
  // The cast keeps bytes from 128 up positive where char is signed. A box holding ";;" gives 59,
  // the first byte alone.
  auto firstByte = [](const std::string& text) { return text.empty() ? std::uint8_t{0} : static_cast<std::uint8_t>(text[0]); };
  TextTransferOptions options;
  switch (choices.separator) {
    case SeparatorChoice::Tabs: options.separator = kTab; break;
    case SeparatorChoice::Commas: options.separator = kComma; break;
    case SeparatorChoice::Other: options.separator = firstByte(choices.otherSeparator); break;
  }
  switch (choices.delimiter) {
    case DelimiterChoice::Nothing: options.delimiter = 0; break;
    case DelimiterChoice::Quotes: options.delimiter = kQuote; break;
    case DelimiterChoice::Other: options.delimiter = firstByte(choices.otherDelimiter); break;
  }
  options.included = choices.fields;
  options.columnNames = choices.columnNames;
  options.utf8 = choices.utf8;
  return options;
}

std::string optionsProblem(const TextTransferOptions& options) {
  // Without the test for a delimiter, two zeros (no delimiter, and an empty separator box) would
  // be reported as a clash.
  if (options.delimited() && options.delimiter == options.separator)
    return "The fields cannot be separated and delimited by the same character.";
  // Blanks in names come out as '_' when a space separates the fields, and read back.
  if (options.columnNames && !options.delimited() && options.separator != ' ') {
    for (int field = 0; field < kFieldCount; ++field) {
      const std::string_view label = kFieldLabels[static_cast<std::size_t>(field)];
      // Names of fields left out are not checked; the first match among the included ones is
      // reported.
      if (options.included[static_cast<std::size_t>(field)] && label.find(static_cast<char>(options.separator)) != std::string_view::npos)
        return "The column name \"" + std::string(label) + "\" holds the separator: choose a delimiter or another separator.";
    }
  }
  return {};
}

bool isLongField(int field) {
  return field == fieldIndex(RecordField::coAuthors) || field == fieldIndex(RecordField::notes) ||
         field == fieldIndex(RecordField::critics);
}

std::size_t importCapacity(int field) { return isLongField(field) ? kLongCapacity : kShortCapacity; }

}  // namespace catalog
