// Edit controls: Windows-1252 texts round-trip byte for byte, the capacity and the
// character filter refuse what the user types or pastes but never cut a stored text.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>

#include "platform/testing/Input.h"
#include "platform/testing/Picture.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

// Sends simulated typing, caret moves and clipboard keys to edits of different styles and to one
// drop-down, then compares their texts byte for byte. Text comes in by two ways that the tests set
// against each other: setText() stores what it is given, while user input has to pass the
// capacity, the character filter and the read-only state. The fixture binds an object to each
// control of the template and then creates, shows and activates the dialog. Keys reach the control
// with the focus, so tests set that before typing.
constexpr ControlTemplate kControls[] = {
    {601, ControlKind::Edit, nullptr, 7, 23, 150, 12, style::TabStop | style::Border, 0},
    {212, ControlKind::Edit, nullptr, 7, 40, 150, 40, style::TabStop | style::MultiLine | style::WantReturn, 0},
    {603, ControlKind::Edit, nullptr, 7, 90, 150, 12, style::ReadOnly | style::Border, 0},
    {206, ControlKind::Edit, nullptr, 7, 104, 150, 30, style::TabStop | style::MultiLine | style::VScroll, 0},
    {211, ControlKind::ComboBox, nullptr, 7, 140, 100, 60, style::TabStop | style::Sorted, 40},
    {604, ControlKind::Edit, nullptr, 7, 160, 150, 12, style::TabStop | style::Border, 0},
};
constexpr DialogTemplate kTemplate{"EDIT_DLG", "Edits", 0, 0, 200, 120, "MS Sans Serif", 8, kControls};

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testApplication();
    dialog.create();
    dialog.show();
    activate(dialog);
  }
  // Declared first because the objects below take a reference to it when they are built, and it
  // has to outlive them.
  Dialog dialog{nullptr, kTemplate};
  // The last argument is the capacity, which the template leaves at 0 for this control.
  Edit title{dialog, 601, 78};
  Edit notes{dialog, 212};
  Edit cell{dialog, 603};
  Edit coAuthors{dialog, 206};
  ComboBox publisher{dialog, 211, 40};
  Edit series{dialog, 604};
};

// Enter belongs to the dialog (its default button) unless the edit wants it; Ctrl+Enter
// still starts a new line in any multi-line edit, and never in a single-line one.
TEST_F(EditTest, CtrlEnterStartsANewLineInAMultiLineEdit) {
  // This edit has MultiLine but not WantReturn, so a plain Enter would go to the dialog instead.
  coAuthors.setFocus();
  typeKeys("Ann");
  pressKey(VK_RETURN, ControlKey);
  typeKeys("Bob");
  EXPECT_EQ(coAuthors.text(), "Ann\r\nBob");
  title.setFocus();
  typeKeys("x");
  pressKey(VK_RETURN, ControlKey);
  EXPECT_EQ(title.text(), "x");
}

TEST_F(EditTest, StoredTextsComeBackByteForByte) {
  struct Case {
    const char* name;
    std::string text;
  };
  std::string everyByte;
  // The counter is an int because an unsigned char would wrap to 0 after 255 and the loop would
  // not end.
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
  // "\r\n", a lone "\r" and a lone "\n" must each stay as they are, even in a single-line edit.
  // The five bytes that have no character in Windows-1252 must still find their way back.
  const Case cases[] = {
      {"longer than the capacity", std::string(200, 'x')},
      {"tabs and line breaks", "one\ttwo\r\nthree\rfour\nfive"},
      {"the five undefined bytes", "\x81\x8D\x8F\x90\x9D"},
      {"8-bit letters and signs", "Caf\xE9 \x80 \x9F\xFF"},
      {"every byte but zero", everyByte},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A single-line, a multi-line and a read-only edit: being read-only does not stop setText().
    for (Edit* edit : {&title, &notes, &cell}) {
      edit->setText(c.text);
      EXPECT_EQ(edit->text(), c.text);
    }
  }
}

