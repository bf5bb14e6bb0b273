// The texts of the details window's fourteen field controls as a plain struct, and the
// rules that move them between a record and the controls. The controls give back a text
// the user did not change byte for byte, so a field the user leaves alone is stored again
// exactly as it was, however long it is and whatever bytes it holds.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "catalog/data/CatalogRecord.h"
#include "catalog/data/RecordField.h"

namespace catalog {

struct RecordForm {
  std::array<std::string, kFieldCount> fields;

  std::string& operator[](RecordField f) { return fields[static_cast<std::size_t>(fieldIndex(f))]; }
  const std::string& operator[](RecordField f) const { return fields[static_cast<std::size_t>(fieldIndex(f))]; }
  friend bool operator==(const RecordForm&, const RecordForm&) = default;
};

// The texts to show for `record`: its fields, empty ones for a null record and for fields
// it does not hold.
RecordForm formOf(const CatalogRecord* record);

// Writes the form into `record`, which then holds at least the fourteen fields (fields a
// file gave beyond them stay). Fields whose text is unchanged are not touched.
void storeForm(const RecordForm& form, CatalogRecord& record);

// True when the published year holds only the digits 0 to 9 (or nothing).
bool isYear(std::string_view text);

}  // namespace catalog
