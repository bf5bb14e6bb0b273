/*
 * Runs the report subcommand from loading the catalogue to the written file. The options are
 * settled first, then the printer's orientation, then the columns, and the layout uses all three.
 * The finished report goes out as text, to standard output or a file, or is printed to a PDF file.
 * Each failure ends the run with the failed exit status.
 */
#include "catalog/cli/ReportCommand.h"

#include "catalog/cli/ReadSession.h"
#include "catalog/cli/Subcommands.h"
#include "catalog/data/ProgramFiles.h"
#include "catalog/report/PrintJob.h"
#include "catalog/report/PrintOptionsForm.h"
#include "catalog/report/ReportFile.h"
#include "catalog/report/ReportTemplate.h"
#include "platform/base/Windows1252.h"
#include "platform/ui/Printer.h"

namespace catalog {
namespace {

using platform::ui::Printer;

// The options Print Options confirms: the session's, in the dialog's default font, or
// those of the template called `name` as its Load applies them. Nothing when there is no
// such template.
std::optional<PrintSettings> settingsFor(const std::string& name, CatalogSession& open, Console& console,
                                         const Printer& printer) {
  PrintSettings settings = open.printSettings();
  settings.options.font = defaultReportFont(printer.resolution(), Printer::screenResolution());
  if (name.empty()) return settings;
  // The templates are read through a file system that refuses writes, as the session's files are.
  platform::ReadOnlyFileSystem fs(*console.fs);
  TemplateFile file(pathInFolder(console.folder, kReportTemplateFileName), kReportTemplateFormat, fs);
  const TemplateList templates = file.read();
  // The name arrives as UTF-8 and is converted to the form the template list is searched in.
  const int index = templates.indexOf(platform::fromUtf8(name));
  if (index < 0) {
    tell(console, "there is no report template called '" + name + "' in " + file.fileName());
    return std::nullopt;
  }
  const ReportOptions loaded = decodeReportTemplate(templates[index].body);
  // The words pass through the form, which starts from the session's words and decides what
  // loading the template's words makes of them; font, grouping and order are copied as they are.
  PrintOptionsForm form(settings.options.words, false);
  form.loadTemplate(loaded.words);
  settings.options.words = form.words();
  settings.options.font = loaded.font;
  settings.options.groupBy = loaded.groupBy;
  settings.options.orderBy = loaded.orderBy;
  return settings;
}

// Leaves only the records of `letter` in the (never saved) session.
void keepOnlyLetter(CatalogSession& open, char letter) {
  // For 'C' this empties the other 25 letters. Deletion works on the current letter, so each is
  // selected before its records are counted and deleted.
  for (char other = 'A'; other <= 'Z'; ++other) {
    if (other == letter) continue;
    open.catalog().setLetter(other);
    // From the end, so no record moves.
    for (int i = open.catalog().current().count(); i > 0; --i) open.deleteRecord(i - 1);
  }
  open.catalog().setLetter('A');
}

}  // namespace

int runReport(const Invocation& invocation, Console& console) {
  ReadSession reading(console);
  CatalogSession& open = reading.session();
  // Checked before anything is loaded or written, so a report cannot replace one of the
  // catalogue's own files.
  if (isProgramFile(invocation.file, open.catalog().fileName())) {
    tell(console, invocation.file + " belongs to the catalogue and cannot hold a report");
    return kExitFailed;
  }
  if (!reading.load(ReadScope::Everything)) return kExitFailed;
  // Must come before the layout, which takes its records from this session.
  if (invocation.letter != 0) keepOnlyLetter(open, invocation.letter);

  const bool pdf = invocation.reportForm == ReportForm::Pdf;
  Printer printer(pdf ? platform::ui::PrinterChoice::PdfFile : platform::ui::PrinterChoice::Default);
  const std::optional<PrintSettings> settings = settingsFor(invocation.templateName, open, console, printer);
  if (!settings) return kExitFailed;
  // The session has to hold the chosen options before the next steps, which read orientation and
  // column options back from it rather than from `settings`.
  open.adoptPrintOptions(settings->options);
  (void)printer.setOrientation(open.printSettings().portrait ? platform::ui::Orientation::Portrait
                                                            : platform::ui::Orientation::Landscape);
  ColumnsResult columns = confirmedColumns(open.printSettings().options, printer);
  if (columns.error != ColumnsError::None) {
    tell(console, messageOf(columns.error));
    return kExitFailed;
  }
  const std::unique_ptr<ReportPrintout> report = layOutCatalogReport(printer, open, columns.columns);

  if (!pdf) {
    platform::NoProgress progress;
    // Both text destinations share this producer; any result other than Written counts as failure.
    const auto produce = [&](platform::ByteSink& sink) {
      return report->writeText(sink, progress) == ReportTextResult::Written;
    };
    if (invocation.file == "-") return produce(console.out) ? kExitDone : kExitFailed;
    if (writeReportFile(invocation.file, produce) != ReportFileResult::Written) {
      tell(console, std::string(kReportFileFailedText) + " (" + invocation.file + ")");
      return kExitFailed;
    }
    return kExitDone;
  }
  std::string failure;
  // The stop flag is handed to the PDF run as its cancel check, and `failure` receives the text
  // shown when printing fails.
  switch (printer.printToPdf(*report, invocation.file, console.stopRequested, failure)) {
    case platform::ui::PrintOutcome::Printed:
      return kExitDone;
    case platform::ui::PrintOutcome::Cancelled:
      tell(console, "report stopped; no file was written");
      return kExitFailed;
    case platform::ui::PrintOutcome::Failed:
      tell(console, failure);
      return kExitFailed;
  }
  // Reached only if the outcome is none of the values handled above.
  return kExitFailed;
}

}  // namespace catalog