TEST_F(EditTest, CapacityRefusesTypingButKeepsALongerStoredText) {
  title.setCapacity(5);
  title.setFocus();
  // The first five characters fit and the last two are refused.
  typeKeys("abcdefg");
  EXPECT_EQ(title.text(), "abcde");

  // Ten stored characters exceed the capacity of 5. The typed "z" is refused, but nothing already
  // there is cut.
  title.setText("0123456789");
  title.setCaretPosition(10);
  typeKeys("z");
  EXPECT_EQ(title.text(), "0123456789");
  // Replacing a selection needs no extra room.
  title.setText("abcde");
  // Selects just "b", as the end is excluded. One character goes and one comes, so the text stays
  // at the full 5.
  title.setSelection(1, 2);
  typeKeys("Z");
  EXPECT_EQ(title.text(), "aZcde");
}

TEST_F(EditTest, TypedTextIsConvertedAndLineBreaksBecomeCrLf) {
  title.setFocus();
  // Byte 80 is the euro sign in Windows-1252 but U+20AC in Unicode, so it survives only by a real
  // conversion, not by a plain cast.
  typeKeys("Caf\xE9 \x80");
  EXPECT_EQ(title.text(), "Caf\xE9 \x80");

  notes.setFocus();
  // The "\r" acts as the Enter key. This edit has WantReturn, so it starts a new line, which is
  // stored as two bytes.
  typeKeys("one\rtwo");
  EXPECT_EQ(notes.text(), "one\r\ntwo");
}

