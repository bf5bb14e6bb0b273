// Messages between windows: send runs the handler at once, post runs it later from the
// event loop in posting order, and a window that dies takes its queued messages along.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ColorRequest.h"
#include "platform/ui/Message.h"
#include "platform/ui/Window.h"

namespace platform::ui {
namespace {

using platform::testing::processEvents;

// Writes what a window receives as text into a log that the test then compares. Messages from
// WM_USER upwards are logged and answered here; the rest go to Window, which turns a WM_COMMAND
// into a call of command() or controlNotified(). The log belongs to the fixture and is held by
// reference, so several recorders can share it and show their common order, and it must outlive
// them. Posted messages reach it only once processEvents() runs.
class Recorder : public Window {
 public:
  explicit Recorder(std::vector<std::string>& log, Window* parent = nullptr) : Window(parent), log_(log) {}

  Result message(Message message, WParam wParam, LParam lParam) override {
    if (message >= WM_USER) {
      log_.push_back("user+" + std::to_string(message - WM_USER) + ":" + std::to_string(wParam));
      // Twice wParam, so a sender can see that the handler's own result came back: 3 gives 6.
      return static_cast<Result>(wParam * 2);
    }
    return Window::message(message, wParam, lParam);
  }
  void command(int id) override { log_.push_back("command:" + std::to_string(id)); }
  void controlNotified(int id, int code) override { log_.push_back("notify:" + std::to_string(id) + "/" + std::to_string(code)); }

 private:
  std::vector<std::string>& log_;
};

class MessagingTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::testing::testApplication(); }
  std::vector<std::string> log;
};

TEST_F(MessagingTest, SendRunsAtOncePostRunsLaterInOrder) {
  Recorder window(log);
  window.post(WM_USER + 1, 1);
  window.post(WM_USER + 2, 2);
  EXPECT_EQ(window.send(WM_USER + 3, 3), 6);
  EXPECT_EQ(log, (std::vector<std::string>{"user+3:3"}));

  processEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"user+3:3", "user+1:1", "user+2:2"}));
}

TEST_F(MessagingTest, PostingOrderHoldsAcrossWindows) {
  Recorder a(log);
  Recorder b(log);
  a.post(WM_USER + 1, 1);
  // The posts alternate between the windows: a separate queue per window, emptied one after the
  // other, would log 1, 3, 2.
  b.post(WM_USER + 1, 2);
  a.post(WM_USER + 1, 3);
  processEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"user+1:1", "user+1:2", "user+1:3"}));
}

TEST_F(MessagingTest, MessagesQueuedForADeadWindowAreDropped) {
  auto doomed = std::make_unique<Recorder>(log);
  Recorder survivor(log);
  doomed->post(WM_USER + 1, 1);
  survivor.post(WM_USER + 1, 2);
  // The window dies after posting but before the loop runs; its message was first in line, so it
  // would show up as "user+1:1".
  doomed.reset();
  processEvents();
  EXPECT_EQ(log, (std::vector<std::string>{"user+1:2"}));
}

TEST_F(MessagingTest, CommandsAndNotificationsAreTold) {
  Recorder window(log);
  window.send(WM_COMMAND, 116, makeLParam(0, BN_CLICKED));
  window.send(WM_COMMAND, 124, makeLParam(0, ACCELERATOR_COMMAND));
  // The code travels in the high half of lParam. EN_CHANGE is 768 and goes to controlNotified(),
  // while the click and the accelerator above arrive as plain commands.
  window.send(WM_COMMAND, 206, makeLParam(0, EN_CHANGE));
  EXPECT_EQ(log, (std::vector<std::string>{"command:116", "command:124", "notify:206/768"}));
}

TEST_F(MessagingTest, WindowTextLivesInTheObjectUntilThereIsAWidget) {
  Recorder window(log);
  window.setCaption("TOMEVOX - DATA.dat");
  EXPECT_EQ(window.caption(), "TOMEVOX - DATA.dat");
}

TEST_F(MessagingTest, RegisteredMessagesAreStablePerName) {
  const Message shade = registerMessage("BWCC_CtlColor_Shade");
  EXPECT_GE(shade, 0xC000u);
  // Names are matched without regard to case, so this spelling must give the number already
  // assigned.
  EXPECT_EQ(registerMessage("bwcc_ctlcolor_shade"), shade);
  EXPECT_EQ(shadeColorMessage(), shade);
  EXPECT_NE(registerMessage("Another message"), shade);
}

TEST_F(MessagingTest, MousePointsKeepTheirSign) {
  const LParam point = makeLParam(-3, 40);
  // Needs sign extension: -3 read as an unsigned 16-bit half would be 65533.
  EXPECT_EQ(pointX(point), -3);
  EXPECT_EQ(pointY(point), 40);
}

}  // namespace
}  // namespace platform::ui
