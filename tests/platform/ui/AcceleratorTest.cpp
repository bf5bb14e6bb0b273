// Accelerators: keys that become commands of the target window before any control or
// the dialog's keyboard handling sees them, but only while its window has the keyboard.
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Message.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

// The same key appears with and without Ctrl under different commands, so the modifier has to
// match too. Commands 110 and 124 are also ids of controls in kControls.
constexpr Accelerator kHotkeys[] = {
    {VK_PRIOR, NoModifier, 111}, {VK_NEXT, NoModifier, 110}, {VK_PRIOR, ControlKey, 122},
    {VK_NEXT, ControlKey, 123},  {'A', ControlKey, 170},     {'N', AltKey, 124},
};

// Two mnemonics matter here: Alt+N, which the accelerator table claims, and Alt+D of "Pg&Dn",
// which it leaves to the dialog.
constexpr ControlTemplate kControls[] = {
    {601, ControlKind::Edit, nullptr, 7, 23, 150, 12, style::TabStop | style::Border, 78},
    {-1, ControlKind::Static, "Fi&nd:", 3, 45, 17, 10, 0, 0},
    {124, ControlKind::Edit, nullptr, 20, 43, 26, 13, style::TabStop | style::Border, 9},
    {110, ControlKind::PushButton, "Pg&Dn", 80, 43, 24, 14, style::TabStop, 0},
};
constexpr DialogTemplate kTemplate{"BOOK_DLG", "Contents", 0, 0, 200, 80, "MS Sans Serif", 8, kControls};

constexpr ControlTemplate kModalControls[] = {
    {204, ControlKind::Edit, nullptr, 4, 4, 100, 12, style::TabStop | style::Border, 0},
    {IDOK, ControlKind::PushButton, "OK", 4, 20, 40, 14, style::TabStop | style::DefaultButton, 0},
};
constexpr DialogTemplate kModal{"DETAIL_DLG", "Details", 10, 10, 120, 40, "MS Sans Serif", 8, kModalControls};

class Contents : public Dialog {
 public:
  Contents() : Dialog(nullptr, kTemplate) {}
  // Accelerators and the button both end up here with nothing but an id, so the tests tell them
  // apart by the order of the log.
  void command(int id) override { commands.push_back(id); }
  std::vector<int> commands;
};

class AcceleratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    contents.create();
    contents.show();
    activate(contents);
    testApplication().accelerators().install(kHotkeys, &contents);
  }
  // The installed table points at contents, which is destroyed with the fixture right after this,
  // so the target has to be taken out first.
  void TearDown() override { testApplication().accelerators().install({}, nullptr); }

  UiDriver driver;
  Contents contents;
  // Declared after contents, because it binds to that dialog in its constructor. This happens
  // before SetUp creates the dialog.
  Edit cell{contents, 601};
};

TEST_F(AcceleratorTest, AcceleratorsWinOverTheEditAndTheDialog) {
  cell.setText("Dune");
  cell.setFocus();
  // With the caret in the middle of "Dune", a select-all that got through would show as {0, 4}
  // instead of {2, 2}.
  cell.setCaretPosition(2);
  pressKey(VK_NEXT, ControlKey);
  pressKey(VK_NEXT);
  pressKey('A', ControlKey);  // not the edit's select-all
  pressKey('N', AltKey);      // not the "Fi&nd:" mnemonic
  EXPECT_EQ(contents.commands, (std::vector<int>{123, 110, 170, 124}));
  EXPECT_EQ(focusedId(), 601);
  EXPECT_EQ(cell.selection(), (TextSelection{2, 2}));
  // Keys without an accelerator still reach the dialog.
  pressKey('D', AltKey);
  // Alt+D presses the "Pg&Dn" button, whose id equals the command of plain Page Down. The entry
  // before it was 124, so a 110 at the end can only come from this key.
  EXPECT_EQ(contents.commands.back(), 110);
}

TEST_F(AcceleratorTest, NothingHappensWhileAModalDialogIsOpen) {
  Dialog details(&contents, kModal);
  Edit field(details, 204);
  // The script is set up before execute, which does not return until the dialog has ended.
  driver.expectDialog("DETAIL_DLG")
      .run([&](Dialog&) {
        typeKeys("abc");
        pressKey('A', ControlKey);
        pressKey(VK_NEXT);
      })
      .endWith(IDOK);
  EXPECT_EQ(details.execute(), IDOK);
  // Ctrl+A and Page Down are both in the table, as 170 and 110, yet the target must not have
  // received either while the modal dialog had the keyboard.
  EXPECT_TRUE(contents.commands.empty());
}

TEST_F(AcceleratorTest, NothingHappensWhileTheTargetIsDisabled) {
  cell.setFocus();
  contents.disable();
  pressKey(VK_NEXT);
  // The focus was set before disabling, so only the disabled state of the window keeps Page Down
  // from becoming command 110.
  EXPECT_TRUE(contents.commands.empty());
}

}  // namespace
}  // namespace platform::ui
