/*
 * Sends a Printout to the default printer or, when there is none, to a PDF file. Both print() and
 * printToPdf() first let the printout set itself up on a measuring context and then hand it to
 * drawPages, the shared page loop, whose PageRun result they turn into an outcome. File output is
 * written under a partial name beside the target and takes the target's place only after a
 * complete run, so a stopped or failed job leaves an existing file as it was. Orientation has to
 * be settled before either call, because the page size handed to the printout follows from it.
 */
#include "platform/ui/Printer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QScreen>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/base/SafeSave.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/PainterDeviceContext.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

constexpr unsigned kErrorFlags = MB_OK | MB_ICONSTOP;

// The abort dialog: shown while pages are made, answered by the test driver under tests.
class AbortDialog {
 public:
  AbortDialog(Window* parent, const std::string& title, int pageCount) : pageCount_(pageCount) {
    // With an interceptor installed no box is made and dialog_ stays null, so aborted() must ask
    // the interceptor before it touches dialog_.
    if (modalInterceptor() != nullptr) return;
    QWidget* owner = parent != nullptr ? detail::implOf(*parent).topLevelWidget() : nullptr;
    // Minimum and maximum are both 0, which makes Qt show a busy bar; the progress is told by the
    // label alone.
    dialog_ = std::make_unique<QProgressDialog>(QStringLiteral("Printing %1").arg(detail::toQt(title)),
                                                QStringLiteral("Cancel"), 0, 0, owner);
    dialog_->setWindowTitle(QStringLiteral("PRINTING"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(0);
    dialog_->show();
  }
  // True when the user stopped the job after `pages` pages.
  bool aborted(int pages) {
    // The label names the page about to be made: after page 1 of 5 it reads "Printing page 2 of
    // 5". A count of 0 means unknown and leaves out the "of" part.
    std::string progress = "Printing page " + std::to_string(pages + 1);
    if (pageCount_ > 0) progress += " of " + std::to_string(pageCount_);
    if (ModalInterceptor* interceptor = modalInterceptor()) return interceptor->abortPrinting(pages, progress);
    dialog_->setLabelText(detail::toQt(progress));
    // The page loop does not return to the event loop by itself, so without this call the box
    // would not repaint and a click on Cancel would go unnoticed.
    QCoreApplication::processEvents();
    return dialog_->wasCanceled();
  }
  // Takes the box down, before any message about the job.
  void close() { dialog_.reset(); }

 private:
  std::unique_ptr<QProgressDialog> dialog_;
  int pageCount_;
};

// Why no PDF file can be made at `path`, or "" when one can: the folder and the system's
// reason, as every failed write says it.
std::string unwritableReason(const std::string& path) {
  // Tries it out by creating the file. O_EXCL makes the attempt fail when the name is already
  // taken, so the removal below can only hit the file just made.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    std::remove(path.c_str());
    return {};
  }
  // Read at once, since later calls may change errno.
  const std::string reason = std::strerror(errno);
  const QString folder = QFileInfo(QFile::decodeName(path.c_str())).absolutePath();
  return "The report could not be written to " + QFile::encodeName(folder).toStdString() + ": " + reason + ".";
}

// A name beside `path` that the PDF is written under until it is complete.
std::string partialNameFor(const std::string& path) {
  const QFileInfo info(QFile::decodeName(path.c_str()));
  // "/tmp/report.pdf" in process 4321 becomes "/tmp/.report.pdf.printing-4321". Staying in the
  // same folder keeps the later rename within one file system, and the process number keeps two
  // running programs apart.
  const QString partial = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                          QStringLiteral(".printing-%1").arg(::getpid());
  return QFile::encodeName(partial).toStdString();
}

}  // namespace

struct Printer::State {
  QPrinter printer{QPrinter::HighResolution};
  bool toFile = true;
};

Printer::Printer(PrinterChoice choice) : state_(std::make_unique<State>()) {
  // With an interceptor installed the default printer is not used, and the output goes to a file.
  const bool useDefault = choice == PrinterChoice::Default && modalInterceptor() == nullptr;
  const QPrinterInfo info = useDefault ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
  if (!info.isNull()) {
    state_->printer.setPrinterName(info.printerName());
    // A printer that Qt does not accept as valid falls back to the PDF file, just as if none were
    // set up.
    state_->toFile = !state_->printer.isValid();
  }
  if (state_->toFile) state_->printer.setOutputFormat(QPrinter::PdfFormat);
  // A request only: a device may settle on another resolution, which drawPages evens out with its
  // scale.
  state_->printer.setResolution(kReportResolution);
  state_->printer.setPageOrientation(QPageLayout::Portrait);
}

