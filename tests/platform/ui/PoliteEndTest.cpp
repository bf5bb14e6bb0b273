// The polite end: termination signals become one close path run from the event loop,
// after every modal level has been unwound, innermost first; from then on nothing modal
// is shown and further signals change nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "TempDir.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/Message.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/Printer.h"
#include "platform/ui/ProgramEnd.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

constexpr ControlTemplate kControls[] = {
    {IDOK, ControlKind::PushButton, "OK", 10, 10, 40, 14, style::TabStop | style::DefaultButton, 0},
};
constexpr DialogTemplate kOuter{"OUTER_DLG", "Outer", 0, 0, 100, 60, "MS Sans Serif", 8, kControls};
constexpr DialogTemplate kInner{"INNER_DLG", "Inner", 0, 0, 100, 60, "MS Sans Serif", 8, kControls};

// A dialog that files its work on a polite end, as the details window does.
class FilingDialog : public Dialog {
 public:
  FilingDialog(std::vector<std::string>& log) : Dialog(nullptr, kOuter), log_(log) {}
  void endForProgramEnd() override {
    log_.push_back("outer filed");
    endDialog(IDOK);
  }

 private:
  std::vector<std::string>& log_;
};

// A signal from outside a while later, as from the session.
std::jthread signalLater(int signal) {
  return std::jthread([signal] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    kill(getpid(), signal);
  });
}

class PoliteEndTest : public ::testing::Test {
 protected:
  PoliteEndTest() {
    testApplication().setPoliteEndHandler([this] { log.push_back("close"); });
  }
  ~PoliteEndTest() override { testApplication().setPoliteEndHandler(nullptr); }

  std::vector<std::string> log;
  UiDriver ui;
};

TEST_F(PoliteEndTest, EachSignalStartsOneCloseFromTheLoopAndLaterSignalsChangeNothing) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    UiDriver fresh;  // a driver starts as a fresh program
    log.clear();
    raise(signal);
    EXPECT_TRUE(log.empty());  // not inside the signal handler
    processEvents();
    EXPECT_EQ(log, std::vector<std::string>{"close"});
    EXPECT_TRUE(programEnding());
    raise(SIGTERM);
    raise(SIGINT);
    processEvents();
    EXPECT_EQ(log, std::vector<std::string>{"close"});
  }
}

// A box inside a dialog inside a dialog: the box is answered first, what its caller does
// next is answered at once without showing, and each dialog ends only after the level above
// it returned; the close path comes last, once.
TEST_F(PoliteEndTest, NestedLevelsUnwindInnermostFirstThenTheCloseRunsOnce) {
  int boxAnswer = 0;
  int laterBox = 0;
  int innerResult = 0;
  ui.expectDialog("OUTER_DLG").run([&](Dialog& outer) {
    Dialog inner(&outer, kInner);
    ui.expectDialog("INNER_DLG").run([&](Dialog& d) {
      ui.expectMessageBox("CONFIRM").endProgramWhileShown(3);
      boxAnswer = messageBox(&d, "Delete?", "CONFIRM", MB_YESNO);
      log.push_back("box answered");
      laterBox = messageBox(&d, "Saved?", "Question", MB_YESNOCANCEL);
      Dialog another(&d, kInner);
      EXPECT_EQ(another.execute(), IDCANCEL);
      EXPECT_TRUE(d.isModal());  // ended only once this handler has returned
    });
    innerResult = inner.execute();
    log.push_back("inner returned");
    EXPECT_TRUE(outer.isModal());
  });
  FilingDialog outer(log);
  EXPECT_EQ(outer.execute(), IDOK);
  log.push_back("outer returned");
  processEvents();

  EXPECT_EQ(boxAnswer, IDNO);
  EXPECT_EQ(laterBox, IDCANCEL);
  EXPECT_EQ(innerResult, IDCANCEL);
  EXPECT_EQ(log, (std::vector<std::string>{"box answered", "inner returned", "outer filed", "outer returned", "close"}));
  EXPECT_EQ(ui.dialogsShown(), (std::vector<std::string>{"OUTER_DLG", "INNER_DLG"}));
  ASSERT_EQ(ui.messageBoxesAtEnd().size(), 1U);
  EXPECT_EQ(ui.messageBoxesAtEnd()[0].text, "Saved?");
}

TEST_F(PoliteEndTest, TheFileDialogIsCancelled) {
  ui.expectFileDialogEndingProgram(2);
  EXPECT_EQ(openFileDialog(nullptr, "*.dat"), std::nullopt);
  processEvents();
  EXPECT_EQ(log, std::vector<std::string>{"close"});
  EXPECT_EQ(openFileDialog(nullptr, "*.dat"), std::nullopt);  // not shown any more
}

