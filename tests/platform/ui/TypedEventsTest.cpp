// Raw messages reach a window's typed handlers with their parameters unpacked, and a
// handler that calls its base gets the default processing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/UiDriver.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"
#include "platform/ui/PointerMessages.h"
#include "platform/ui/Window.h"

namespace platform::ui {
namespace {

// The switch has no default, so a compiler can warn when a button is added; a value outside the
// enumeration falls through to "?", which matches no expected text.
std::string nameOf(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return "left";
    case MouseButton::Right: return "right";
    case MouseButton::None: return "none";
  }
  return "?";
}

// Packs button, position and key flags into one line, so a single comparison checks them together:
// left at -3,40 with flags 5 becomes "down left -3,40 keys 5".
std::string mouseText(const char* what, const MouseEvent& e) {
  return std::string(what) + " " + nameOf(e.button) + " " + std::to_string(e.point.x) + "," +
         std::to_string(e.point.y) + " keys " + std::to_string(e.keys);
}

// Turns each event it handles into a line of `log`, in order of arrival. Most handlers do not call
// their base, so default processing adds nothing to the log; systemCommandEvent() and the last
// branch of userMessage() do pass the event on.
class Recorder : public Window {
 public:
  Recorder() : Window(nullptr) {}

  void mouseDownEvent(const MouseEvent& e) override { log.push_back(mouseText("down", e)); }
  void mouseUpEvent(const MouseEvent& e) override { log.push_back(mouseText("up", e)); }
  void doubleClickEvent(const MouseEvent& e) override { log.push_back(mouseText("double", e)); }
  void mouseMoveEvent(const MouseEvent& e) override { log.push_back(mouseText("move", e)); }
  void keyDownEvent(const KeyEvent& e) override {
    log.push_back("key " + std::to_string(e.key) + (e.alt ? " alt" : ""));
  }
  void charEvent(const CharEvent& e) override { log.push_back("char " + std::string(1, static_cast<char>(e.byte))); }
  void sizeEvent(const SizeEvent& e) override {
    log.push_back("size " + std::to_string(e.size.width) + "x" + std::to_string(e.size.height));
  }
  void moveEvent(const MoveEvent& e) override {
    log.push_back("moved " + std::to_string(e.position.x) + "," + std::to_string(e.position.y));
  }
  void activateEvent(const ActivateEvent& e) override { log.push_back(e.active ? "active" : "inactive"); }
  void programActivateEvent(const ActivateEvent& e) override { log.push_back(e.active ? "program active" : "program inactive"); }
  void timerEvent(const TimerEvent& e) override { log.push_back("timer " + std::to_string(e.timerId)); }
  void systemCommandEvent(const SystemCommandEvent& e) override {
    // Logged before the base is called, because the base sends the close from inside that call and
    // its line must come second.
    log.push_back("system " + std::to_string(e.command));
    Window::systemCommandEvent(e);  // SC_CLOSE becomes WM_CLOSE
  }
  void closeEvent(const CloseEvent&) override { log.push_back("close"); }
  Result userMessage(const UserMessage& m) override {
    // Answers with the address of a member, not of a local, so the pointer stays valid for as long
    // as the window lives. Nothing is logged for this question.
    if (m.number() == WM_USER + 20) return pointerResult(kept);
    if (m.number() == WM_USER + 21) {
      log.push_back("object " + m.object<const std::string>());
      return 0;
    }
    // The number is logged as its distance from WM_USER: WM_USER + 9 with value 5 gives "user+9
    // 5".
    log.push_back("user+" + std::to_string(m.number() - WM_USER) + " " + std::to_string(m.value()));
    return Window::userMessage(m);
  }

