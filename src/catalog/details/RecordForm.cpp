#include "catalog/details/RecordForm.h"

#include <algorithm>

namespace catalog {

RecordForm formOf(const CatalogRecord* record) {
  RecordForm form;
  if (record == nullptr) return form;
  for (int i = 0; i < kFieldCount; ++i) form.fields[static_cast<std::size_t>(i)] = record->field(i);
  return form;
}

void storeForm(const RecordForm& form, CatalogRecord& record) {
  for (int i = 0; i < kFieldCount; ++i) {
    const std::string& text = form.fields[static_cast<std::size_t>(i)];
    // An untouched field keeps sharing the loaded file's bytes; a short record grows to 14.
    if (i >= record.fieldCount() || record.field(i) != text) record.setField(i, text);
  }
}

bool isYear(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace catalog
