// What windows tell the window system about maximising: a window of one fixed size says
// so and offers no maximise button; a sizable one offers it and maximises. (What a fixed
// window does when maximised all the same, a compositor's business, the Wayland acceptance
// run checks.)
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/PopupWindow.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

QWidget* shownWindowTitled(const char* title) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == QLatin1String(title)) return w;
  return nullptr;
}

TEST(WindowStateTest, AFixedSizeWindowOffersNoMaximiseButton) {
  testApplication();
  FrameWindow frame("Fixed");
  frame.create();
  frame.setClientSize({320, 240});
  frame.show();
  processEvents();
  QWidget* widget = shownWindowTitled("Fixed");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->windowHandle()->minimumSize(), widget->windowHandle()->maximumSize());
  EXPECT_FALSE(widget->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST(WindowStateTest, ASizableWindowOffersAndKeepsTheMaximisedState) {
  testApplication();
  FrameWindow owner("Owner");
  owner.create();
  PopupWindow popup(&owner, &owner, "Sizable", Brush::solid({255, 255, 255}));
  popup.create({0, 0, 300, 200});
  processEvents();
  QWidget* widget = shownWindowTitled("Sizable");
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  widget->showMaximized();
  for (int i = 0; i < 5; ++i) processEvents();
  EXPECT_TRUE(widget->isMaximized());
}

}  // namespace
}  // namespace platform::ui
