/*
 * Runs the lists dialog against a real catalogue session and works it with simulated clicks and
 * keys. Each test first tells the UiDriver what to do in the dialog and which message boxes to
 * expect, then calls runListsDialog, during which those scripts run. The checks that follow
 * compare the session's items and selections with what OK, Cancel or a deletion should leave
 * behind.
 */
#include "catalog/lists/ListsDialog.h"

#include <gtest/gtest.h>

#include "CatalogWithRecords.h"
#include "catalog/lists/PickLists.h"
#include "catalog/session/CatalogSession.h"
#include "platform/testing/Input.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

using catalog::ListKind;
using platform::testing::click;
using platform::testing::typeKeys;
using platform::ui::Dialog;
using platform::ui::IDCANCEL;
using platform::ui::IDNO;
using platform::ui::IDOK;
using platform::ui::IDYES;
using Texts = std::vector<std::string>;
namespace id = catalog::listsId;

namespace {

// The radio buttons of the kinds have consecutive ids, so a kind's button is found by its offset
// from firstKind.
constexpr int kAuthors = id::firstKind, kCategories = id::firstKind + 1, kPublishers = id::firstKind + 2;

// Casting to a reference throws std::bad_cast when the control is of another type, so a wrong id
// stops the test at once.
platform::ui::ListBox& listBox(Dialog& d) { return dynamic_cast<platform::ui::ListBox&>(*d.control(id::list)); }

// Selects the list box's line `text` as a click would.
void selectLine(Dialog& d, std::string_view text) {
  platform::ui::ListBox& box = listBox(d);
  const int line = box.findStringExact(text);
  // A negative index means that no line matches. ASSERT_GE returns from this helper only, so the
  // calling script still goes on after the failure.
  ASSERT_GE(line, 0) << text;
  box.setSelectedIndex(line);
}

// Types `text` into the New Item box and presses Add.
void addItem(Dialog& d, std::string_view text) {
  // Typed keys go to the focused control, so the focus has to be set first. The box isn't emptied
  // here, because the dialog does that itself after an Add.
  d.focusItem(id::newItem);
  typeKeys(text);
  click(d, id::add);
}

// The session's notices (a fresh folder has no data file to open).
class KeptNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& notice) override { seen.push_back(notice); }
  std::vector<platform::Notice> seen;
};

class ListsDialogTest : public testing::Test {
 protected:
  // The members already exist when this body runs, but the frame window is created later, in
  // SetUp, after testApplication has been called.
  ListsDialogTest() { platform::testing::testApplication(); }
  void SetUp() override {
    open.load();
    for (const char* author : {"Austen", "Pirsig"}) ASSERT_TRUE(open.addPickValue(ListKind::Authors, author));
    ASSERT_TRUE(open.addPickValue(ListKind::Publishers, "Penguin"));
    frame.create();
  }
  void fileWithAuthor(const char* title, const char* author) {
    auto record = std::make_unique<catalog::CatalogRecord>();
    record->setField(catalog::RecordField::title, title);
    record->setField(catalog::RecordField::author, author);
    // Filing hands the record over to the session. A null result means that it was accepted.
    ASSERT_EQ(open.fileRecord(std::move(record)), nullptr);
  }
  Texts items(ListKind kind) const { return open.lists().list(kind).items.texts(); }
  Texts selected(ListKind kind) const { return open.lists().list(kind).selected.texts(); }

  // The order of these members matters. The temporary directory is entered before the session
  // exists, and the session is constructed from notices, so both must be declared ahead of it.
  // Destruction runs the other way round, with the directory last.
  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
  KeptNotices notices;
  catalog::CatalogSession open{notices};
  platform::testing::UiDriver ui;
  platform::ui::FrameWindow frame{"TOMEVOX"};
};

}  // namespace

TEST_F(ListsDialogTest, OpensOnAuthorsAndSwitchesListsKeepingWhatWasAdded) {
  // The script runs only while runListsDialog has the dialog open. Capturing by reference works
  // because that call is made further down in the same test.
  ui.expectDialog("CATEGORIES_DLG").run([&](Dialog& d) {
    EXPECT_EQ(d.caption(), "LISTS");
    EXPECT_TRUE(dynamic_cast<platform::ui::RadioButton&>(*d.control(kAuthors)).isChecked());
    EXPECT_EQ(d.itemText(id::newItem), "");
    // The three lines are Austen, Pirsig and Unknown.
    EXPECT_EQ(listBox(d).count(), 3);
    EXPECT_EQ(listBox(d).selectedIndex(), 0);

    addItem(d, "Woolf");
    EXPECT_EQ(d.itemText(id::newItem), "");
    click(d, kPublishers);
    Texts lines = listBox(d).strings();
    // The box may show its lines in an order other than the byte order of the lists, so they are
    // sorted before the comparison.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (Texts{"Penguin", "Unknown"}));
    EXPECT_EQ(listBox(d).selectedIndex(), 0);
    click(d, kAuthors);
    // Woolf survives the trip to Publishers and back in the dialog's working copy. The Cancel that
    // follows discards that copy, so the session ends with the three authors it had.
    EXPECT_GE(listBox(d).findStringExact("Woolf"), 0);
    click(d, IDCANCEL);
  });
  catalog::runListsDialog(frame, open);
  EXPECT_EQ(items(ListKind::Authors), (Texts{"Austen", "Pirsig", "Unknown"}));
}

