// Adds the records of a delimited text file to the open catalogue. The whole file is read
// first and its records filed only when it was read to its end, so a read that fails
// part-way, or a cancel, adds nothing. UTF-8 text (see TextEncoding.h) is converted to
// the catalogue's Windows-1252. Records are filed by title like any other; those whose
// letter has no room left are counted and dropped as soon as they are read, so memory
// never holds more records than the catalogue can take.
#pragma once

#include <cstddef>

#include "catalog/data/CatalogFile.h"
#include "catalog/textio/TextSource.h"
#include "catalog/textio/TextTransferOptions.h"
#include "platform/base/Progress.h"

namespace catalog {

enum class ImportStatus { Imported, ReadFailed, Cancelled };

struct ImportOutcome {
  ImportStatus status = ImportStatus::Imported;
  std::size_t added = 0;
  std::size_t changedFields = 0;  // of the records added
  std::size_t notFiled = 0;       // records whose letter was full
};

ImportOutcome importText(TextSource& source, CatalogFile& catalog, const TextTransferOptions& options,
                         platform::Progress& progress);

}  // namespace catalog