// Without the driver: the real box and file dialog on the screen are ended too.
TEST_F(PoliteEndTest, RealBoxesAndFileDialogsAreEnded) {
  ModalInterceptor* driver = setModalInterceptor(nullptr);
  const std::jthread session = signalLater(SIGTERM);
  EXPECT_EQ(messageBox(nullptr, "Quit anyway?", "ERROR", MB_YESNO | MB_ICONINFORMATION), IDNO);
  EXPECT_EQ(messageBox(nullptr, "Error Saving data to a file", "ERROR", MB_OK), IDOK);  // not shown
  setModalInterceptor(driver);
  processEvents();
  EXPECT_EQ(log, std::vector<std::string>{"close"});
  ASSERT_EQ(ui.messageBoxesAtEnd().size(), 0U);  // the driver was not asked
}

TEST_F(PoliteEndTest, RealFileDialogIsCancelled) {
  ModalInterceptor* driver = setModalInterceptor(nullptr);
  const std::jthread session = signalLater(SIGHUP);
  EXPECT_EQ(openFileDialog(nullptr, "*.dat"), std::nullopt);
  setModalInterceptor(driver);
  processEvents();
  EXPECT_EQ(log, std::vector<std::string>{"close"});
}

TEST_F(PoliteEndTest, RealFontDialogIsCancelled) {
  ModalInterceptor* driver = setModalInterceptor(nullptr);
  const std::jthread session = signalLater(SIGINT);
  EXPECT_EQ(chooseFontDialog(nullptr, makeLogFont("Times New Roman", -20)), std::nullopt);
  setModalInterceptor(driver);
  processEvents();
  EXPECT_EQ(log, std::vector<std::string>{"close"});
}

// Pages that end the program while the second one is made.
class EndingPrintout final : public Printout {
 public:
  EndingPrintout() : Printout("Ending") {}
  bool setPrintParams(DeviceContext&) override { return true; }
  bool hasNextPage(int page) override { return page < 5; }
  void printPage(int page, DeviceContext&) override {
    pages.push_back(page);
    if (page == 2) endProgramPolitely();
  }
  std::string failureText() const override { return {}; }
  std::vector<int> pages;
};

// A print job is a modal level: it stops after the page being made, and the close waits
// until the job has let go of its printout.
TEST_F(PoliteEndTest, APrintJobStopsAndTheCloseWaitsForIt) {
  testsupport::TempDir dir(testsupport::TempDir::Enter::Yes);
  ui.expectFileDialog("report.pdf");
  Printer printer;
  EndingPrintout printout;
  EXPECT_EQ(printer.print(nullptr, printout), PrintOutcome::Cancelled);
  EXPECT_EQ(printout.pages, (std::vector<int>{1, 2}));
  EXPECT_TRUE(log.empty()) << "the close ran while the job was printing";
  processEvents();
  EXPECT_EQ(log, std::vector<std::string>{"close"});
  EXPECT_TRUE(dir.entries().empty()) << "a stopped job leaves no file";
}

TEST_F(PoliteEndTest, WithoutACallbackTheMainWindowClosesAsFromItsSystemMenu) {
  Application& app = testApplication();
  app.setPoliteEndHandler(nullptr);
  class Frame : public FrameWindow {
   public:
    Frame() : FrameWindow("TOMEVOX") {}
    Result message(Message message, WParam wParam, LParam lParam) override {
      if (message == WM_SYSCOMMAND) commands.push_back(wParam);
      return FrameWindow::message(message, wParam, lParam);
    }
    std::vector<WParam> commands;
  } frame;
  frame.create();
  app.setMainWindow(&frame);
  raise(SIGTERM);
  processEvents();
  EXPECT_EQ(frame.commands, (std::vector<WParam>{SC_CLOSE}));
  EXPECT_FALSE(frame.exists());
  app.setMainWindow(nullptr);
}

TEST_F(PoliteEndTest, ModelessWindowsCloseBeforeTheMainWindowLatestFirst) {
  auto first = std::make_unique<ClosesBeforeMainWindow>([&] { log.push_back("first"); });
  ClosesBeforeMainWindow* second = nullptr;
  second = new ClosesBeforeMainWindow([&] {
    log.push_back("second");
    delete second;  // a window may go while it closes
  });
  closeWindowsBeforeMainWindow();
  closeWindowsBeforeMainWindow();
  EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

}  // namespace
}  // namespace platform::ui
