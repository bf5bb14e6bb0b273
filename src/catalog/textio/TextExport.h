// Writes the catalogue as a delimited text file: one line per record filed in the 26
// letters, in catalogue order, the included fields in field order, each one delimited
// when the options say so and followed by the separator, then CR LF. So that what is
// written reads back as it was: a delimiter inside a field is doubled; without
// delimiters a separator, CR or LF inside a field becomes a space ('_' when the space is
// the separator); in the long fields every CR and LF becomes a space. Such fields are
// counted as changed (a doubled delimiter is not: it reads back as one). With the
// columnNames option a first line, in the same form, names the included fields; with
// utf8 the text is UTF-8 behind a byte-order mark, as spreadsheets want it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "catalog/data/CatalogFile.h"
#include "catalog/textio/TextTransferOptions.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Progress.h"

namespace catalog {

// What a separator or line break that a field cannot carry becomes.
char standInOf(const TextTransferOptions& options);

// Appends the line of `record` to `line`; adds the fields that will not read back as they
// are held to `changedFields`.
void appendRecordLine(const CatalogRecord& record, const TextTransferOptions& options, std::string& line,
                      std::size_t& changedFields);

// How the text is stored: the catalogue's own bytes, or, for text that would otherwise be
// taken for UTF-8 when read back, UTF-8 behind a byte-order mark.
enum class TextForm { Windows1252, Utf8WithBom };

enum class ExportStatus { Written, Cancelled, Failed };

struct ExportOutcome {
  ExportStatus status = ExportStatus::Failed;
  std::size_t changedFields = 0;
};

// Writes the catalogue's text to `sink` in `form`. Written: every line reached the sink;
// `readsAsUtf8` tells whether the Windows-1252 bytes written would pass for UTF-8 (valid
// UTF-8, or starting with the bytes of the byte-order mark).
struct WrittenText {
  ExportStatus status = ExportStatus::Failed;
  std::size_t changedFields = 0;
  bool readsAsUtf8 = false;
};
WrittenText writeCatalogText(const CatalogFile& catalog, const TextTransferOptions& options, TextForm form,
                             platform::ByteSink& sink, platform::Progress& progress);

// Replaces (or creates) the file `path` with the catalogue's text through a temporary file:
// unless Written, an existing file is as it was and no new or partial file is left.
ExportOutcome exportText(const std::string& path, const CatalogFile& catalog, const TextTransferOptions& options,
                         platform::Progress& progress, platform::FileSystem& fs = platform::FileSystem::host());

}  // namespace catalog
