/*
 * Drives the details window with clicks, key presses and typed text, then checks what the
 * catalogue holds afterwards. A test files its records, then passes a script to runOn or runNew;
 * the script runs while the window is modal and has to close it, and `result` and the letters are
 * checked after that. Message boxes and nested dialogs are announced to `ui` before the action
 * that raises them, because that action returns only once they are answered. Catalogue, pick lists
 * and search state belong to the fixture, so a second run in the same test goes on from what the
 * first one left.
 */
#include "catalog/details/DetailsWindow.h"

#include <functional>

#include "DetailsTesting.h"
#include "DistinctColours.h"
#include "catalog/colors/ColorScheme.h"
#include "catalog/details/DetailDialog.h"
#include "catalog/details/DetailsMessages.h"
#include "catalog/details/SearchDialog.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/PointerMessages.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/MessageBox.h"

using catalog::DetailsWindow;
using catalog::RecordField;
using catalog::RecordForm;
using catalogtest::bytesOf;
using catalogtest::file;
using catalogtest::makeRecord;
using catalogtest::titlesOf;
using platform::testing::click;
using platform::testing::focusedId;
using platform::testing::pressKey;
using platform::testing::processEvents;
using platform::testing::typeKeys;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDNO;
using platform::ui::IDOK;
using platform::ui::IDYES;
namespace id = catalog::detailId;

namespace {

constexpr int idOf(RecordField f) { return id::of(f); }

// Replaces a field's text the way a user does: select it all and type over it.
void retype(Dialog& d, RecordField f, std::string_view text) {
  platform::ui::Control* control = d.control(idOf(f));
  // A failed ASSERT returns from this helper only; the script that called it carries on.
  ASSERT_NE(control, nullptr);
  // typeKeys names no target and types into whatever has the focus, so the focus has to move
  // first.
  d.focusItem(idOf(f));
  // The range 0 to -1 selects the whole text, so the first typed character replaces it. A combo
  // box is emptied instead; a control of neither kind makes the reference cast throw
  // std::bad_cast.
  if (auto* edit = dynamic_cast<platform::ui::Edit*>(control)) edit->setSelection(0, -1);
  else dynamic_cast<platform::ui::ComboBox&>(*control).setText("");
  typeKeys(text);
}

// Reads the control, not the record, so it also gives edits that have not been stored yet.
std::string shown(Dialog& d, RecordField f) {
  platform::ui::Control* control = d.control(idOf(f));
  if (auto* edit = dynamic_cast<platform::ui::Edit*>(control)) return edit->text();
  return dynamic_cast<platform::ui::ComboBox&>(*control).text();
}

// Gives each test a frame to own the window, a driver that answers dialogs, and the return value
// of the latest run in `result`.
class DetailsWindowTest : public detailstest::ProgramState {
 protected:
  // The constructor body runs before SetUp, so the test application is in place when the frame is
  // created.
  DetailsWindowTest() { platform::testing::testApplication(); }
  void SetUp() override {
    ProgramState::SetUp();
    // The colour test compares backgrounds element by element, which tells elements apart only
    // where their colours differ.
    open.setColours(testsupport::distinctColours());
    frame.create();
  }

  // Runs the details window on record `index` of `letter`, taken out as the contents window
  // does, with `script` acting inside it; the script must leave the window.
  void runOn(char letter, int index, std::function<void(DetailsWindow&)> script) {
    // The index counts within the current letter, so the letter is set before the record is taken.
    catalog.setLetter(letter);
    run(catalog.takeRecord(index), index, std::move(script));
  }
  // A null record makes the window start on a new, empty one.
  void runNew(std::function<void(DetailsWindow&)> script) { run(nullptr, 0, std::move(script)); }
  // The window takes ownership of the record, so the catalogue lacks it until the window files it
  // again. The script is queued before execute, which blocks until the window closes; scripts can
  // therefore capture the test's locals by reference.
  void run(std::unique_ptr<catalog::CatalogRecord> record, int index, std::function<void(DetailsWindow&)> script) {
    DetailsWindow window(frame, open, index, std::move(record));
    if (prepare) prepare(window);
    // The driver hands over a plain Dialog; the cast throws if the dialog that opened is not the
    // details window.
    ui.expectDialog("DETAIL_DLG").run([&](Dialog& d) { script(dynamic_cast<DetailsWindow&>(d)); });
    result = window.execute();
  }

