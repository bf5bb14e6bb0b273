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

std::string_view keptText(std::string_view stored, std::string_view echoed, std::string_view current) {
  return current == echoed ? stored : current;
}

RecordForm keptForm(const RecordForm& stored, const RecordForm& echoed, const RecordForm& current) {
  RecordForm kept;
  for (std::size_t i = 0; i < kept.fields.size(); ++i)
    kept.fields[i] = keptText(stored.fields[i], echoed.fields[i], current.fields[i]);
  return kept;
}

bool isYear(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace catalog
