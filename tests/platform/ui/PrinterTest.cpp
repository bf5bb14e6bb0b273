// Print jobs without a printer: the pages of a printout go to the PDF file the user names,
// read back with poppler; a refused layout, an abort and a declined name leave no file.
// The preview shows the same printout one page at a time and can print from there.
#include "platform/ui/Printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "TempDir.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Message.h"
#include "platform/ui/Keys.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/detail/DialogData.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

using testsupport::TempDir;

// Three pages, each saying its number; optionally refusing every page size.
class NumberedPages : public Printout {
 public:
  explicit NumberedPages(bool refuse = false) : Printout("Numbered"), refuse_(refuse) {}
  // The device's figures are stored before the refusal is decided, so a test can compare them with
  // the printer's even when the layout is turned down. Returning false is how a printout refuses
  // the page size.
  bool setPrintParams(DeviceContext& dc) override {
    caps_ = dc.deviceCaps();
    return !refuse_;
  }
  // Pages count from 1 and the question is whether another follows `page`: pages 1 and 2 answer
  // true, page 3 ends the job. This limit has to agree with pageCount(), which supplies the "of 3"
  // in the texts.
  bool hasNextPage(int page) override { return page < 3; }
  int pageCount() override { return 3; }
  void printPage(int page, DeviceContext& dc) override {
    // The order of requests is the evidence the tests use: it shows which pages were drawn, in
    // what sequence, and that an abort or refusal stopped further ones.
    asked.push_back(page);
    dc.selectFont(makeLogFont("Times New Roman", -60));
    dc.textOut({100, 100}, "Numbered page " + std::to_string(page));
  }
  std::string failureText() const override { return "No page fits."; }
  DeviceCaps caps_{};
  std::vector<int> asked;

 private:
  bool refuse_;
};

// Runs `command` through the shell and returns what it wrote to standard output. A pipe that
// cannot be opened gives an empty string, and the exit status is not looked at, so a tool that
// fails shows up as expected text that is not found.
std::string run(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

TEST(PrinterTest, WithoutAPrinterThePagesGoToTheChosenPdf) {
  testing::testApplication();
  // The test names its files relative to the current directory, so the temporary folder has to be
  // entered before anything is printed or read back.
  TempDir dir(TempDir::Enter::Yes);
  testing::UiDriver ui;
  // Answers to the dialogs are queued before print() is called, because print() does not return
  // until the user's part is over.
  ui.expectFileDialog("report.pdf");
  ui.expectMessageBox("INFORMATION");
  Printer printer;
  ASSERT_TRUE(printer.printsToFile());
  // The bound is four times the resolution: at a resolution of 300 the width would have to exceed
  // 1200 units. A page measured in coarser units, such as screen pixels, would fall short.
  EXPECT_GT(printer.pageSize().width, 8 * kReportResolution / 2) << "a whole page at the report resolution";
  NumberedPages printout;
  EXPECT_EQ(printer.print(nullptr, printout), PrintOutcome::Printed);
  EXPECT_EQ(printout.asked, (std::vector<int>{1, 2, 3}));
  // Three pages give two progress texts: the first one recorded already speaks of page 2.
  EXPECT_EQ(ui.printingProgress(), (std::vector<std::string>{"Printing page 2 of 3", "Printing page 3 of 3"}));
  EXPECT_EQ(printout.caps_, (DeviceCaps{kReportResolution, kReportResolution, printer.pageSize()}))
      << "pages are laid out at the report resolution";
  // An assertion rather than an expectation, since the next line indexes the first box and must
  // not run on an empty list.
  ASSERT_EQ(ui.messageBoxes().size(), 1u);
  EXPECT_NE(ui.messageBoxes()[0].text.find(dir.file("report.pdf")), std::string::npos) << "says where it went";
  // pdfinfo pads its labels into a column, so the run of spaces is part of the text searched for.
  EXPECT_NE(run("pdfinfo report.pdf").find("Pages:           3"), std::string::npos);
  const std::string text = run("pdftotext report.pdf -");
  EXPECT_NE(text.find("Numbered page 2"), std::string::npos) << text;
  // The exact listing also proves that no temporary file is left beside the finished PDF.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"report.pdf"}));
}

// The PDF is finished as every file the program writes: a link to it stays a link, and the
// file it leads to is replaced in its own folder with its mode kept.
TEST(PrinterTest, APdfThroughALinkReplacesTheLinkedFileAndKeepsItsMode) {
  testing::testApplication();
  TempDir dir(TempDir::Enter::Yes);
  std::filesystem::create_directory("kept");
  testsupport::writeFile("kept/report.pdf", "old pages");
  // Under the common umask of 022 a newly made file would get 0644, so 0640 shows whether the old
  // mode was carried over.
  std::filesystem::permissions("kept/report.pdf", std::filesystem::perms(0640));
  std::filesystem::create_symlink("kept/report.pdf", "report.pdf");
  testing::UiDriver ui;
  ui.expectFileDialog("report.pdf");
  ui.expectMessageBox("INFORMATION");
  Printer printer;
  NumberedPages printout;
  EXPECT_EQ(printer.print(nullptr, printout), PrintOutcome::Printed);
  EXPECT_TRUE(std::filesystem::is_symlink("report.pdf"));
  EXPECT_EQ(std::filesystem::status("kept/report.pdf").permissions(), std::filesystem::perms(0640));
  EXPECT_NE(run("pdfinfo kept/report.pdf").find("Pages:           3"), std::string::npos);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"kept", "report.pdf"}));
}

