// The creation order of one catalogue's records, which ties between equal keys fall back to:
// a record gets the next number when it first joins the catalogue (read from its file, filed
// or imported) and keeps it when it is filed again. Never reset while the catalogue lives, so
// a record that joins later always has a higher number than every record there.
#pragma once

#include <cstdint>

#include "catalog/data/CatalogRecord.h"

namespace catalog {

class RecordSerials {
 public:
  // Gives `record` the next number unless it has one.
  void number(CatalogRecord& record) {
    if (record.serial_ == 0) record.serial_ = ++last_;
  }

 private:
  std::int32_t last_ = 0;
};

}  // namespace catalog
