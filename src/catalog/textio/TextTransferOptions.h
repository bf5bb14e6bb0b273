// The options export and import share: the byte written after every field, the byte
// around every field's text (0: none), and which record fields take part. The
// open catalogue keeps the last values chosen; each dialog starts from defaults.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalog/data/RecordField.h"

namespace catalog {

inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kComma = 44;
inline constexpr std::uint8_t kQuote = 34;

struct TextTransferOptions {
  std::uint8_t separator = kTab;  // 0 when "Other" was chosen with an empty box
  std::uint8_t delimiter = 0;     // 0: fields are not delimited
  std::array<bool, kFieldCount> included{true, true, true, true, true, true, true,
                                         true, true, true, true, true, true, true};
  // Export only: a first line that names the included fields, and UTF-8 behind a
  // byte-order mark whatever the text (what spreadsheets open right).
  bool columnNames = false;
  bool utf8 = false;
  bool delimited() const { return delimiter != 0; }
  friend bool operator==(const TextTransferOptions&, const TextTransferOptions&) = default;
};

// Why the options cannot be used, or empty: a delimiter that is also the separator, or
// column names that hold the separator, would make an export that cannot be read back.
std::string optionsProblem(const TextTransferOptions& options);

// What the options dialog shows: which separator and delimiter button is checked, the
// text of each "Other" box, the field boxes and the two boxes for spreadsheets.
enum class SeparatorChoice { Tabs, Commas, Other };
enum class DelimiterChoice { Nothing, Quotes, Other };
struct TextTransferChoices {
  SeparatorChoice separator = SeparatorChoice::Tabs;
  std::string otherSeparator;
  DelimiterChoice delimiter = DelimiterChoice::Nothing;
  std::string otherDelimiter;
  std::array<bool, kFieldCount> fields{true, true, true, true, true, true, true,
                                       true, true, true, true, true, true, true};
  bool columnNames = false;
  bool utf8 = false;
};

// The options the choices stand for: an "Other" box gives its first byte, 0 when empty
// (for the delimiter: none).
TextTransferOptions optionsFrom(const TextTransferChoices& choices);

// Long fields (co-authors, notes, critics) hold many lines' worth of text; the others one line.
bool isLongField(int field);

// The most characters an import keeps of a field: what the details window lets a user type.
std::size_t importCapacity(int field);

}  // namespace catalog
