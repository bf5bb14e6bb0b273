// A report as a text file: one line per report line (or table row), each ended by CR LF,
// with the line codes and every other control character left out. Table cells are padded
// with spaces to their column's character width, and a cell that fills its width is still
// followed by one space so that no two cells run together.
#pragma once

#include "catalog/report/ReportBody.h"
#include "platform/base/ByteWriter.h"

namespace catalog {

// Both stream the body unit by unit; false when the sink failed.
[[nodiscard]] bool writeRowsText(const RowsBody& body, platform::ByteSink& sink);
[[nodiscard]] bool writeTableText(const TableBody& body, platform::ByteSink& sink);

}  // namespace catalog