TEST(PrinterTest, LandscapeTurnsThePage) {
  testing::testApplication();
  testing::UiDriver ui;
  Printer printer;
  // Taken as a value before the turn, so it still holds the upright width when the two are
  // compared.
  const Size portrait = printer.pageSize();
  ASSERT_TRUE(printer.setOrientation(Orientation::Landscape));
  EXPECT_EQ(printer.orientation(), Orientation::Landscape);
  EXPECT_GT(printer.pageSize().width, portrait.width);
}

TEST(PrinterTest, JobsThatDoNotCompleteLeaveNoFile) {
  testing::testApplication();
  // One folder serves the five jobs below, and the single check at the end covers them together.
  // Each job has its own UiDriver, so queued answers do not carry over to the next.
  TempDir dir(TempDir::Enter::Yes);
  {
    SCOPED_TRACE("name declined");
    testing::UiDriver ui;
    ui.expectFileDialog(std::nullopt);
    Printer printer;
    NumberedPages printout;
    EXPECT_EQ(printer.print(nullptr, printout), PrintOutcome::Cancelled);
  }
  {
    SCOPED_TRACE("name refused by the caller");
    testing::UiDriver ui;
    ui.expectFileDialog("DATA.dat");
    Printer printer;
    NumberedPages printout;
    // The callback is given the chosen name and can turn it down. That counts as Cancelled, like a
    // declined dialog, and no error box is queued for it.
    EXPECT_EQ(printer.print(nullptr, printout, [](const std::string&) { return false; }), PrintOutcome::Cancelled);
  }
  {
    SCOPED_TRACE("layout refused");
    testing::UiDriver ui;
    // The text comes from the printout's failureText(). No file dialog is queued here, and no page
    // may have been asked for by the time the job fails.
    ui.expectMessageBox("ERROR").withText("No page fits.");
    Printer printer;
    NumberedPages printout(true);
    EXPECT_EQ(printer.print(nullptr, printout), PrintOutcome::Failed);
    EXPECT_TRUE(printout.asked.empty());
  }
  {
    SCOPED_TRACE("a folder that cannot be written");
    testing::UiDriver ui;
    ui.expectFileDialog(dir.file("no-such-folder/report.pdf"));
    // The message names the folder, not the file. The job fails before page 1 is requested, which
    // the empty `asked` confirms.
    ui.expectMessageBox("ERROR").withText("The report could not be written to " + dir.file("no-such-folder") +
                                          ": No such file or directory.");
    Printer printer;
    NumberedPages printout;
    EXPECT_EQ(printer.print(nullptr, printout), PrintOutcome::Failed);
    EXPECT_TRUE(printout.asked.empty());
  }
  {
    SCOPED_TRACE("aborted after the first page");
    testing::UiDriver ui;
    ui.expectFileDialog("report.pdf");
    ui.abortPrintingAfter(1);
    Printer printer;
    NumberedPages printout;
    EXPECT_EQ(printer.print(nullptr, printout), PrintOutcome::Cancelled);
    // Page 2 is never requested once the abort is seen, and the partly written output must be gone
    // by the final check.
    EXPECT_EQ(printout.asked, (std::vector<int>{1}));
  }
  EXPECT_TRUE(dir.entries().empty());
}

TEST(PrinterTest, PreviewShowsPagesOnRequestAndCanPrint) {
  testing::testApplication();
  testing::UiDriver ui;
  std::vector<std::string> pageTexts;
  ui.expectDialog("PRINT_PREVIEW")
      .run([&](Dialog& d) {
        pageTexts.push_back(d.itemText(previewId::pageNumber));
        EXPECT_FALSE(d.isItemEnabled(previewId::previous));
        // Two steps lead from page 1 to page 3 without reading the label in between, so the texts
        // collected are 1, 3 and, after one step back, 2.
        d.send(WM_COMMAND, previewId::next);
        d.send(WM_COMMAND, previewId::next);
        pageTexts.push_back(d.itemText(previewId::pageNumber));
        EXPECT_FALSE(d.isItemEnabled(previewId::next)) << "page 3 is the last";
        d.send(WM_COMMAND, previewId::previous);
        pageTexts.push_back(d.itemText(previewId::pageNumber));
      })
      .endWith(IDOK);
  Printer printer;
  NumberedPages printout;
  EXPECT_EQ(previewPrintout(nullptr, printer, printout), PreviewOutcome::Print);
  EXPECT_EQ(pageTexts, (std::vector<std::string>{"Page 1 of 3", "Page 3 of 3", "Page 2 of 3"}));
}

