// Popup windows whose buttons the program makes at run time: clicks and keys reach the
// window's command(), the user cannot drag it below its minimum, and its owner hears of
// its end while the window still exists.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/PopupWindow.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

class Popup : public PopupWindow {
 public:
  explicit Popup(Window& owner) : PopupWindow(&owner, &owner, "Popup", Brush::solid({192, 192, 192})) {}
  void setUp() override {
    createButton(11, "&Alpha", {10, 10, 70, 34});
    createButton(12, "&Beta", {80, 10, 140, 34});
    createButton(13, "&Gamma", {150, 10, 210, 34});
    button(13)->setFocus();
  }
  void command(int id) override { commands.push_back(id); }
  std::vector<int> commands;
};

class Owner : public FrameWindow {
 public:
  Owner() : FrameWindow("Owner") {}
  void parentNotifyEvent(const ParentNotifyEvent& event) override {
    notified = &event.child;
    stillExisted = notified->exists();
    FrameWindow::parentNotifyEvent(event);
  }
  Window* notified = nullptr;
  bool stillExisted = false;
};

class PopupWindowTest : public ::testing::Test {
 protected:
  PopupWindowTest() {
    testApplication();
    owner.create();
    owner.show();
    popup = std::make_unique<Popup>(owner);
    popup->create({0, 0, 300, 200});
    activate(*popup);
  }

  UiDriver ui;
  Owner owner;
  std::unique_ptr<Popup> popup;
};

TEST_F(PopupWindowTest, ButtonsMadeAtRunTimeAnswerClicksTabEnterAndTheirLetters) {
  click(*popup, 12);
  EXPECT_EQ(focusedId(), 12);
  pressKey(VK_TAB);
  EXPECT_EQ(focusedId(), 13);
  pressKey(VK_TAB);  // round to the first
  EXPECT_EQ(focusedId(), 11);
  popup->button(12)->hide();
  pressKey(VK_TAB);  // a hidden button is passed over
  EXPECT_EQ(focusedId(), 13);
  pressKey(VK_RETURN);
  pressKey('A', AltKey);
  pressKey('B');  // hidden: nothing
  pressKey('G');
  EXPECT_EQ(popup->commands, (std::vector<int>{12, 13, 11, 13}));
  popup->button(11)->setCaption("&Delta");
  pressKey('D');
  EXPECT_EQ(popup->commands.back(), 11);
}

TEST_F(PopupWindowTest, TheUserCannotMakeItSmallerThanItsMinimum) {
  popup->setMinimumTrackingSize({250, 150});
  popup->moveWindow({0, 0, 100, 100}, Repaint::No);
  processEvents();
  EXPECT_GE(popup->windowRect().width(), 250);
  EXPECT_GE(popup->windowRect().height(), 150);
}

TEST_F(PopupWindowTest, ItsOwnerHearsOfItsEndWhileItStillExists) {
  popup->send(WM_CLOSE);
  EXPECT_EQ(owner.notified, popup.get());
  EXPECT_TRUE(owner.stillExisted);
  EXPECT_FALSE(popup->exists());
}

}  // namespace
}  // namespace platform::ui
