// Dialogs built from templates: geometry in dialog units, the controls in template order,
// and the keyboard handling of Windows dialogs (Tab, arrows in groups, Enter, Escape,
// mnemonics).
#include <gtest/gtest.h>

#include <vector>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Message.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

// Builds a dialog from a constant template and drives it with simulated keys and clicks.
// CommandLog records the command ids without acting on them, so a test can compare which commands
// came and in what order while the dialog stays open. The fixture creates, shows and activates the
// dialog before each test, because keys go to the control that has the focus. Results are read
// from the recorded ids, from focusedId() and from objects such as CheckBox that are bound to a
// control by its id.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::Static, "Fi&nd:", 3, 245, 17, 10, 0, 0},
    {124, ControlKind::Edit, nullptr, 20, 243, 26, 13, style::TabStop | style::Border, 9},
    {113, ControlKind::PushButton, "&Search", 47, 241, 38, 14, style::TabStop, 0},
    {116, ControlKind::PushButton, "E&xit", 86, 241, 38, 14, style::TabStop, 0},
    {IDOK, ControlKind::PushButton, "OK", 125, 241, 38, 14, style::TabStop | style::DefaultButton, 0},
    {301, ControlKind::RadioButton, "&One", 10, 10, 40, 10, style::TabStop | style::Group, 0},
    {302, ControlKind::RadioButton, "&Two", 10, 22, 40, 10, 0, 0},
    {303, ControlKind::RadioButton, "Th&ree", 10, 34, 40, 10, 0, 0},
    {304, ControlKind::CheckBox, "&Check", 10, 50, 40, 10, style::TabStop | style::Group, 0},
};
// The order of the controls matters to the tests: Tab follows it, the label stands directly before
// the edit it names, and the Group styles on 301 and 304 mark off the three radio buttons.
constexpr DialogTemplate kTemplate{"TEST_DLG", "Test dialog", 0, 0, 357, 266, "MS Sans Serif", 8, kControls};

// The base class's command() is not called, so neither OK nor Escape ends the dialog.
class CommandLog : public Dialog {
 public:
  CommandLog() : Dialog(nullptr, kTemplate) {}
  void command(int id) override { commands.push_back(id); }
  std::vector<int> commands;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    dialog.create();
    dialog.show();
    activate(dialog);
  }
  CommandLog dialog;
  UiDriver driver;
};

TEST_F(DialogTest, DialogUnitsBecomePixelsOfSixByThirteenBaseUnits) {
  EXPECT_EQ(dialogBaseUnits(), (Size{6, 13}));
  // 357 * 6 / 4 = 535.5 becomes 536, and 266 * 13 / 8 = 432.25 becomes 432.
  EXPECT_EQ(dialog.clientRect(), (Rect{0, 0, 536, 432}));  // 357 x 266 units
  // itemRect() answers in screen coordinates, so the client origin is taken off before comparing
  // with template geometry.
  const Point origin = dialog.clientToScreen({0, 0});
  const Rect find = *dialog.itemRect(124);
  // (20, 243) 26 x 13 units: x 30, y 394.9 -> 395, w 39, h 21.1 -> 21.
  EXPECT_EQ(find.offset(-origin.x, -origin.y), (Rect{30, 395, 69, 416}));
  EXPECT_FALSE(dialog.itemRect(999).has_value());
}

TEST_F(DialogTest, FirstTabStopHasTheFocusAndTabWalksTheTemplateOrder) {
  EXPECT_EQ(focusedId(), 124);
  // Six steps make a full round: 302 and 303 have no TabStop, so 301 is followed by 304, and then
  // the walk wraps to the edit.
  std::vector<int> order;
  for (int i = 0; i < 6; ++i) {
    pressKey(VK_TAB);
    order.push_back(focusedId());
  }
  EXPECT_EQ(order, (std::vector<int>{113, 116, IDOK, 301, 304, 124}));
  pressKey(VK_TAB, ShiftKey);
  EXPECT_EQ(focusedId(), 304);
}

TEST_F(DialogTest, EnterPressesTheFocusedButtonElseTheDefaultOne) {
  pressKey(VK_RETURN);  // focus in the edit
  dialog.focusItem(113);
  pressKey(VK_RETURN);
  EXPECT_EQ(dialog.commands, (std::vector<int>{IDOK, 113}));
}

