#include "catalog/textio/TextTransferOptions.h"

namespace catalog {
namespace {

constexpr std::size_t kShortCapacity = 78;
constexpr std::size_t kLongCapacity = 2047;

}  // namespace

TextTransferOptions optionsFrom(const TextTransferChoices& choices) {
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
  return options;
}

bool isLongField(int field) {
  return field == fieldIndex(RecordField::coAuthors) || field == fieldIndex(RecordField::notes) ||
         field == fieldIndex(RecordField::critics);
}

std::size_t importCapacity(int field) { return isLongField(field) ? kLongCapacity : kShortCapacity; }

}  // namespace catalog
