/*
 * Runs a print command from its options dialog to the finished output. The confirmed options go
 * into the session first, because the layout reads them from there; then the report is built from
 * character widths and a page width measured on a printer, and sendReport() hands it to the chosen
 * target. The same Printer object measures and prints, so the layout fits the page it goes to.
 * Text files and PDF files pass the same name check before anything is written.
 */
#include "catalog/report/PrintJob.h"

#include <functional>

#include "catalog/data/ProgramFiles.h"
#include "catalog/report/PrintOptionsDialog.h"
#include "catalog/report/ReportBuild.h"
#include "catalog/report/ReportFile.h"
#include "catalog/report/ReportTargetDialog.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/ProgressBox.h"
#include "platform/ui/Printer.h"

namespace catalog {
namespace {

using platform::ui::MB_ICONINFORMATION;
using platform::ui::MB_ICONQUESTION;
using platform::ui::MB_ICONSTOP;
using platform::ui::MB_OK;
using platform::ui::MB_YESNO;

using BuildStep = std::function<std::unique_ptr<ReportPrintout>(const RowsMeasure&)>;

// A name a report may be written under: not one of the program's files, and an existing
// file only when the user agrees to replace it.
bool acceptReportFile(platform::ui::Window& window, const std::string& name, const std::string& dataFile) {
  // Comes before the question about replacing, so the user is never offered to overwrite one of
  // the program's files.
  if (isProgramFile(name, dataFile)) {
    platform::ui::messageBox(&window, kOwnFileText, "ERROR", MB_OK | MB_ICONSTOP);
    return false;
  }
  if (platform::FileSystem::host().exists(name)) {
    // Any answer but Yes, closing the box included, refuses the name.
    return platform::ui::messageBox(&window, kReplaceFileText, "Question", MB_YESNO | MB_ICONQUESTION) ==
           platform::ui::IDYES;
  }
  return true;
}

void writeTextFile(platform::ui::Window& window, const std::string& name, const ReportPrintout& report) {
  // Starts as Failed so that a file which fails before `produce` runs is still reported and not
  // taken for a cancelled report.
  ReportTextResult result = ReportTextResult::Failed;
  bool written = false;
  {
    // The inner block ends the progress box before an error message can appear.
    platform::ui::ProgressBox progress(&window, "Report", "Writing the report ...");
    const auto produce = [&](platform::ByteSink& sink) {
      result = report.writeText(sink, progress);
      return result == ReportTextResult::Written;
    };
    // Both results are needed: the report may have been produced in full and the file still not be
    // written.
    written = writeReportFile(name, produce) == ReportFileResult::Written;
  }
  // A cancelled report leaves no file and needs no word.
  if (!written && result != ReportTextResult::Cancelled) {
    platform::ui::messageBox(&window, kReportFileFailedText, "ERROR", MB_OK | MB_ICONINFORMATION);
  }
}

std::unique_ptr<ReportPrintout> layOut(platform::ui::Printer& printer, const PrintSettings& settings,
                                       const BuildStep& build) {
  const auto dc = measuringContextFor(printer, settings, settings.options.font);
  // The build step gets plain numbers, the character widths and the printable width, so the
  // context can go once it returns.
  return build(RowsMeasure{measureCharWidths(*dc), dc->deviceCaps().area.width});
}

void runPrintJob(platform::ui::Window& window, const CatalogSession& open, const BuildStep& build) {
  platform::ui::Printer printer;
  const std::unique_ptr<ReportPrintout> report = layOut(printer, open.printSettings(), build);
  sendReport(window, printer, *report, open.catalog().fileName());
}

}  // namespace

std::unique_ptr<platform::ui::DeviceContext> measuringContextFor(platform::ui::Printer& printer,
                                                                const PrintSettings& settings,
                                                                const platform::ui::LogFont& font) {
  (void)printer.setOrientation(settings.portrait ? platform::ui::Orientation::Portrait
                                                 : platform::ui::Orientation::Landscape);
  // Taken after the turn, because the width read from the context depends on the orientation. If
  // the printer refused to turn, the layout follows the page it really has.
  std::unique_ptr<platform::ui::DeviceContext> dc = printer.measuringContext();
  dc->selectFont(font);
  return dc;
}

// Does not turn the printer: the caller must have set the orientation already, or the columns are
// checked against the wrong page width.
ColumnsResult confirmedColumns(const ReportOptions& options, const platform::ui::Printer& printer) {
  if (!options.inColumns()) {
    // Rows need no measuring, so having no field at all is the one thing that can stop them.
    if (options.fieldSet().none()) return {{}, ColumnsError::NoField};
    return {};
  }
  const auto dc = printer.measuringContext();
  dc->selectFont(options.font);
  return makeReportColumns(options.fieldSet(), measureCharWidths(*dc), dc->deviceCaps().area.width);
}

std::unique_ptr<ReportPrintout> layOutCatalogReport(platform::ui::Printer& printer, const CatalogSession& open,
                                                    const ReportColumns& columns) {
  return layOut(printer, open.printSettings(), [&](const RowsMeasure& measure) {
    return buildCatalogReport(open.catalog().letters(), open.printSettings().options, open.lists(), columns, measure);
  });
}

void sendReport(platform::ui::Window& owner, platform::ui::Printer& printer, ReportPrintout& report,
                const std::string& dataFile) {
  const std::optional<ReportTarget> target = chooseReportTarget(owner);
  // No target means the user left the dialog, and the job ends without a word.
  if (!target) return;
  // Handed to the printer so that it can check the name when the output becomes a PDF file.
  const auto acceptPdf = [&](const std::string& name) { return acceptReportFile(owner, name, dataFile); };
  switch (target->kind) {
    case TargetKind::File:
      if (acceptReportFile(owner, target->fileName, dataFile)) writeTextFile(owner, target->fileName, report);
      return;
    case TargetKind::Printer:
      (void)printer.print(&owner, report, acceptPdf);
      return;
    case TargetKind::Preview:
      // The preview shows the very report that is then printed; nothing is laid out again.
      if (platform::ui::previewPrintout(&owner, printer, report) == platform::ui::PreviewOutcome::Print)
        (void)printer.print(&owner, report, acceptPdf);
      return;
  }
}

void printCatalog(platform::ui::Window& window, CatalogSession& open) {
  PrintOptionsDialog dialog(window, PrintMode::Catalog, open.printSettings());
  if (dialog.execute() != platform::ui::IDOK) return;
  // Must come before the layout, which takes font, grouping and order from the session and not
  // from the dialog.
  open.adoptPrintOptions(dialog.options());
  const ReportColumns columns = dialog.columns();
  // A new printer, not the dialog's; measuringContextFor() turns it to the orientation kept in the
  // settings, the one the dialog's columns were measured for.
  platform::ui::Printer printer;
  const std::unique_ptr<ReportPrintout> report = layOutCatalogReport(printer, open, columns);
  sendReport(window, printer, *report, open.catalog().fileName());
}

void printRecord(platform::ui::Window& window, CatalogSession& open, const RecordValues& values) {
  PrintOptionsDialog dialog(window, PrintMode::SingleRecord, open.printSettings());
  if (dialog.execute() != platform::ui::IDOK) return;
  open.adoptPrintOptions(dialog.options());
  const ReportColumns columns = dialog.columns();
  // The step holds `values` and `columns` by reference, which works because runPrintJob() calls it
  // before it returns.
  runPrintJob(window, open, [&](const RowsMeasure& measure) {
    return buildRecordReport(values, open.printSettings().options, columns, measure);
  });
}

}  // namespace catalog
