// A report as a text file: one line per report line (or table row), each ended by CR LF,
// with the line codes and every other control character left out. Table cells are padded
// with spaces to their column's character width, and a cell that fills its width is still
// followed by one space so that no two cells run together.
#pragma once

#include "catalog/report/ReportBody.h"
#include "platform/base/ByteWriter.h"
#include "platform/base/Progress.h"

namespace catalog {

enum class ReportTextResult { Written, Cancelled, Failed };

// Both stream the body unit by unit, telling `progress` how far they got: Cancelled when
// it asked to stop, Failed when the sink failed.
[[nodiscard]] ReportTextResult writeRowsText(const RowsBody& body, platform::ByteSink& sink,
                                             platform::Progress& progress);
[[nodiscard]] ReportTextResult writeTableText(const TableBody& body, platform::ByteSink& sink,
                                              platform::Progress& progress);

}  // namespace catalog