TEST_F(EditTest, CharacterFilterRefusesTypedBytes) {
  // The parameter is unsigned, so E9 is compared as 233 and not as a negative number.
  title.setCharacterFilter([](unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
  title.setFocus();
  // The space, "b", "-" and E9 are refused one by one, while the characters after them still get
  // in: A, 1, 2, Z.
  typeKeys("A1 b-2\xE9Z");
  EXPECT_EQ(title.text(), "A12Z");
  // The filter is for the user only.
  title.setText("a b");
  EXPECT_EQ(title.text(), "a b");
}

TEST_F(EditTest, BackspaceAndSelectionWork) {
  title.setFocus();
  typeKeys("abc\b");
  EXPECT_EQ(title.text(), "ab");
  // An end of -1 means the end of the text, here position 2.
  title.setSelection(0, -1);
  EXPECT_EQ(title.selection(), (TextSelection{0, 2}));
  title.setCaretPosition(1);
  EXPECT_EQ(title.selection(), (TextSelection{1, 1}));
}

TEST_F(EditTest, PasteIsCutToTheCapacity) {
  title.setText("0123456789");
  // Selecting and copying puts the ten digits on the clipboard for the pastes below.
  title.setSelection(0, -1);
  title.setFocus();
  pressKey('C', ControlKey);
  title.setText("ab");
  title.setCapacity(6);
  title.setCaretPosition(2);
  // Two of six places are taken, so the first four digits go in and the rest are dropped.
  pressKey('V', ControlKey);
  EXPECT_EQ(title.text(), "ab0123");
  // Shift+Insert pastes as well, but the edit is full now and nothing more fits.
  pressKey(VK_INSERT, ShiftKey);
  EXPECT_EQ(title.text(), "ab0123");
}

// A key with a character step (Ctrl+V is also character 22) acts once, not once for the
// key and again for its character.
TEST_F(EditTest, EditingKeysActOnceInEveryEditAndDropDown) {
  // The functions let the same steps run on the edits and on the drop-down.
  struct Case {
    const char* name;
    std::function<void()> focus;
    std::function<std::string()> text;
    std::function<void(std::string_view)> setText;
  };
  const Case cases[] = {
      {"single-line edit", [&] { title.setFocus(); }, [&] { return title.text(); },
       [&](std::string_view t) { title.setText(t); }},
      {"multi-line edit", [&] { coAuthors.setFocus(); }, [&] { return coAuthors.text(); },
       [&](std::string_view t) { coAuthors.setText(t); }},
      {"drop-down", [&] { publisher.setFocus(); }, [&] { return publisher.text(); },
       [&](std::string_view t) { publisher.setText(t); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setText("12");
    c.focus();
    pressKey('A', ControlKey);
    pressKey('C', ControlKey);
    // Drops the selection and puts the caret at the end, so the paste adds to "12" instead of
    // replacing it. Acting twice, Ctrl+V would give "121212".
    pressKey(VK_END);
    pressKey('V', ControlKey);
    EXPECT_EQ(c.text(), "1212");
    // One character must go; acting twice, the key would leave "12".
    pressKey(VK_BACK);
    EXPECT_EQ(c.text(), "121");
    // Takes back the Backspace alone, not the paste before it.
    pressKey('Z', ControlKey);
    EXPECT_EQ(c.text(), "1212");
    pressKey('A', ControlKey);
    pressKey('X', ControlKey);
    EXPECT_EQ(c.text(), "");
    // The cut has replaced the "12" on the clipboard with "1212", so that is what comes back.
    pressKey('V', ControlKey);
    EXPECT_EQ(c.text(), "1212");
  }
}

// A text longer than its edit shows its beginning: the left part of the edit looks as it
// does when the edit holds only the words that fit there.
TEST_F(EditTest, ALongTextIsShownFromItsBeginning) {
  // The focus is put on another edit so that no caret shows in the pictures of series.
  coAuthors.setFocus();
  const auto leftPart = [&](std::string_view text) {
    series.setText(text);
    const std::string file = ::testing::TempDir() + "/edit-start.png";
    EXPECT_TRUE(savePicture(series, file));
    const QImage image(QString::fromStdString(file));
    // Just the left third is compared, because further right the longer text goes on where the
    // shorter one has ended.
    return image.copy(0, 0, image.width() / 3, image.height());
  };
  const QImage beginning = leftPart("The Left Hand of Darkness");
  // Two null images compare equal, so without this check a picture that failed to load would let
  // the comparison pass.
  ASSERT_FALSE(beginning.isNull());
  EXPECT_EQ(leftPart("The Left Hand of Darkness, with an introduction by the author, and notes at the end"), beginning);
  title.setText("The Left Hand of Darkness, with an introduction by the author, and notes at the end");
  // The reason the beginning shows: setText() leaves the caret at position 0 and not behind the
  // last character.
  EXPECT_EQ(title.selection(), (TextSelection{0, 0}));
}

TEST_F(EditTest, ReadOnlyEditIgnoresTypingButKeepsItsText) {
  cell.setText("Dune");
  cell.setFocus();
  typeKeys("x\b");
  EXPECT_EQ(cell.text(), "Dune");
  EXPECT_TRUE(cell.isReadOnly());
  cell.setReadOnly(ReadOnly::No);
  // Moves the caret to the end so that the "!" is appended.
  pressKey(VK_END);
  typeKeys("!");
  EXPECT_EQ(cell.text(), "Dune!");
}

TEST_F(EditTest, EveryChangeNotifiesTheParent) {
  class Watcher : public Dialog {
   public:
    Watcher() : Dialog(nullptr, kTemplate) {}
    void controlNotified(int id, int code) override {
      if (code == EN_CHANGE) changes.push_back(id);
    }
    std::vector<int> changes;
  } watcher;
  Edit edit(watcher, 601);
  watcher.create();
  watcher.show();
  activate(watcher);
  // Drops whatever was reported while the dialog was set up, so that the typed characters alone
  // are counted, one notification for each.
  watcher.changes.clear();
  edit.setFocus();
  typeKeys("ab");
  EXPECT_EQ(watcher.changes, (std::vector<int>{601, 601}));
}

}  // namespace
}  // namespace platform::ui