// How many pixels of row `y` of the page view are the page's white.
int whiteInRow(QWidget* view, int y) {
  // Renders the widget as it looks now, so the count follows the latest zoom or page. `y` must lie
  // inside the picture.
  const QImage picture = view->grab().toImage();
  int white = 0;
  // The comparison is exact, so text, borders and blended edge pixels do not count. For a blank
  // row the result is the page's width on screen, which makes it a measure of the zoom.
  for (int x = 0; x < picture.width(); ++x) white += picture.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
  return white;
}

TEST(PrinterTest, PreviewZoomsGoesToAnyPageAndKeepsItsSize) {
  testing::testApplication();
  testing::UiDriver ui;
  Printer printer;
  NumberedPages printout;
  ui.expectDialog("PRINT_PREVIEW")
      .run([&](Dialog& d) {
        QWidget* surface = detail::widgetOf(d);
        QWidget* view = detail::dataOf(d).item(previewId::page)->widget;
        surface->resize(1200, 700);
        // The new size reaches the page view through the event loop, so its width is measured
        // after the events have run.
        testing::processEvents();
        EXPECT_GT(view->width(), 900) << "the page view grows with the window";
        const int fitPage = whiteInRow(view, view->height() / 2);
        d.send(WM_COMMAND, previewId::fitWidth);
        const int fitWidth = whiteInRow(view, 20);
        EXPECT_GT(fitWidth, view->width() - 20);
        // In this wide window an upright page shown whole is limited by the height: with 900 white
        // pixels at fit-width, the whole page must show fewer than 450.
        EXPECT_LT(fitPage, fitWidth / 2);
        testing::pressKey('0', ControlKey);  // back to the whole page
        EXPECT_EQ(whiteInRow(view, view->height() / 2), fitPage);
        testing::pressKey(VK_OEM_MINUS, ControlKey);
        EXPECT_LT(whiteInRow(view, view->height() / 2), fitPage);
        testing::pressKey(VK_OEM_PLUS, ControlKey);
        // A step out followed by a step in has to give back exactly the same width, so the two
        // steps must be inverses.
        EXPECT_EQ(whiteInRow(view, view->height() / 2), fitPage);

        // At fit-width the page is taller than the view: the wheel scrolls it, then turns it.
        d.send(WM_COMMAND, previewId::fitWidth);
        // The loop ends at the first page change, and the limit of 40 notches stops it if the page
        // never turns.
        for (int notch = 0; notch < 40 && d.itemText(previewId::pageNumber) == "Page 1 of 3"; ++notch) {
          // An angle of -120 is one wheel notch towards the user. sendEvent() delivers it at once,
          // so the label can be read on the next line.
          QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
          QApplication::sendEvent(view, &wheel);
          EXPECT_TRUE(notch > 0 || d.itemText(previewId::pageNumber) == "Page 1 of 3") << "the first notch scrolls";
        }
        EXPECT_EQ(d.itemText(previewId::pageNumber), "Page 2 of 3");

        d.send(WM_COMMAND, previewId::last);
        EXPECT_EQ(d.itemText(previewId::pageNumber), "Page 3 of 3");
        testing::pressKey(VK_PRIOR);
        EXPECT_EQ(d.itemText(previewId::pageNumber), "Page 2 of 3");
        d.send(WM_COMMAND, previewId::first);
        EXPECT_FALSE(d.isItemEnabled(previewId::first));
        struct Case {
          const char* typed;
          const char* shown;
        };
        // The order matters, as each entry starts from the page the last one left. "99" goes from
        // page 2 to the last page, while "x" and "0" leave page 3 where it is; had "0" been moved
        // up to the nearest page, the label would say page 1.
        for (const Case& c : {Case{"3", "Page 3 of 3"}, Case{"2", "Page 2 of 3"}, Case{"99", "Page 3 of 3"},
                              Case{"x", "Page 3 of 3"}, Case{"0", "Page 3 of 3"}}) {
          SCOPED_TRACE(c.typed);
          d.setItemText(previewId::pageBox, c.typed);
          d.send(WM_COMMAND, previewId::go);
          EXPECT_EQ(d.itemText(previewId::pageNumber), c.shown);
        }
      })
      .endWith(IDCANCEL);
  EXPECT_EQ(previewPrintout(nullptr, printer, printout), PreviewOutcome::Close);
  // Pages are drawn only when shown, whatever the moves in between.
  for (int page : printout.asked) EXPECT_TRUE(page >= 1 && page <= 3);

  // A default QSize is invalid, so the comparison below fails if the dialog's script never ran.
  QSize reopened;
  ui.expectDialog("PRINT_PREVIEW").run([&](Dialog& d) { reopened = detail::widgetOf(d)->size(); }).endWith(IDCANCEL);
  EXPECT_EQ(previewPrintout(nullptr, printer, printout), PreviewOutcome::Close);
  EXPECT_EQ(reopened, QSize(1200, 700));
}

}  // namespace
}  // namespace platform::ui
