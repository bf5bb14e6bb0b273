// A print job from the windows: the options confirmed in Print Options, the report built
// for the printer it will go to, then the target the user picks: the printer (a PDF file
// when none is set up), a text file, or the preview, from which it can still be printed.
// Only the confirmed options outlive the job, kept by the open catalogue's session.
#pragma once

#include <string>

#include "catalog/data/CatalogFile.h"
#include "catalog/report/ReportBody.h"
#include "catalog/report/ReportColumns.h"
#include "catalog/report/ReportPrintout.h"
#include "catalog/session/CatalogSession.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/Printer.h"
#include "platform/ui/Window.h"

namespace catalog {

// The contents window's Print: every displayed record of the open catalogue.
void printCatalog(platform::ui::Window& window, CatalogSession& open);
// The details window's Print: the values its controls show now (a report may not replace
// the open catalogue's file).
void printRecord(platform::ui::Window& window, CatalogSession& open, const RecordValues& values);

// Turns `printer` to the orientation the print commands keep and gives a context that
// measures text on it in `font`: how every printed report is laid out.
[[nodiscard]] std::unique_ptr<platform::ui::DeviceContext> measuringContextFor(platform::ui::Printer& printer,
                                                                              const PrintSettings& settings,
                                                                              const platform::ui::LogFont& font);

// The columns the options print in, measured on `printer` in the options' font (none for
// the rows layout), or why the options cannot print: what Print Options' OK checks.
[[nodiscard]] ColumnsResult confirmedColumns(const ReportOptions& options, const platform::ui::Printer& printer);

// The report of every displayed record of `open` in its print settings, in `columns`,
// laid out for `printer`.
[[nodiscard]] std::unique_ptr<ReportPrintout> layOutCatalogReport(platform::ui::Printer& printer,
                                                                  const CatalogSession& open,
                                                                  const ReportColumns& columns);

// Sends `report`, made for `printer`, where the user chooses in the report target dialog
// owned by `owner`. A file target is never one of the program's own files (`dataFile` is
// the open catalogue's).
void sendReport(platform::ui::Window& owner, platform::ui::Printer& printer, ReportPrintout& report,
                const std::string& dataFile);

// The question a file target that exists asks first.
inline constexpr const char* kReplaceFileText = "The file already exists. Do you want to replace it?";

}  // namespace catalog
