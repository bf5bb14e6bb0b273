// Edit controls: Windows-1252 texts round-trip byte for byte, the capacity and the
// character filter refuse what the user types or pastes but never cut a stored text.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"

namespace platform::ui {
namespace {

using namespace platform::testing;

constexpr ControlTemplate kControls[] = {
    {601, ControlKind::Edit, nullptr, 7, 23, 150, 12, style::TabStop | style::Border, 0},
    {212, ControlKind::Edit, nullptr, 7, 40, 150, 40, style::TabStop | style::MultiLine | style::WantReturn, 0},
    {603, ControlKind::Edit, nullptr, 7, 90, 150, 12, style::ReadOnly | style::Border, 0},
    {206, ControlKind::Edit, nullptr, 7, 104, 150, 30, style::TabStop | style::MultiLine | style::VScroll, 0},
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
  Dialog dialog{nullptr, kTemplate};
  Edit title{dialog, 601, 78};
  Edit notes{dialog, 212};
  Edit cell{dialog, 603};
  Edit coAuthors{dialog, 206};
};

// Enter belongs to the dialog (its default button) unless the edit wants it; Ctrl+Enter
// still starts a new line in any multi-line edit, and never in a single-line one.
TEST_F(EditTest, CtrlEnterStartsANewLineInAMultiLineEdit) {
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
  for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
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
    for (Edit* edit : {&title, &notes, &cell}) {
      edit->setText(c.text);
      EXPECT_EQ(edit->text(), c.text);
    }
  }
}

TEST_F(EditTest, CapacityRefusesTypingButKeepsALongerStoredText) {
  title.setCapacity(5);
  title.setFocus();
  typeKeys("abcdefg");
  EXPECT_EQ(title.text(), "abcde");

  title.setText("0123456789");
  title.setCaretPosition(10);
  typeKeys("z");
  EXPECT_EQ(title.text(), "0123456789");
  // Replacing a selection needs no extra room.
  title.setText("abcde");
  title.setSelection(1, 2);
  typeKeys("Z");
  EXPECT_EQ(title.text(), "aZcde");
}

TEST_F(EditTest, TypedTextIsConvertedAndLineBreaksBecomeCrLf) {
  title.setFocus();
  typeKeys("Caf\xE9 \x80");
  EXPECT_EQ(title.text(), "Caf\xE9 \x80");

  notes.setFocus();
  typeKeys("one\rtwo");
  EXPECT_EQ(notes.text(), "one\r\ntwo");
}

TEST_F(EditTest, CharacterFilterRefusesTypedBytes) {
  title.setCharacterFilter([](unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
  title.setFocus();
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
  title.setSelection(0, -1);
  EXPECT_EQ(title.selection(), (TextSelection{0, 2}));
  title.setCaretPosition(1);
  EXPECT_EQ(title.selection(), (TextSelection{1, 1}));
}

TEST_F(EditTest, PasteIsCutToTheCapacity) {
  title.setText("0123456789");
  title.setSelection(0, -1);
  title.setFocus();
  pressKey('C', ControlKey);
  title.setText("ab");
  title.setCapacity(6);
  title.setCaretPosition(2);
  pressKey('V', ControlKey);
  EXPECT_EQ(title.text(), "ab0123");
  pressKey(VK_INSERT, ShiftKey);
  EXPECT_EQ(title.text(), "ab0123");
}

TEST_F(EditTest, ReadOnlyEditIgnoresTypingButKeepsItsText) {
  cell.setText("Dune");
  cell.setFocus();
  typeKeys("x\b");
  EXPECT_EQ(cell.text(), "Dune");
  EXPECT_TRUE(cell.isReadOnly());
  cell.setReadOnly(ReadOnly::No);
  typeKeys("!");
  EXPECT_EQ(cell.text(), "Dune!");
}

TEST_F(EditTest, EveryChangeNotifiesTheParent) {
  class Watcher : public Dialog {
   public:
    Watcher() : Dialog(nullptr, kTemplate) {}
    void notify(int id, int code) override {
      if (code == EN_CHANGE) changes.push_back(id);
    }
    std::vector<int> changes;
  } watcher;
  Edit edit(watcher, 601);
  watcher.create();
  watcher.show();
  activate(watcher);
  watcher.changes.clear();
  edit.setFocus();
  typeKeys("ab");
  EXPECT_EQ(watcher.changes, (std::vector<int>{601, 601}));
}

}  // namespace
}  // namespace platform::ui
