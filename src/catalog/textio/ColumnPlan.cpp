/*
 * Plans columns by position, a field left out taking none so that later ones move up, and tells
 * which fields join several columns' values.
 */
#include "catalog/textio/ColumnPlan.h"

namespace catalog {

ColumnPlan positionalPlan(const TextTransferOptions& options) {
  ColumnPlan plan;
  for (int field = 0; field < kFieldCount; ++field)
    if (options.included[static_cast<std::size_t>(field)]) plan.columns.push_back({field, 0});
  return plan;
}

bool joinsValues(int field) {
  return isLongField(field) || field == fieldIndex(RecordField::category) || field == fieldIndex(RecordField::location);
}

}  // namespace catalog
