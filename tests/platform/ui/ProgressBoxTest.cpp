// The progress box: it stays away from short work, shows itself for long work, and its
// Cancel (or closing it) stops the work.
#include "platform/ui/ProgressBox.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/ProgramEnd.h"

namespace platform::ui {
namespace {

QDialog* boxTitled(const QString& title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == title) return d;
  return nullptr;
}

TEST(ProgressBoxTest, ShortWorkShowsNothing) {
  platform::testing::testApplication();
  ProgressBox progress(nullptr, "Export", "Writing the records ...");
  EXPECT_TRUE(progress.advance(1, 2));
  EXPECT_FALSE(progress.shown());
  EXPECT_EQ(boxTitled("Export"), nullptr);
}

TEST(ProgressBoxTest, CancelAndClosingTheBoxStopTheWork) {
  platform::testing::testApplication();
  for (const bool viaButton : {true, false}) {
    SCOPED_TRACE(viaButton ? "Cancel" : "closed");
    ProgressBox progress(nullptr, "Import", "Reading the records ...", std::chrono::milliseconds(0));
    EXPECT_TRUE(progress.advance(1, 4));
    QDialog* box = boxTitled("Import");
    ASSERT_NE(box, nullptr);
    if (viaButton) box->findChild<QPushButton*>("cancel")->click();
    else box->close();
    EXPECT_FALSE(progress.advance(2, 4));
    EXPECT_FALSE(progress.advance(3, 4));
  }
}

// A signal that arrives while the box keeps the screen alive is the work's Cancel; the
// close runs from the event loop only once the work has returned and the box is gone.
TEST(ProgressBoxTest, APoliteEndCancelsTheWorkAndTheCloseWaitsForIt) {
  platform::testing::UiDriver ui;
  std::vector<std::string> log;
  platform::testing::testApplication().setPoliteEndHandler([&] { log.push_back("close"); });
  {
    ProgressBox progress(nullptr, "Import", "Reading the records ...", std::chrono::milliseconds(0));
    ASSERT_TRUE(progress.advance(1, 4));
    raise(SIGTERM);
    int steps = 0;
    while (progress.advance(2, 4) && ++steps < 1000) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    log.push_back("work returned");
    EXPECT_FALSE(progress.advance(3, 4));
  }
  platform::testing::processEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"work returned", "close"}));
  // Work started once the program is ending stops at its first step.
  ProgressBox late(nullptr, "Export", "Writing the records ...", std::chrono::milliseconds(0));
  EXPECT_FALSE(late.advance(1, 4));
  EXPECT_FALSE(late.shown());
  platform::testing::testApplication().setPoliteEndHandler(nullptr);
}

}  // namespace
}  // namespace platform::ui