TEST_F(ListsDialogTest, AddingPoetryTwiceGivesOneItemThatStartsUnselected) {
  ui.expectDialog("CATEGORIES_DLG").run([&](Dialog& d) {
    click(d, kCategories);
    addItem(d, "Poetry");
    // The second Poetry is added with the keyboard instead of addItem, so that both ways of
    // pressing Add are covered.
    d.focusItem(id::newItem);
    typeKeys("Poetry");
    platform::testing::pressKey('A', platform::ui::AltKey);  // the mnemonic of "&Add"
    EXPECT_EQ(listBox(d).count(), 3);  // Poetry, Poetry, Unknown until the box is read back
    // Add with nothing typed puts no line into the box.
    addItem(d, "");
    EXPECT_EQ(listBox(d).count(), 3);
    click(d, IDOK);
  });
  catalog::runListsDialog(frame, open);
  EXPECT_EQ(items(ListKind::Categories), (Texts{"Poetry", "Unknown"}));
  // An item added in the dialog isn't selected, unlike one added through addPickValue in SetUp.
  EXPECT_EQ(selected(ListKind::Categories), Texts{"Unknown"});
  EXPECT_TRUE(ui.messageBoxes().empty());
}

TEST_F(ListsDialogTest, DeletingAnAuthorAFiledRecordUsesIsRefused) {
  fileWithAuthor("Emma", "Austen");
  // Only this one message is expected: an author in use is refused outright, without the question
  // that other authors get.
  ui.expectMessageBox("WARNING").withText("Item cannot be deleted - used in a catalog.");
  ui.expectDialog("CATEGORIES_DLG").run([&](Dialog& d) {
    selectLine(d, "Austen");
    click(d, id::remove);
    EXPECT_GE(listBox(d).findStringExact("Austen"), 0);
    click(d, IDOK);
  });
  catalog::runListsDialog(frame, open);
  ASSERT_EQ(ui.messageBoxes().size(), 1u);
  EXPECT_EQ(ui.messageBoxes()[0].icon, platform::ui::MB_ICONINFORMATION);
  EXPECT_EQ(ui.messageBoxes()[0].buttons, platform::ui::MB_OK);
  EXPECT_EQ(items(ListKind::Authors), (Texts{"Austen", "Pirsig", "Unknown"}));
  EXPECT_EQ(selected(ListKind::Authors), (Texts{"Austen", "Pirsig", "Unknown"}));
}

// A confirmed deletion takes effect in two places at different times. Austen leaves the filter
// selection at once, even though the dialog is cancelled later, while the item itself only leaves
// the working copy, which Cancel discards.
TEST_F(ListsDialogTest, ConfirmedDeletionThenCancelKeepsTheItemButNotItsSelection) {
  const char* question = "You might be using this name in other files. Do you want to delete it anyway?";
  // The answers are used in the order given here: No for the first press of the delete button, Yes
  // for the second.
  ui.expectMessageBox("WARNING").withText(question).answer(IDNO);
  ui.expectMessageBox("WARNING").withText(question).answer(IDYES);
  ui.expectDialog("CATEGORIES_DLG").run([&](Dialog& d) {
    selectLine(d, "Austen");
    click(d, id::remove);
    EXPECT_GE(listBox(d).findStringExact("Austen"), 0);
    // After No the line is still there and still selected, so a second press asks about Austen
    // again.
    click(d, id::remove);
    EXPECT_LT(listBox(d).findStringExact("Austen"), 0);
    EXPECT_EQ(listBox(d).string(listBox(d).selectedIndex()), "Pirsig");  // the next line moved up
    click(d, IDCANCEL);
  });
  catalog::runListsDialog(frame, open);
  ASSERT_EQ(ui.messageBoxes().size(), 2u);
  EXPECT_EQ(ui.messageBoxes()[1].buttons, platform::ui::MB_YESNO);
  EXPECT_EQ(ui.messageBoxes()[1].icon, platform::ui::MB_ICONINFORMATION);
  EXPECT_EQ(items(ListKind::Authors), (Texts{"Austen", "Pirsig", "Unknown"}));
  EXPECT_EQ(selected(ListKind::Authors), (Texts{"Pirsig", "Unknown"}));
}

TEST_F(ListsDialogTest, UnknownCannotBeDeleted) {
  // Unknown has its own refusal text. No record is filed in this test, so the refusal doesn't
  // depend on use.
  ui.expectMessageBox("WARNING").withText("Item cannot be deleted - it stands for an empty field.");
  ui.expectDialog("CATEGORIES_DLG").run([&](Dialog& d) {
    selectLine(d, "Unknown");
    click(d, id::remove);
    click(d, IDOK);
  });
  catalog::runListsDialog(frame, open);
  EXPECT_EQ(items(ListKind::Authors), (Texts{"Austen", "Pirsig", "Unknown"}));
}

TEST_F(ListsDialogTest, NewItemTakesAtMostThirtyNineCharacters) {
  ui.expectDialog("CATEGORIES_DLG").run([&](Dialog& d) {
    d.focusItem(id::newItem);
    // Of the 45 characters typed, the box keeps the first 39 and drops the other 6.
    typeKeys(std::string(45, 'x'));
    EXPECT_EQ(d.itemText(id::newItem), std::string(39, 'x'));
    click(d, IDCANCEL);
  });
  catalog::runListsDialog(frame, open);
}