TEST_F(DialogTest, EscapeIsTheCancelCommandAndTheDialogDecides) {
  // No control of the template has the id IDCANCEL, so this command comes from the key alone.
  pressKey(VK_ESCAPE);
  EXPECT_EQ(dialog.commands, (std::vector<int>{IDCANCEL}));
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(DialogTest, MnemonicsPressButtonsAndFocusTheControlAfterALabel) {
  // Takes the focus away from the edit, where it starts; otherwise the next check would hold
  // without the mnemonic.
  dialog.focusItem(116);
  pressKey('N', AltKey);  // "Fi&nd:" labels the edit that follows it
  EXPECT_EQ(focusedId(), 124);
  // Pressing a button by mnemonic sends its command but leaves the focus in the edit.
  pressKey('S', AltKey);
  EXPECT_EQ(dialog.commands, (std::vector<int>{113}));
  EXPECT_EQ(focusedId(), 124);
}

TEST_F(DialogTest, PlainLettersAreMnemonicsOnlyWhereNoCharactersAreTyped) {
  Edit find(dialog, 124, 9);
  // The focus is in the edit, so "x" becomes text although it is also the mnemonic of "E&xit".
  typeKeys("x");
  EXPECT_EQ(find.text(), "x");
  EXPECT_TRUE(dialog.commands.empty());

  // A push button takes no characters, so the same key now presses 116.
  dialog.focusItem(113);
  typeKeys("x");
  EXPECT_EQ(dialog.commands, (std::vector<int>{116}));
}

TEST_F(DialogTest, ArrowsMoveWithinAGroupAndCheckRadioButtons) {
  RadioButton one(dialog, 301);
  RadioButton two(dialog, 302);
  RadioButton three(dialog, 303);
  // Neither check() nor focusItem() sends a command: the list at the end holds just the three from
  // the arrow keys.
  one.check();
  dialog.focusItem(301);
  pressKey(VK_DOWN);
  // An arrow reaches 302 although it is no tab stop, and one key press moves the focus, the check
  // mark and sends the command.
  EXPECT_EQ(focusedId(), 302);
  EXPECT_TRUE(two.isChecked());
  EXPECT_FALSE(one.isChecked());
  pressKey(VK_DOWN);
  pressKey(VK_DOWN);  // wraps inside the group, never into the check box
  EXPECT_EQ(focusedId(), 301);
  EXPECT_EQ(dialog.commands, (std::vector<int>{302, 303, 301}));
}

TEST_F(DialogTest, MnemonicOfACheckBoxTogglesIt) {
  CheckBox box(dialog, 304);
  pressKey('C', AltKey);
  // The box toggles by itself, since command() here does nothing but record. Unlike a push button,
  // it also takes the focus.
  EXPECT_TRUE(box.isChecked());
  EXPECT_EQ(focusedId(), 304);
  EXPECT_EQ(dialog.commands, (std::vector<int>{304}));
}

TEST_F(DialogTest, ACheckBoxTakesAClickAnywhereInItsRectangle) {
  CheckBox box(dialog, 304);
  // The rectangle is in screen coordinates while clickAt() wants client ones. Its right edge is
  // excluded, so right - 2 is still inside.
  const Rect r = *dialog.itemRect(304);
  // Far right of the box, past its text ("&Check" is short).
  clickAt(dialog, dialog.screenToClient({r.right - 2, r.top + r.height() / 2}));
  EXPECT_TRUE(box.isChecked());
}

TEST_F(DialogTest, ItemsAreReachableByIdWithoutBoundObjects) {
  dialog.setItemText(113, "&Find");
  EXPECT_EQ(dialog.itemText(113), "&Find");
  dialog.disableItem(116);
  EXPECT_FALSE(dialog.isItemEnabled(116));
  // On a push button plain letters count as mnemonics; in the edit the "x" would be typed and the
  // check would prove nothing.
  dialog.focusItem(113);
  typeKeys("x");  // the disabled button's mnemonic does nothing
  EXPECT_TRUE(dialog.commands.empty());
}

}  // namespace
}  // namespace platform::ui
