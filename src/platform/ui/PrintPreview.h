// The preview of a print job: one page at a time, drawn by the same Printout through the
// same device-context calls as on paper, in a window the user can size (the size is kept
// for the next preview of the run). The page fits the window or its width, or is zoomed in
// steps (Ctrl+plus, Ctrl+minus, Ctrl+0 to fit the page again, Ctrl and the wheel); the wheel
// scrolls a page taller than the window and goes on to the next one at its end. First,
// Previous, Next, Last, PgUp, PgDn and a page box move between pages, "Page N of M" says
// where; Print sends the job to the printer from here. Only the page shown is ever drawn,
// so the first page of a long report appears at once.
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
inline constexpr int pageBox = 104;
inline constexpr int go = 105;
inline constexpr int first = 106;
inline constexpr int last = 107;
inline constexpr int fitPage = 108;
inline constexpr int fitWidth = 109;
inline constexpr int zoomIn = 110;
inline constexpr int zoomOut = 111;
}  // namespace previewId

}  // namespace platform::ui
