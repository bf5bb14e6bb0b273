// The printer every report goes to: the system's default printer (through CUPS), always
// driven at one fixed report resolution so that a template's font and column widths print
// the same on every printer. With no printer configured (and always under the test driver)
// the pages go to a PDF file the user chooses, and the user is told where it went.
// `print` runs the page loop of a Printout with an abort dialog and reports failures.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/Printout.h"

namespace platform::ui {

class Window;

// Device units per inch of every report, on paper and in the preview.
inline constexpr int kReportResolution = 300;

enum class Orientation { Portrait, Landscape };

enum class PrintOutcome {
  Printed,    // every page went to the printer or the PDF file
  Cancelled,  // the user declined the PDF file's name or stopped the job
  Failed,     // the job could not start or broke off; the user has been told
};

// Which printer a Printer drives: the system's default, or always a PDF file.
enum class PrinterChoice { Default, PdfFile };

class Printer {
 public:
  // The default printer as it is now (or a PDF file), in portrait.
  explicit Printer(PrinterChoice choice = PrinterChoice::Default);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // True when the pages go to a PDF file rather than to a printer.
  bool printsToFile() const;
  // The printer's name ("PDF file" when printsToFile()).
  std::string name() const;

  bool canChangeOrientation() const;
  // Switches the orientation; false when the printer refused it.
  bool setOrientation(Orientation orientation);
  Orientation orientation() const;

  // Horizontal and vertical device units per inch: kReportResolution.
  int resolution() const { return kReportResolution; }
  // Pixels per inch of the screen, as the font dialog measures heights.
  static int screenResolution();
  // The printable area of a page in device units, in the current orientation.
  Size pageSize() const;
  // What the pages are drawn on, in report units: the report resolution and the page.
  DeviceCaps deviceCaps() const;
  // A device context that measures text exactly as the pages will be laid out (with the
  // printer's capabilities); nothing it draws goes anywhere.
  std::unique_ptr<DeviceContext> measuringContext() const;

  // Prints every page of `printout`: setPrintParams on the measuring context, then page 1
  // and each next page while hasNextPage says so, with an abort dialog owned by `parent`.
  // Messages for a refused layout, a failed start or a broken job are shown here, and for
  // a PDF file where it was written. The name of a PDF file is first given to
  // `acceptFile`, which may refuse it (saying why itself): the job is then cancelled.
  using FileCheck = std::function<bool(const std::string& name)>;
  PrintOutcome print(Window* parent, Printout& printout, const FileCheck& acceptFile = {});

  // A PDF printer's pages into file `path`, without any window: written under a partial
  // name and renamed into place, so a failure or a stop leaves no file and an earlier one
  // as it was. `stop` is asked after each page. Unless Printed, `failure` says why.
  PrintOutcome printToPdf(Printout& printout, const std::string& path, const std::function<bool()>& stop,
                          std::string& failure);

 private:
  enum class PageRun { Done, Stopped, Broken, NotStarted };
  // Draws every page on the QPrinter; `stopAfter(page)` may end the job after a page.
  PageRun drawPages(Printout& printout, const std::function<bool(int page)>& stopAfter);

  struct State;
  std::unique_ptr<State> state_;
};

// The texts the print job shows (caption "ERROR" / "INFORMATION").
inline constexpr const char* kPrinterStartFailedText = "The printer could not start printing.";
inline constexpr const char* kPrinterFailedText = "Printing failed; the report was not printed completely.";

}  // namespace platform::ui
