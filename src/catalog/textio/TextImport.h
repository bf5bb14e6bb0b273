// Adds the records of a delimited text file to the open catalogue. The whole file is read
// first and its records filed only when it was read to its end, so a read that fails
// part-way, or a cancel, adds nothing. UTF-8 text (see TextEncoding.h) is converted to
// the catalogue's Windows-1252. Records are filed by title like any other; those whose
// letter has no room left are counted and dropped as soon as they are read, so memory
// never holds more records than the catalogue can take.
// A file whose first line names its columns is read by name: readColumnNames finds the
// names, previewText shows what a mapping of them makes, and importText reads it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "catalog/data/CatalogFile.h"
#include "catalog/textio/ColumnPlan.h"
#include "catalog/textio/LeftOverLines.h"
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
  std::size_t skipped = 0;        // lines with text that gave no record (no title)
};

// Reads by position (the included fields, in field order).
ImportOutcome importText(TextSource& source, CatalogFile& catalog, const TextTransferOptions& options,
                         platform::Progress& progress);
// Reads by `plan`; the lines that give no record, or whose letter is full, go to
// `leftOver` when there is one.
ImportOutcome importText(TextSource& source, CatalogFile& catalog, const TextTransferOptions& options,
                         const ColumnPlan& plan, platform::Progress& progress, LeftOverLines* leftOver = nullptr);

// The fields of the file's first line when they read as column names (ColumnNames.h);
// nothing otherwise, or when the file cannot be read. The source is left at its start.
std::optional<std::vector<std::string>> readColumnNames(TextSource& source, const TextTransferOptions& options);

// The start of a file read by name, kept as read so that the preview can show what any
// mapping makes of it.
struct ImportPreview {
  ImportStatus status = ImportStatus::Imported;
  std::string headerLine;
  std::vector<std::string> firstLines;  // the first lines with text after the header
  std::size_t lines = 0;                // how many lines with text follow the header
};

// Reads the file by `plan` for its first `shown` lines and its count of lines; the source
// is left at its start.
ImportPreview previewText(TextSource& source, const TextTransferOptions& options, const ColumnPlan& plan,
                          std::size_t shown, platform::Progress& progress);

}  // namespace catalog