Printer::~Printer() = default;

bool Printer::printsToFile() const { return state_->toFile; }

std::string Printer::name() const {
  return state_->toFile ? std::string("PDF file") : detail::fromQt(state_->printer.printerName());
}

bool Printer::canChangeOrientation() const {
  if (state_->toFile) return true;
  const QPrinterInfo info = QPrinterInfo::printerInfo(state_->printer.printerName());
  return !info.isNull() && info.supportedPageSizes().size() > 0;
}

bool Printer::setOrientation(Orientation orientation) {
  // Where the orientation is fixed, asking for the one already in force still counts as success.
  if (!canChangeOrientation()) return orientation == this->orientation();
  return state_->printer.setPageOrientation(orientation == Orientation::Portrait ? QPageLayout::Portrait
                                                                                 : QPageLayout::Landscape);
}

Orientation Printer::orientation() const {
  return state_->printer.pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                             : Orientation::Portrait;
}

int Printer::screenResolution() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

Size Printer::pageSize() const {
  // This is the printable area inside the margins, not the whole sheet, in report units: a
  // printable width of 8 inches gives 8 * kReportResolution. It changes with the orientation.
  const QRect rect = state_->printer.pageLayout().paintRectPixels(kReportResolution);
  return {rect.width(), rect.height()};
}

DeviceCaps Printer::deviceCaps() const { return {kReportResolution, kReportResolution, pageSize()}; }

std::unique_ptr<DeviceContext> Printer::measuringContext() const {
  // One pixel is enough because no drawing is kept; the caps set below give the context the size
  // and resolution of the real page.
  auto dc = std::make_unique<ImageDeviceContext>(Size{1, 1});
  dc->setDeviceCaps(deviceCaps());
  return dc;
}

PrintOutcome Printer::print(Window* parent, Printout& printout, const FileCheck& acceptFile) {
  {
    const auto measuring = measuringContext();
    // Runs before the file dialog, so a printout that refuses does not first make the user choose
    // a name.
    if (!printout.setPrintParams(*measuring)) {
      messageBox(parent, printout.failureText(), "ERROR", kErrorFlags);
      return PrintOutcome::Failed;
    }
  }
  QPrinter& printer = state_->printer;
  std::string fileName;
  std::string partial;
  if (state_->toFile) {
    const auto chosen = saveFileDialog(parent, "Save the Report as PDF", "*.pdf");
    // An empty acceptFile accepts every file; a refusal by it ends the job as cancelled, without a
    // message here.
    if (!chosen || chosen->empty() || (acceptFile && !acceptFile(*chosen))) return PrintOutcome::Cancelled;
    fileName = *chosen;
    partial = partialNameFor(fileName);
    // Checked before any page is drawn, so a folder that cannot be written to is reported with its
    // reason at once.
    if (const std::string reason = unwritableReason(partial); !reason.empty()) {
      messageBox(parent, reason, "ERROR", kErrorFlags);
      return PrintOutcome::Failed;
    }
    printer.setOutputFileName(QFile::decodeName(partial.c_str()));
  }
  printer.setDocName(detail::toQt(printout.title()));
  // Puts the origin at the corner of the printable area, which matches the size pageSize()
  // reports.
  printer.setFullPage(false);

  // Does nothing for a job on paper, where partial stays empty.
  const auto discardPartial = [&] {
    if (!partial.empty()) std::remove(partial.c_str());
  };
  AbortDialog abortDialog(parent, printout.title(), printout.pageCount());
  PageRun run = PageRun::NotStarted;
  {
    // The page loop is a modal level: a polite end stops the job after the page being made,
    // and the program closes only once the job has let go of its printout.
    const ModalScope level([] {});
    // A requested end is looked at first and, when set, the abort dialog is not asked any more.
    run = drawPages(printout, [&](int page) { return level.endRequested() || abortDialog.aborted(page); });
  }
  abortDialog.close();
  if (run == PageRun::NotStarted) {
    discardPartial();
    messageBox(parent, kPrinterStartFailedText, "ERROR", kErrorFlags);
    return PrintOutcome::Failed;
  }
  const bool aborted = run == PageRun::Stopped;
  const bool broken = run == PageRun::Broken;
  if (aborted || broken) {
    discardPartial();
    if (broken) messageBox(parent, kPrinterFailedText, "ERROR", kErrorFlags);
    return aborted ? PrintOutcome::Cancelled : PrintOutcome::Failed;
  }
  if (state_->toFile) {
    // Finished like every file the program writes: a link stays, the mode is kept, and the
    // pages are on the device before they take the file's place.
    const auto copyPages = [&](ByteSink& sink) {
      // The finished PDF is read whole into memory and handed to the sink; if it cannot be read,
      // the copy reports failure.
      const auto pages = FileSystem::host().readAll(partial);
      return pages && sink.write(*pages);
    };
    const bool placed = replaceFile(fileName, Backup::None, copyPages) == SaveResult::Saved;
    // The pages have been copied, not moved, so the partial file has to go whether or not the copy
    // succeeded.
    discardPartial();
    if (!placed) {
      messageBox(parent, kPrinterFailedText, "ERROR", kErrorFlags);
      return PrintOutcome::Failed;
    }
    const std::string where = QFile::encodeName(QFileInfo(QFile::decodeName(fileName.c_str())).absoluteFilePath()).toStdString();
    messageBox(parent, "No printer is set up: the report was written to " + where + ".", "INFORMATION",
               MB_OK | MB_ICONINFORMATION);
  }
  return PrintOutcome::Printed;
}

