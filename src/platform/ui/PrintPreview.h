// The preview of a print job: one page at a time, drawn by the same Printout through the
// same device-context calls as on paper (scaled to the window), with Previous and Next to
// move between pages and Print to send the job to the printer from here. Pages are asked
// for only when shown, so the first page of a long report appears at once.
#pragma once

#include "platform/ui/Printer.h"

namespace platform::ui {

class Window;

enum class PreviewOutcome { Print, Close };

// Shows "PRINT_PREVIEW" for `printout` on `printer`'s pages; Print (IDOK) or Close.
// False from setPrintParams shows its message and closes at once.
PreviewOutcome previewPrintout(Window* parent, Printer& printer, Printout& printout);

namespace previewId {
inline constexpr int page = 100;
inline constexpr int previous = 101;
inline constexpr int next = 102;
inline constexpr int pageNumber = 103;
}  // namespace previewId

}  // namespace platform::ui
