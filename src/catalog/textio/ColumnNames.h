// The names text files give their columns, and the field each one goes to: the
// catalogue's own field names (as the options dialog shows them, and as the code calls
// them) and the column names of the exports people bring from reading sites, e-book
// libraries and other catalogue programs. Names compare ignoring ASCII case and blanks
// around them, with '_' standing for a blank.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalog/data/RecordField.h"
#include "catalog/textio/ColumnPlan.h"

namespace catalog {

// The fields as the options dialog names them; an export's first line uses these names.
inline constexpr std::array<const char*, kFieldCount> kFieldLabels = {
    "Book Title", "Author",    "Category",  "Co-Authors", "Edition",  "Pages", "ISBN",
    "Published",  "Publisher", "Copyright", "Catalog #",  "Location", "Notes", "Critics"};

// Where a column of this name goes: a field, and the column's rank among columns that
// offer the same value (ISBN13 before ISBN); kNotImported for a name not known.
ColumnTarget guessColumn(std::string_view name);

// Whether a first line with these fields reads as column names rather than as a record:
// at least two of them are known names, or every one that is not empty is.
bool readsAsColumnNames(std::span<const std::string> fields);

// The field's name in the code (title, coAuthors ...), for files that store mappings.
std::string_view fieldCodeName(int field);
// The field of a code name, if it is one.
std::optional<int> fieldOfCodeName(std::string_view name);

}  // namespace catalog
