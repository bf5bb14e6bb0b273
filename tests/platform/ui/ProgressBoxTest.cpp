// The progress box: it stays away from short work, shows itself for long work, and its
// Cancel (or closing it) stops the work.
#include "platform/ui/ProgressBox.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/testing/UiDriver.h"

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

}  // namespace
}  // namespace platform::ui