  platform::testing::UiDriver ui;
  platform::ui::FrameWindow frame{"TOMEVOX"};
  // Optional hook for a window that is constructed but not yet shown. Once set, it applies to each
  // later run of the same test.
  std::function<void(DetailsWindow&)> prepare;
  int result = 0;
};

}  // namespace

// Stepping away and back stores the form and loads it again, so a control that cut or converted a
// text on the way would show up as a difference from `stored`.
TEST_F(DetailsWindowTest, ViewingSteppingAndOkKeepEveryStoredByteOfEveryField) {
  std::string note;
  // Each line has 20 characters plus its number: 10 lines of 21, 90 of 22 and 50 of 23 make 3340
  // bytes, above the 3000 asserted next.
  for (int i = 0; i < 150; ++i) note += "line " + std::to_string(i) + " of the notes\r\n";
  ASSERT_GT(note.size(), 3000u);
  std::string highBytes;
  // The counter is an int because an unsigned char could not pass 0xFF and the loop would not end.
  for (int b = 0x80; b <= 0xFF; ++b) highBytes.push_back(static_cast<char>(b));
  // Fourteen values, one for each field. Several could not be typed into the window, such as the
  // overlong title or the year with a letter, yet they have to survive being shown.
  auto odd = makeRecord({std::string(100, 'T'), bytesOf({'R', 'e', 'n', 0x81, 0x8D, 0x8F, 0x90, 0x9D}),
                         std::string(120, 'c'), "one\r\ntwo", "first\r\nsecond", "\t12", "isbn", "c1999", "Pub",
                         "(c)", "K1", "Shelf", note, highBytes});
  // Taken before the record is moved into the catalogue, since `odd` is null after that.
  const RecordForm stored = catalog::formOf(odd.get());
  file(catalog, std::move(odd));
  file(catalog, makeRecord({"Zulu"}));

  runOn('T', 0, [&](DetailsWindow& d) {
    EXPECT_EQ(d.caption(), "Details");
    EXPECT_EQ(shown(d, RecordField::title), std::string(100, 'T'));  // not cut to the 78 one can type
    EXPECT_EQ(shown(d, RecordField::notes), note);
    click(d, id::next);
    EXPECT_EQ(shown(d, RecordField::title), "Zulu");
    click(d, id::previous);
    EXPECT_EQ(shown(d, RecordField::title), std::string(100, 'T'));
    click(d, id::ok);
  });
  EXPECT_EQ(result, IDOK);
  // The record was put back twice, on stepping away and on OK; a count of 1 shows that neither
  // left a duplicate.
  ASSERT_EQ(catalog.letter('T').count(), 1);
  EXPECT_EQ(catalog::formOf(&catalog.letter('T').at(0)), stored);
  EXPECT_EQ(catalog.letter('T').at(0).fieldCount(), catalog::kFieldCount);
  EXPECT_EQ(titlesOf(catalog.letter('Z')), std::vector<std::string>{"Zulu"});
}

