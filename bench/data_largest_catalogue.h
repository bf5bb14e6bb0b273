// The largest catalogue the data file holds: 26 letters of 16380 records, fourteen short
// fields each (about 80 MB stored), made deterministically so every run measures the
// same bytes. Also written as tab-separated rows for the comparison with sqlite3.
#pragma once

#include <cstdio>
#include <string>

#include "catalog/data/CatalogFile.h"

namespace databench {

constexpr int kRecordsPerLetter = catalog::LetterCollection::kMaxCount;

// Field `f` of record `i` of `letter`: a short word-like text, 6 to 16 bytes.
inline std::string fieldText(char letter, int i, int f) {
  static const char* const kWords[] = {"amber", "birch", "cobalt", "delta", "ember", "fjord", "garnet", "harbor",
                                       "indigo", "juniper", "kestrel", "lumen", "meadow", "nimbus", "orchid", "pewter"};
  const unsigned h = static_cast<unsigned>(i) * 2654435761u + static_cast<unsigned>(f) * 40503u + static_cast<unsigned>(letter);
  std::string text;
  if (f == 0) {
    text += letter;
    text += std::to_string(100000 + i);
    text += ' ';
  }
  text += kWords[h % 16];
  if (f != 0) {
    text += ' ';
    text += std::to_string(h % 1000);
  }
  return text;
}

// Fills `catalog` (already usable and empty) with the largest catalogue.
inline void fillLargest(catalog::CatalogFile& catalog) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    for (int i = 0; i < kRecordsPerLetter; ++i) {
      auto record = std::make_unique<catalog::CatalogRecord>();
      for (int f = 0; f < catalog::kFieldCount; ++f) record->appendField(fieldText(letter, i, f));
      auto refused = catalog.addRecord(std::move(record));
      if (refused) std::abort();  // each letter takes exactly its limit
    }
  }
}

// Writes the same rows as `path`, one line per record, fields separated by tabs.
inline bool writeRows(const std::string& path) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return false;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    for (int i = 0; i < kRecordsPerLetter; ++i) {
      for (int f = 0; f < catalog::kFieldCount; ++f)
        std::fprintf(out, f + 1 < catalog::kFieldCount ? "%s\t" : "%s\n", fieldText(letter, i, f).c_str());
    }
  }
  return std::fclose(out) == 0;
}

class QuietNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice&) override {}
};

}  // namespace databench
