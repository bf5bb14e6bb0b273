// The fourteen text fields of a catalogue record, in the order the details window shows
// them and the data file stores them. A field is addressed by its index everywhere the
// catalogue is walked generically (search, print, export), so the enum converts to int.
#pragma once

#include <string_view>

namespace catalog {

// The text that stands for an empty field: every pick list holds it, filters and summaries
// show it, and an imported record without title gets it.
inline constexpr std::string_view kUnknownValue = "Unknown";

enum class RecordField : int {
  title,
  author,
  category,
  coAuthors,
  edition,
  pages,
  isbn,
  published,
  publisher,
  copyright,
  catalogNo,
  location,
  notes,
  critics,
};

// How many fields a record made by this program holds.
constexpr int kFieldCount = 14;

// The index of a field in a record's field list.
constexpr int fieldIndex(RecordField field) { return static_cast<int>(field); }

}  // namespace catalog
