// The order records are filed in and the letter they are filed under. Each catalogue
// keeps its own settings: which fields form the key, whether case matters, and whether
// equal keys fall back to creation order (the serial number).
#pragma once

#include "catalog/data/CatalogRecord.h"
#include "platform/base/AsciiCase.h"

namespace catalog {

enum class SerialTieBreak { Off, On };

struct OrderingSettings {
  int keyFirst = 0;  // first key field (RecordField index)
  int keyLast = 0;   // last key field, inclusive
  platform::CaseMode caseMode = platform::CaseMode::Insensitive;
  SerialTieBreak serialTieBreak = SerialTieBreak::On;
};

// -1, 0 or +1: `a` before, equal to or after `b` under `order`.
int compareRecords(const CatalogRecord& a, const CatalogRecord& b, const OrderingSettings& order);

// 'A'..'Z': the ASCII upper case of a title's first byte; anything else files under 'A'.
char letterOfText(std::string_view title);
// The letter a record is filed under.
char letterOf(const CatalogRecord& record);

}  // namespace catalog
