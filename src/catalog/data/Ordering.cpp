#include "catalog/data/Ordering.h"

namespace catalog {

int compareRecords(const CatalogRecord& a, const CatalogRecord& b, const OrderingSettings& s) {
  int r = -1;
  for (int i = s.keyFirst; i <= s.keyLast; ++i) {
    // A record that lacks a key field sorts after one that has it; when `b` lacks it,
    // `a` comes first on the first key and ties on a later one.
    if (i >= a.fieldCount()) {
      r = i < b.fieldCount() ? 1 : 0;
      break;
    }
    if (i >= b.fieldCount()) break;
    r = platform::compareText(a.field(i), b.field(i), s.caseMode);
    if (r != 0) break;
  }
  if (r != 0) return r < 0 ? -1 : 1;
  if (s.serialTieBreak == SerialTieBreak::Off || a.serial() == b.serial()) return 0;
  return a.serial() < b.serial() ? -1 : 1;
}

char letterOfText(std::string_view title) {
  if (title.empty()) return 'A';
  const unsigned char c = platform::upperAscii(static_cast<unsigned char>(title[0]));
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c) : 'A';
}

char letterOf(const CatalogRecord& record) { return letterOfText(record.title()); }

}  // namespace catalog