Printer::PageRun Printer::drawPages(Printout& printout, const std::function<bool(int page)>& stopAfter) {
  QPrinter& printer = state_->printer;
  QPainter painter;
  if (!painter.begin(&printer)) return PageRun::NotStarted;
  // Pages are drawn in report units whatever the device's own resolution.
  const double scale = static_cast<double>(printer.resolution()) / kReportResolution;
  painter.scale(scale, scale);
  PainterDeviceContext dc(painter);
  dc.setDeviceCaps(deviceCaps());
  PageRun run = PageRun::Done;
  // Page 1 is drawn without asking, so there is always at least one page. stopAfter is asked only
  // when another page follows: a stop that comes during the last page no longer cancels the job.
  for (int page = 1;; ++page) {
    printout.printPage(page, dc);
    if (!printout.hasNextPage(page)) break;
    if (stopAfter(page)) {
      run = PageRun::Stopped;
      break;
    }
    if (!printer.newPage()) {
      run = PageRun::Broken;
      break;
    }
  }
  // Must come before painter.end(), which would otherwise finish the job in the normal way.
  if (run == PageRun::Stopped) printer.abort();
  // end() stands first in the condition so that it runs whatever the result was; its failure
  // changes only Done, and an earlier Stopped or Broken is kept.
  if (!painter.end() && run == PageRun::Done) run = PageRun::Broken;
  return run;
}

PrintOutcome Printer::printToPdf(Printout& printout, const std::string& path, const std::function<bool()>& stop,
                                 std::string& failure) {
  assert(state_->toFile && "a PDF file needs the PDF printer");
  {
    const auto measuring = measuringContext();
    if (!printout.setPrintParams(*measuring)) {
      failure = printout.failureText();
      return PrintOutcome::Failed;
    }
  }
  const std::string partial = partialNameFor(path);
  // Assigns failure in every case, so it is empty after a successful or a cancelled run, whatever
  // the caller passed in.
  if (failure = unwritableReason(partial); !failure.empty()) return PrintOutcome::Failed;
  QPrinter& printer = state_->printer;
  printer.setOutputFileName(QFile::decodeName(partial.c_str()));
  printer.setDocName(detail::toQt(printout.title()));
  printer.setFullPage(false);
  // Unlike acceptFile in print(), stop must hold a function, since it is called without a check
  // after each page that has a successor.
  const PageRun run = drawPages(printout, [&](int) { return stop(); });
  // The rename replaces an existing file in one step. If it fails, the run is still Done, so the
  // code below removes the partial file and reports kPrinterFailedText.
  if (run == PageRun::Done && std::rename(partial.c_str(), path.c_str()) == 0) return PrintOutcome::Printed;
  std::remove(partial.c_str());
  if (run == PageRun::Stopped) return PrintOutcome::Cancelled;
  failure = run == PageRun::NotStarted ? kPrinterStartFailedText : kPrinterFailedText;
  return PrintOutcome::Failed;
}

}  // namespace platform::ui
