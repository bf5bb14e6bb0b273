/*
 * Drives two letter buttons inside a dialog with simulated input and recorded drawing, to check
 * their spoken name, click rule, repainting, focus mark and font. The fixture builds the buttons
 * on the dialog's two controls, then creates, shows and activates the dialog before each test.
 * Commands and repaints are read after processEvents has run, while paint is called directly with
 * a recording context when the draw calls themselves matter.
 */
#include "catalog/controls/LetterButton.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/testing/Input.h"
#include "platform/testing/RecordingDeviceContext.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Dialog.h"

using namespace platform::ui;
using namespace platform::testing;
using catalog::ColorPair;
using catalog::LetterButton;

namespace {

constexpr ControlTemplate kControls[] = {
    {170, ControlKind::PushButton, "A", 10, 10, 11, 9, style::TabStop},      // as low as in the contents window
    {171, ControlKind::PushButton, "B", 10, 30, 40, 30, style::TabStop},     // roomy
};
constexpr DialogTemplate kTemplate{"LETTERS", "Letters", 0, 0, 100, 80, "MS Sans Serif", 8, kControls};

class Letters : public Dialog {
 public:
  Letters() : Dialog(nullptr, kTemplate) {}
  // Keeps the ids in order of arrival, so a test sees both which command came and how many.
  void command(int id) override { commands.push_back(id); }
  std::vector<int> commands;
};

// Counts how often the button paints itself.
class CountingButton : public LetterButton {
 public:
  using LetterButton::LetterButton;
  int paints = 0;

 protected:
  // A paint is counted by its caption drawing, so the tests compare the count with 0 and not with
  // an exact number.
  void drawCaption(DeviceContext& dc, Point at, const Rect& clip, std::string_view text) override {
    ++paints;
    LetterButton::drawCaption(dc, at, clip, text);
  }
};

class LetterButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    dialog.create();
    dialog.show();
    activate(dialog);
    // Lets the events of creating and showing run out before the test body starts.
    processEvents();
  }
  // Pending events are handled before the counter is cleared; otherwise an older repaint would be
  // counted as the effect of the change.
  int paintsAfter(const std::function<void()>& change) {
    processEvents();
    roomy.paints = 0;
    change();
    processEvents();
    return roomy.paints;
  }
  static bool has(const std::vector<std::string>& calls, std::string_view prefix) {
    // rfind with position 0 can match at the start alone, which makes this a starts-with test.
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
  // The dialog and the colours stand before the buttons because both are used to construct them.
  Letters dialog;
  const ColorPair colours{{0, 0, 0}, {0, 128, 128}};
  CountingButton low{dialog, 170, colours};
  CountingButton roomy{dialog, 171, colours};
};

}  // namespace

TEST_F(LetterButtonTest, AScreenReaderHearsItsLetter) {
  EXPECT_EQ(accessibleName(dialog, 170), "Letter A");
  EXPECT_EQ(accessibleName(dialog, 171), "Letter B");
}

TEST_F(LetterButtonTest, ACommandComesOnlyFromAReleaseOverTheButton) {
  const Rect r = roomy.clientRect();
  const Point inside{r.width() / 2, r.height() / 2};
  pressLeft(roomy, inside);
  // The pointer leaves by 20 pixels on the right with the button still held, so the release must
  // end the press without a command.
  moveMouse(roomy, {r.width() + 20, inside.y});
  releaseLeft(roomy, {r.width() + 20, inside.y});
  processEvents();
  EXPECT_TRUE(dialog.commands.empty());
  EXPECT_FALSE(roomy.isPressed());

  pressLeft(roomy, inside);
  releaseLeft(roomy, inside);
  processEvents();
  // One entry in all: the abandoned press above left nothing behind.
  EXPECT_EQ(dialog.commands, std::vector<int>{171});
}

TEST_F(LetterButtonTest, RepaintsOnlyForANewCaptionOrNewColours) {
  EXPECT_EQ(paintsAfter([&] { roomy.setCaption("B"); }), 0);
  EXPECT_GT(paintsAfter([&] { roomy.setCaption("Bee"); }), 0);
  EXPECT_EQ(roomy.caption(), "Bee");
  const ColorPair same = roomy.colors();
  EXPECT_EQ(same, colours);
  EXPECT_EQ(paintsAfter([&] { platform::ui::sendPointer(roomy, catalog::kSetButtonColors, same); }), 0);
  const ColorPair other{{255, 0, 0}, {0, 0, 0}};
  EXPECT_GT(paintsAfter([&] { platform::ui::sendPointer(roomy, catalog::kSetButtonColors, other); }), 0);
  EXPECT_EQ(roomy.colors(), other);
}

TEST_F(LetterButtonTest, TheFocusMarkIsDrawnInsideTheBevelOnlyWithTheFocus) {
  roomy.setFocus();
  processEvents();
  RecordingDeviceContext focused;
  roomy.paint(focused);
  // The same button is painted twice and the focus is what changed in between.
  low.setFocus();
  processEvents();
  RecordingDeviceContext unfocused;
  roomy.paint(unfocused);

  const Rect r = roomy.clientRect();
  const int w = r.width() - 2, h = r.height() - 2;
  // The mark's first corner sits at (4, 3), inside the one-pixel bevel at x = 1 and y = 1.
  EXPECT_TRUE(has(focused.calls(), "setPixel(4,3,#000000)"));
  // The far corner lies at (w - 4, h - 2). The prefix stops before the colour, so the colour is
  // not checked here.
  EXPECT_TRUE(has(focused.calls(), "setPixel(" + std::to_string(w - 4) + "," + std::to_string(h - 3 + 1)));
  EXPECT_FALSE(has(unfocused.calls(), "setPixel("));
}

TEST_F(LetterButtonTest, ALowButtonDrawsItsCaptionInTheCaptionFont) {
  RecordingDeviceContext lowCalls, roomyCalls;
  low.paint(lowCalls);
  roomy.paint(roomyCalls);
  // The low button is 9 dialog units high against 30 for the roomy one, which paints without
  // selecting a font.
  EXPECT_TRUE(has(lowCalls.calls(), "selectFont(Times New Roman Bold/14/"));
  EXPECT_FALSE(has(roomyCalls.calls(), "selectFont("));
}