  std::vector<std::string> log;
  std::string kept = "kept text";
};

class TypedEventsTest : public ::testing::Test {
 protected:
  // The application must exist before a window is constructed, and the test bodies construct
  // theirs after this has run.
  void SetUp() override { platform::testing::testApplication(); }
};

TEST_F(TypedEventsTest, RawMessagesArriveUnpacked) {
  struct Case {
    Message message;
    WParam wParam;
    LParam lParam;
    const char* want;
  };
  // Negative coordinates check sign extension: -3 is packed into 16 bits as 0xFFFD and must come
  // back as -3, not 65533. The button comes from the message, as the releases carry no flags yet
  // still name it. The flags pass through as they are, so MK_LBUTTON | MK_SHIFT is 1 + 4 = 5.
  const Case cases[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, makeLParam(-3, 40), "down left -3,40 keys 5"},
      {WM_RBUTTONDOWN, MK_RBUTTON, makeLParam(7, 8), "down right 7,8 keys 2"},
      {WM_LBUTTONUP, 0, makeLParam(1, 2), "up left 1,2 keys 0"},
      {WM_RBUTTONUP, 0, makeLParam(1, 2), "up right 1,2 keys 0"},
      {WM_LBUTTONDBLCLK, MK_LBUTTON, makeLParam(5, 6), "double left 5,6 keys 1"},
      {WM_RBUTTONDBLCLK, MK_RBUTTON, makeLParam(5, 6), "double right 5,6 keys 2"},
      {WM_MOUSEMOVE, MK_CONTROL, makeLParam(300, -1), "move none 300,-1 keys 8"},
      {WM_KEYDOWN, VK_F1, 0, "key 112"},
      {WM_SYSKEYDOWN, VK_SPACE, 0, "key 32 alt"},
      {WM_CHAR, 'x', 0, "char x"},
      {WM_SIZE, 0, makeLParam(640, 480), "size 640x480"},
      {WM_MOVE, 0, makeLParam(-20, 30), "moved -20,30"},
      {WM_ACTIVATE, WA_INACTIVE, 0, "inactive"},
      {WM_ACTIVATE, WA_CLICKACTIVE, 0, "active"},
      {WM_ACTIVATEAPP, 1, 0, "program active"},
      {WM_TIMER, 7, 0, "timer 7"},
      {WM_USER + 9, 5, 0, "user+9 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    // A fresh window for each case starts with an empty log, so the exact comparison also catches
    // a message that sets off a second event.
    Recorder window;
    window.send(c.message, c.wParam, c.lParam);
    EXPECT_EQ(window.log, (std::vector<std::string>{c.want}));
  }
}

TEST_F(TypedEventsTest, ABaseHandlerRunsTheDefaultProcessing) {
  Recorder window;
  window.send(WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_EQ(window.log, (std::vector<std::string>{"system " + std::to_string(SC_CLOSE), "close"}));
}

TEST_F(TypedEventsTest, OwnMessagesCarryObjectsBothWays) {
  Recorder window;
  std::string text = "Dune";
  // The text travels as a pointer, not a copy. A local is good enough because the handler has
  // finished by the time the call returns.
  sendPointer(window, WM_USER + 21, text);
  EXPECT_EQ(window.log, (std::vector<std::string>{"object Dune"}));
  const std::string* answer = askPointer<const std::string>(window, WM_USER + 20);
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(*answer, "kept text");
}

TEST_F(TypedEventsTest, AWindowThatKeepsItsTextAnswersEveryTextQuestion) {
  class Keeper : public Window {
   public:
    Keeper() : Window(nullptr) {}
    // The added brackets prove that the answers come from this window's own text and not from a
    // copy of the caption kept elsewhere.
    void setTextEvent(const SetTextEvent& e) override { text = "<" + std::string(e.text) + ">"; }
    void textQuery(TextQuery& query) override { query.answer(text); }
    std::string text;
  } window;
  window.setCaption("Alphabet");
  EXPECT_EQ(window.caption(), "<Alphabet>");
  // "<Alphabet>" is eight letters and two brackets; the terminating zero is not counted.
  EXPECT_EQ(window.send(WM_GETTEXTLENGTH), 10);
  // Filled with a visible letter, so a missing terminator would show in the string comparison.
  char small[4] = {'x', 'x', 'x', 'x'};
  // The size passed includes the terminator: of 4 bytes, 3 take "<Al" and the last the zero, and
  // the 3 characters copied are returned.
  EXPECT_EQ(window.send(WM_GETTEXT, sizeof small, reinterpret_cast<LParam>(small)), 3);
  EXPECT_STREQ(small, "<Al");
}

TEST_F(TypedEventsTest, AnEventForwardsTheMessageItCameAs) {
  class Forwarder : public Window {
   public:
    explicit Forwarder(Window& to) : Window(nullptr), to_(to) {}
    void activateEvent(const ActivateEvent& e) override { e.forwardTo(to_); }

   private:
    Window& to_;
  };
  // Declared before the forwarder, which holds a reference to it, so it is destroyed after it.
  Recorder target;
  Forwarder window(target);
  window.send(WM_ACTIVATE, WA_ACTIVE);
  EXPECT_EQ(target.log, (std::vector<std::string>{"active"}));
}

}  // namespace
}  // namespace platform::ui