// Changing the title moves the record from 'B' to 'Z'. Filing it there must not leave 'Z' as the
// current letter, hence the last check.
TEST_F(DetailsWindowTest, OkFilesTheTypedTitleUnderItsLetterAndTheLetterShownBeforeComesBack) {
  fill({"Bob", "Cat"});
  runOn('B', 0, [&](DetailsWindow& d) {
    retype(d, RecordField::title, "Zed");
    retype(d, RecordField::location, "Attic");
    pressKey(platform::ui::VK_RETURN);  // Enter is OK
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(titlesOf(catalog.letter('Z')), std::vector<std::string>{"Zed"});
  EXPECT_EQ(catalog.letter('Z').at(0).field(RecordField::location), "Attic");
  EXPECT_TRUE(catalog.letter('B').empty());
  EXPECT_EQ(catalog.currentLetter(), 'B');
}

TEST_F(DetailsWindowTest, CancelAndEscapeLeaveTheRecordAsItWas) {
  fill({"Bob"});
  // The second pass needs no new record, because the first has to put Bob back for its own checks
  // to hold.
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Cancel");
    runOn('B', 0, [&](DetailsWindow& d) {
      retype(d, RecordField::title, "Zed");
      if (escape) pressKey(platform::ui::VK_ESCAPE);
      else click(d, id::cancel);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bob"});
    EXPECT_TRUE(catalog.letter('Z').empty());
  }
}

// The question comes from OK, not from leaving the title field. No returns to the window with the
// typed author kept; Yes closes it with nothing filed.
TEST_F(DetailsWindowTest, ANewRecordWithoutTitleAsksBeforeItIsDropped) {
  runNew([&](DetailsWindow& d) {
    for (int f = 0; f < catalog::kFieldCount; ++f) EXPECT_EQ(d.itemText(catalog::detailId::fields[f]), "") << f;
    retype(d, RecordField::author, "Anonymous");
    ui.expectMessageBox("ERROR").answer(IDNO);
    click(d, id::ok);
    // Still modal means that the refused OK did not end the window.
    EXPECT_TRUE(d.isModal());
    ui.expectMessageBox("ERROR").answer(IDYES);
    click(d, id::ok);
  });
  // Dropping the record still counts as OK for the caller, so the result alone does not tell
  // whether something was filed.
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(catalog.isEmpty());
  ASSERT_EQ(ui.messageBoxes().size(), 2u);
  const auto& box = ui.messageBoxes()[0];
  EXPECT_EQ(box.text, catalog::emptyTitleQuestion().text);
  EXPECT_EQ(box.icon, platform::ui::MB_ICONINFORMATION);
  EXPECT_EQ(box.buttons, platform::ui::MB_YESNO);
}

TEST_F(DetailsWindowTest, ThePublishedYearTakesFourDigitsAndATypedNonDigitBlocksOk) {
  file(catalog, makeRecord({"Bob", "", "", "", "", "", "", "c1999"}));
  runOn('B', 0, [&](DetailsWindow& d) {
    // The letters 'a' and 'x' are refused, 1, 9, 6 and 5 fill the four places, and the last 5 no
    // longer fits, which leaves 1965.
    retype(d, RecordField::published, "19a6x55");
    EXPECT_EQ(shown(d, RecordField::published), "1965");
    // A stored year with other characters passes as it is; only an edit of it is checked.
    dynamic_cast<platform::ui::Edit&>(*d.control(idOf(RecordField::published))).setText("c19");
    // setText goes past the filter on typed keys, so the 'c' gets into the field and is caught
    // only by the check on OK, which also moves the focus back to the field.
    ui.expectMessageBox("Validator").withText("Invalid character in input");
    click(d, id::ok);
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(focusedId(), idOf(RecordField::published));
    retype(d, RecordField::published, "1965");
    click(d, id::ok);
  });
  EXPECT_EQ(catalog.letter('B').at(0).field(RecordField::published), "1965");
}

TEST_F(DetailsWindowTest, DropDownsShowThePickListsAndLearnNewValues) {
  // Added in the order Science, Art but expected as Art, Science: the drop-down shows its values
  // sorted, not in the order they were added.
  for (const char* c : {"Science", "Art"}) ASSERT_TRUE(open.addPickValue(catalog::ListKind::Categories, c));
  ASSERT_TRUE(open.addPickValue(catalog::ListKind::Location, "Attic"));
  fill({"Bob", "Cat"});
  runOn('B', 0, [&](DetailsWindow& d) {
    // The same control serves each record the window steps to, so this reference can be read again
    // after the step.
    auto& categories = dynamic_cast<platform::ui::ComboBox&>(*d.control(idOf(RecordField::category)));
    EXPECT_EQ(categories.strings(), (std::vector<std::string>{"Art", "Science"}));
    EXPECT_EQ(dynamic_cast<platform::ui::ComboBox&>(*d.control(idOf(RecordField::location))).strings(),
              std::vector<std::string>{"Attic"});
    retype(d, RecordField::category, "science");
    click(d, id::next);  // storing the record adds the value
    // Case counts here: "science" becomes a value of its own beside "Science" and sorts after it.
    EXPECT_EQ(categories.strings(), (std::vector<std::string>{"Art", "Science", "science"}));
    click(d, id::ok);
  });
  EXPECT_TRUE(pickList(catalog::ListKind::Categories).items.contains("science"));
  // A learned value is also marked as selected in its pick list, not just added to the items.
  EXPECT_TRUE(pickList(catalog::ListKind::Categories).selected.contains("science"));
  EXPECT_EQ(catalog.letter('B').at(0).field(RecordField::category), "science");
}

// Each step stores the record it leaves, so Cancel can only undo edits to the one on show. At
// either end of the catalogue a step stays where it is.
TEST_F(DetailsWindowTest, PageButtonsStepAcrossLettersAndCancelRestoresOnlyTheShownRecord) {
  fill({"Abe", "Cat", "Gnu"});
  runOn('A', 0, [&](DetailsWindow& d) {
    click(d, id::previous);
    EXPECT_EQ(shown(d, RecordField::title), "Abe");
    // This edit is stored by the next step and therefore outlives the Cancel at the end.
    retype(d, RecordField::notes, "passed on the way");
    click(d, id::next);
    click(d, id::next);
    EXPECT_EQ(shown(d, RecordField::title), "Gnu");  // 'D' to 'F' are empty
    click(d, id::next);
    EXPECT_EQ(shown(d, RecordField::title), "Gnu");
    retype(d, RecordField::title, "Changed");
    click(d, id::cancel);
  });
  EXPECT_EQ(catalog.letter('A').at(0).field(RecordField::notes), "passed on the way");
  EXPECT_EQ(titlesOf(catalog.letter('G')), std::vector<std::string>{"Gnu"});
  // The window ended on 'G', but the letter current before it opened is restored.
  EXPECT_EQ(catalog.currentLetter(), 'A');
}

// Delete only empties the fields on screen. The stored record is given up on OK, so Cancel can
// still bring it back.
TEST_F(DetailsWindowTest, DeleteClearsTheFieldsAfterAskingAndCancelBringsTheRecordBack) {
  file(catalog, makeRecord({"Bob", "Author"}));
  runOn('B', 0, [&](DetailsWindow& d) {
    ui.expectMessageBox("CONFIRM").answer(IDNO);
    click(d, id::remove);
    EXPECT_EQ(shown(d, RecordField::title), "Bob");
    ui.expectMessageBox("CONFIRM").answer(IDYES);
    click(d, id::remove);
    EXPECT_EQ(shown(d, RecordField::title), "");
    EXPECT_EQ(shown(d, RecordField::author), "");
    EXPECT_EQ(focusedId(), idOf(RecordField::title));
    click(d, id::cancel);
  });
  ASSERT_EQ(catalog.letter('B').count(), 1);
  EXPECT_EQ(catalog.letter('B').at(0).field(RecordField::author), "Author");
  EXPECT_EQ(ui.messageBoxes()[0].text, catalog::deleteQuestion().text);
  EXPECT_EQ(ui.messageBoxes()[0].icon, platform::ui::MB_ICONQUESTION);

  runOn('B', 0, [&](DetailsWindow& d) {
    ui.expectMessageBox("CONFIRM").answer(IDYES);
    click(d, id::remove);
    // With the fields cleared the title is empty, so OK raises the question about a missing title;
    // Yes to it completes the deletion.
    ui.expectMessageBox("ERROR").answer(IDYES);
    click(d, id::ok);
  });
  EXPECT_TRUE(catalog.isEmpty());
}

TEST_F(DetailsWindowTest, TheWindowMenuCopiesAndPastesRecordsFromAClickOrAltSpace) {
  fill({"Bob", "Cat"});
  runOn('B', 0, [&](DetailsWindow& d) {
    // Only queued here: this script runs when the click on the menu box below opens the menu,
    // after the note has been typed.
    ui.expectDialog("WINDOW_MENU").run([](Dialog& menu) {
      EXPECT_TRUE(menu.isItemEnabled(id::copyRecord));
      // Nothing has been copied yet, so there is nothing to paste.
      EXPECT_FALSE(menu.isItemEnabled(id::pasteRecord));
      click(menu, id::copyRecord);
    });
    retype(d, RecordField::notes, "copied note");
    click(d, id::windowMenuBox);
    // The copy is made from the fields on screen, with the unsaved note. Cancel then takes the
    // note off Bob's record but not off the copy.
    EXPECT_EQ(catalog.copiedRecord()->field(RecordField::notes), "copied note");
    click(d, id::cancel);
  });
  EXPECT_EQ(catalog.letter('B').at(0).field(RecordField::notes), "");

  runOn('C', 0, [&](DetailsWindow& d) {
    // The key press starts in a field, so Alt+Space has to reach the window's menu from a child
    // control.
    d.focusItem(idOf(RecordField::author));
    ui.expectDialog("WINDOW_MENU").run([](Dialog& menu) {
      EXPECT_TRUE(menu.isItemEnabled(id::pasteRecord));
      click(menu, id::pasteRecord);
    });
    ui.expectMessageBox("CONFIRM").answer(IDYES);
    pressKey(platform::ui::VK_SPACE, platform::ui::AltKey);
    // Pending events are run so that menu, question and paste are finished before the fields are
    // read.
    processEvents();
    EXPECT_EQ(shown(d, RecordField::title), "Bob");
    EXPECT_EQ(shown(d, RecordField::notes), "copied note");
    click(d, id::ok);
  });
  EXPECT_EQ(ui.messageBoxes().back().text, catalog::pasteQuestion().text);
  EXPECT_TRUE(catalog.letter('C').empty());  // Cat was pasted over
  // The pasted title is Bob, so OK files the former Cat under 'B' next to the first Bob. The
  // newcomer goes behind the record of equal title, at index 1.
  ASSERT_EQ(catalog.letter('B').count(), 2);
  EXPECT_EQ(catalog.letter('B').at(1).field(RecordField::notes), "copied note");
}

TEST_F(DetailsWindowTest, SearchSelectsTheMatchAndSaysWhenTheEndIsReached) {
  file(catalog, makeRecord({"Abe"}));
  // The last value given is the thirteenth field, the notes.
  file(catalog, makeRecord({"War", "", "", "", "", "", "", "", "", "", "", "", "by Tolstoy"}));
  runOn('A', 0, [&](DetailsWindow& d) {
    ui.expectDialog("SEARCH_DLG").run([](Dialog& s) {
      EXPECT_EQ(s.itemText(100), "");
      EXPECT_TRUE(dynamic_cast<platform::ui::RadioButton&>(*s.control(101)).isChecked());
      s.focusItem(100);
      // Typed in lower case against "Tolstoy" in the notes, so a match has to ignore case.
      typeKeys("tolstoy");
      click(s, IDOK);
    });
    click(d, id::search);
    platform::testing::activate(d);  // the desktop gives the window back its focus
    EXPECT_EQ(shown(d, RecordField::title), "War");
    EXPECT_EQ(focusedId(), idOf(RecordField::notes));
    // "by " takes up positions 0 to 2, so the seven letters of the match span 3 to 10, the end not
    // included.
    EXPECT_EQ(dynamic_cast<platform::ui::Edit&>(*d.control(idOf(RecordField::notes))).selection(),
              (platform::ui::TextSelection{3, 10}));

    ui.expectDialog("SEARCH_DLG").run([](Dialog& s) {
      EXPECT_EQ(s.itemText(100), "tolstoy");  // the last text is filled in
      click(s, IDOK);
    });
    // The second search goes on behind the match already shown. War is the last record and has no
    // other match, so the notice appears and the window stays on it.
    ui.expectMessageBox("INFORMATION").withText(catalog::searchEndNotice().text);
    click(d, id::search);
    EXPECT_EQ(shown(d, RecordField::title), "War");

    ui.expectDialog("SEARCH_DLG").run([](Dialog& s) {
      dynamic_cast<platform::ui::Edit&>(*s.control(100)).setText("");
      click(s, IDOK);
    });
    // An empty text is refused with a message after the search dialog has closed.
    ui.expectMessageBox("INFORMATION").withText("No text specified!");
    click(d, id::search);
    click(d, id::cancel);
  });
  EXPECT_EQ(catalog.currentLetter(), 'A');
  // Searching moved the window from one record to another; a count of 1 in both letters shows that
  // none was lost or filed twice.
  EXPECT_EQ(catalog.letter('W').count(), 1);
  EXPECT_EQ(catalog.letter('A').count(), 1);
}

TEST_F(DetailsWindowTest, AMatchInADropDownFieldIsSelectedInItsEditPart) {
  file(catalog, makeRecord({"Abe"}));
  file(catalog, makeRecord({"War", "Leo Tolstoy"}));
  runOn('A', 0, [&](DetailsWindow& d) {
    ui.expectDialog("SEARCH_DLG").run([](Dialog& s) {
      s.focusItem(100);
      typeKeys("tolstoy");
      click(s, IDOK);
    });
    click(d, id::search);
    platform::testing::activate(d);
    EXPECT_EQ(shown(d, RecordField::title), "War");
    // "Leo " takes up positions 0 to 3, so the match runs from 4 to 11. A combo box reports this
    // selection through its edit part.
    EXPECT_EQ(dynamic_cast<platform::ui::ComboBox&>(*d.control(idOf(RecordField::author))).editSelection(),
              (platform::ui::TextSelection{4, 11}));
    click(d, id::cancel);
  });
}

TEST_F(DetailsWindowTest, AMatchFoundFromTheContentsWindowIsSelectedOnceTheWindowShows) {
  file(catalog, makeRecord({"War", "", "", "", "", "", "", "", "", "", "", "", "by Tolstoy"}));
  // selectMatchWhenShown gets just the field and the text; the position comes from the search
  // state, here 3, with the end at 3 + 7 = 10.
  searchState().charPos = 3;
  prepare = [](DetailsWindow& w) { w.selectMatchWhenShown(catalog::fieldIndex(RecordField::notes), "tolstoy"); };
  runOn('W', 0, [&](DetailsWindow& d) {
    // The selection waits until the window shows, so pending events have to run before focus and
    // selection are checked.
    processEvents();
    EXPECT_EQ(focusedId(), idOf(RecordField::notes));
    EXPECT_EQ(dynamic_cast<platform::ui::Edit&>(*d.control(idOf(RecordField::notes))).selection(),
              (platform::ui::TextSelection{3, 10}));
    click(d, id::ok);
  });
}

// When the program ends nobody can be asked. A changed title is saved as on OK, while an emptied
// one, which OK would question, leaves the stored record in place.
TEST_F(DetailsWindowTest, TheProgramEndSavesAsOkWithoutAskingAndKeepsARecordWithoutTitle) {
  fill({"Bob", "Cat"});
  runOn('B', 0, [&](DetailsWindow& d) {
    retype(d, RecordField::title, "Bobby");
    d.endForProgramEnd();
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bobby"});

  runOn('C', 0, [&](DetailsWindow& d) {
    retype(d, RecordField::title, "");
    d.endForProgramEnd();
  });
  EXPECT_EQ(titlesOf(catalog.letter('C')), std::vector<std::string>{"Cat"});
  // Covers both runs, including the one that ended without a title.
  EXPECT_TRUE(ui.messageBoxes().empty());
}

TEST_F(DetailsWindowTest, AFullLetterKeepsTheWindowOpenWithTheRecord) {
  // Fills 'Q' to its limit. Counting from 100000 gives the titles equal length, so their text
  // order follows their numbers.
  for (int i = 0; i < catalog::LetterCollection::kMaxCount; ++i)
    file(catalog, makeRecord({"Q" + std::to_string(100000 + i)}));
  fill({"Bob"});
  runOn('B', 0, [&](DetailsWindow& d) {
    retype(d, RecordField::title, "Quest");
    ui.expectMessageBox("WARNING").withText(catalog::letterFullNotice('Q').text);
    click(d, id::ok);
    // The refused OK leaves the window open with the typed title, so the user can change it or, as
    // here, cancel and have Bob back under 'B'.
    EXPECT_TRUE(d.isModal());
    EXPECT_EQ(shown(d, RecordField::title), "Quest");
    click(d, id::cancel);
  });
  EXPECT_EQ(titlesOf(catalog.letter('B')), std::vector<std::string>{"Bob"});
}

TEST_F(DetailsWindowTest, ColoursComeFromTheSchemeAndHelpOpensTheHelpFile) {
  using platform::ui::ColorKind;
  using platform::ui::ColorRequest;
  using catalog::ColorElement;
  fill({"Bob"});
  const auto colorOf = [this](ColorElement element) { return catalog::colorOf(open.colours(), element); };
  runOn('B', 0, [&](DetailsWindow& d) {
    struct Case {
      const char* name;
      ColorKind kind;
      int controlId;
      platform::Rgb background;
    };
    // Three rows share the kind Edit, so only the control id separates them: 601 gets the title's
    // colour, 212 and 603 that of the other fields.
    const Case cases[] = {
        {"labels", ColorKind::Static, -1, colorOf(ColorElement::DWLabelsBackground)},
        {"window", ColorKind::Dialog, 0, colorOf(ColorElement::DWWindowBackground)},
        {"open drop-down list", ColorKind::ListBox, 602, colorOf(ColorElement::DWPages)},
        {"title", ColorKind::Edit, 601, colorOf(ColorElement::DWTopLineBackground)},
        {"other field", ColorKind::Edit, 212, colorOf(ColorElement::DWOtherFieldsBackground)},
        {"drop-down field", ColorKind::Edit, 603, colorOf(ColorElement::DWOtherFieldsBackground)},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // The request carries the question in and the answer out: the window fills in background and
      // brush, and a nonzero return says that it did. Ids of 0 and below stand for no particular
      // control, so a null pointer goes with them.
      ColorRequest request{c.kind, c.controlId, c.controlId > 0 ? d.control(c.controlId) : nullptr};
      ASSERT_NE(platform::ui::sendPointer(d, platform::ui::WM_CTLCOLOR, request), 0);
      EXPECT_EQ(request.backgroundColor, c.background);
      EXPECT_EQ(request.brush, platform::ui::Brush::solid(c.background));
    }
    // Panels are told apart by id alone: the left page has the colour of the pages, and -1, which
    // is not a page, that of the tool bar.
    for (const int panel : {id::leftPage, -1}) {
      ColorRequest request{ColorKind::Dialog, panel, nullptr};
      ASSERT_NE(platform::ui::sendPointer(d, platform::ui::shadeColorMessage(), request), 0);
      EXPECT_EQ(request.backgroundColor,
                colorOf(panel == id::leftPage ? ColorElement::DWPages : ColorElement::DWToolBar));
    }
    click(d, id::help);
    // Help leaves the window open, so the script still has to close it.
    click(d, id::ok);
  });
  ASSERT_EQ(ui.helpRequests().size(), 1u);
  EXPECT_EQ(ui.helpRequests()[0].fileName, "tomevox.hlp");
}

TEST_F(DetailsWindowTest, TheSearchDialogTakesFiftyNineCharactersAndItsScope) {
  searchState().text = "tolstoy";
  searchState().letter = 'K';
  ui.expectDialog("SEARCH_DLG").run([](Dialog& s) {
    auto& text = dynamic_cast<platform::ui::Edit&>(*s.control(100));
    text.setSelection(0, -1);
    // Sixty characters are typed and the field stops at 59, so the last one is dropped.
    typeKeys(std::string(60, 'x'));
    EXPECT_EQ(text.text(), std::string(59, 'x'));
    click(s, 103);
    click(s, IDOK);
  });
  // Starts on the other value, so AuthorOnly afterwards can only come from the choice clicked in
  // the dialog.
  catalog::SearchScope scope = catalog::SearchScope::AllFields;
  EXPECT_TRUE(catalog::askSearch(frame, searchState(), scope));
  EXPECT_EQ(scope, catalog::SearchScope::AuthorOnly);
  EXPECT_EQ(searchState().text, std::string(59, 'x'));
  EXPECT_EQ(searchState().letter, 'A');  // another text starts over

  searchState().letter = 'K';
  ui.expectDialog("SEARCH_DLG").run([](Dialog& s) {
    // The author scope chosen last time is not remembered; the dialog opens on its first choice
    // again.
    EXPECT_TRUE(dynamic_cast<platform::ui::RadioButton&>(*s.control(101)).isChecked());
    click(s, IDCANCEL);
  });
  EXPECT_FALSE(catalog::askSearch(frame, searchState(), scope));
  // Cancel leaves the search state alone, so a later search can still go on from 'K'.
  EXPECT_EQ(searchState().letter, 'K');
}
