// The catalogue the kill test's saver writes as generation `g`: a few hundred records
// spread over the letters, each naming its generation, their number changing with `g`,
// so any mix of two generations or a cut-off file is told apart from a whole one.
#pragma once

#include <string>

#include "catalog/data/CatalogFile.h"

namespace catalogtest {

inline std::string generationAuthor(int g) { return "generation " + std::to_string(g); }

// Replaces the catalogue's records by those of generation `g`.
inline void fillGeneration(catalog::CatalogFile& catalog, int g) {
  catalog.startEmpty();
  const int count = 300 + (g * 37) % 200;
  for (int i = 0; i < count; ++i) {
    auto record = std::make_unique<catalog::CatalogRecord>();
    record->appendField(std::string(1, static_cast<char>('A' + i % 26)) + " record " + std::to_string(i));
    record->appendField(generationAuthor(g));
    for (int f = 2; f < catalog::kFieldCount; ++f) record->appendField("field " + std::to_string(f * g + i));
    auto refused = catalog.addRecord(std::move(record));
    (void)refused;  // a few hundred records never fill a letter
  }
}

}  // namespace catalogtest
