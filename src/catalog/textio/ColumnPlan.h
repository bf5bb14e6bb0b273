// Where each column of a text file goes: a record field, or nowhere. By position, the
// included fields take the columns in field order; by name, the first line holds the
// columns' names and a mapping chosen for them says where each column goes. Several
// columns may go to one field: a field that holds a list (category, co-authors, location,
// notes, critics) joins their values with "; ", any other field keeps the value of the
// best-ranked column that has one.
#pragma once

#include <cstddef>
#include <vector>

#include "catalog/textio/TextTransferOptions.h"

namespace catalog {

inline constexpr int kNotImported = -1;

struct ColumnTarget {
  int field = kNotImported;
  int rank = 0;  // among columns that offer one value of the same field, the lowest wins
  friend bool operator==(const ColumnTarget&, const ColumnTarget&) = default;
};

struct ColumnPlan {
  std::vector<ColumnTarget> columns;
  // The first line names the columns: it gives no record, a record needs a title if a
  // column gives titles, and values written as spreadsheet formulas for text
  // (="0062014481") are read as their text.
  bool byName = false;
};

// The included fields, one column each, in field order.
ColumnPlan positionalPlan(const TextTransferOptions& options);

// Whether the values of several columns going to `field` are joined rather than chosen.
bool joinsValues(int field);

}  // namespace catalog
