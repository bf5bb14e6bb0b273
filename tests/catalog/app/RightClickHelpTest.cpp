// Right-click help: every kind of control of the contents and details windows, and the
// windows themselves, open the help dialog that explains them; help dialogs carry a
// drop shadow that follows them; a focused button takes the default look.
#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/controls/ButtonFace.h"
#include "catalog/controls/FaceButton.h"
#include "catalog/controls/HelpButton.h"
#include "catalog/controls/HelpDialog.h"
#include "catalog/controls/HelpTopics.h"
#include "catalog/details/DetailDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/detail/WindowImpl.h"

using namespace platform::ui;
using namespace platform::testing;

namespace {

// `expectHelp` scripts the help dialog first and performs the click afterwards, because the
// scripted checks run while that click is still being handled. It can therefore be used inside
// another dialog's script, as the details and list dialog tests do.
class RightClickHelpTest : public testsupport::CatalogFixture {
 protected:
  // Right-clicks `where` in `window` and checks that exactly help dialog `help` opens.
  void expectHelp(const char* help, const std::function<void()>& where) {
    SCOPED_TRACE(help);
    // The record of shown dialogs grows through the whole test, so the later check compares with
    // its length before this click and not with a fixed number.
    const std::size_t before = ui.dialogsShown().size();
    ui.expectDialog(help).run([help](Dialog& d) {
      EXPECT_EQ(d.caption(), catalog::helpDialogTemplate(help)->caption);
      auto& shown = dynamic_cast<catalog::HelpDialog&>(d);
      // A failed ASSERT leaves just this lambda, before a null strip could be dereferenced; the
      // checks after `where()` still run.
      ASSERT_NE(shown.bottomShadow(), nullptr);
      ASSERT_NE(shown.rightShadow(), nullptr);
      // Stacked with their dialog from the first show, not with the program's hidden window.
      for (const Window* strip : {static_cast<const Window*>(shown.bottomShadow()), static_cast<const Window*>(shown.rightShadow())})
        EXPECT_EQ(detail::widgetOf(*strip)->parentWidget(), detail::widgetOf(shown));
    }).endWith(IDOK);
    where();
    ASSERT_EQ(ui.dialogsShown().size(), before + 1);
    EXPECT_EQ(ui.dialogsShown().back(), help);
  }
};

}  // namespace

TEST_F(RightClickHelpTest, EveryKindOfControlOfBothWindowsOpensItsHelp) {
  writeCatalog({"Anna|Tolstoy|Novel"});
  startProgram();
  catalog::ContentsWindow& book = contents();
  struct Case {
    const char* help;
    int control;  // 0: the window itself
  };
  // Cell offsets 3, 1 and 5 leave remainders 0, 1 and 2 when divided by three, and each of the
  // three expects a different help dialog.
  const Case contentsCases[] = {
      {"260", catalog::bookId::filters}, {"138", catalog::bookId::colors}, {"121", catalog::bookId::help},
      {"170", catalog::bookId::firstLetter + 3}, {"640", catalog::bookId::firstCell + 3},
      {"641", catalog::bookId::firstCell + 1}, {"642", catalog::bookId::firstCell + 5},
      {"124", catalog::bookId::findBox}, {"134", 0},
  };
  // A point on the left page, beside the first title cell.
  const Rect page = *book.itemRect(catalog::bookId::leftPage);
  const Rect cell = *book.itemRect(catalog::bookId::firstCell);
  // The click meant for the window itself lands at page.left + 2, so this keeps it at least two
  // pixels left of the cell. On the cell it would ask for the cell's help instead of "134".
  ASSERT_GT(cell.left, page.left + 3);
  const Point beside = book.screenToClient({page.left + 2, cell.top + 2});
  for (const Case& c : contentsCases)
    expectHelp(c.help, [&] { c.control != 0 ? rightClick(book, c.control) : rightClickAt(book, beside); });

  const Case detailsCases[] = {
      {"152", catalog::detailId::ok}, {"136", catalog::detailId::previous}, {"601", 601},
      {"602", 602},  // the author drop-down, clicked on its edit part
      {"603", 603}, {"204", 204}, {"218", 218}, {"133", 0},
  };
  // The details window is open only while its script runs, so the whole table is walked inside the
  // script.
  ui.expectDialog("DETAIL_DLG").run([&](Dialog& d) {
    for (const Case& c : detailsCases)
      expectHelp(c.help, [&] { c.control != 0 ? rightClick(d, c.control) : rightClickAt(d, {4, 300}); });
  }).endWith(IDCANCEL);
  book.openDetails(0);
}

// Control 998 opens the help in both dialogs. The action given to `expectHelp` is a plain click
// here, since the helper does not depend on what opens the dialog.
TEST_F(RightClickHelpTest, TheHelpButtonsOfTheListDialogsOpenTheirHelp) {
  writeCatalog({"Anna|Tolstoy|Novel"});
  startProgram();
  ui.expectDialog("FILTERS_DLG").run([&](Dialog& d) { expectHelp("FILTERS_HLP", [&] { click(d, 998); }); }).endWith(IDCANCEL);
  click(contents(), catalog::bookId::filters);
  ui.expectDialog("CATEGORIES_DLG").run([&](Dialog& d) { expectHelp("LIST_HLP", [&] { click(d, 998); }); }).endWith(IDCANCEL);
  click(contents(), catalog::bookId::lists);
}

TEST_F(RightClickHelpTest, TheListDialogsButtonsWearTheProgramsFaces) {
  writeCatalog({"Anna|Tolstoy|Novel"});
  startProgram();
  const auto expectFaces = [](Dialog& d) {
    for (int id : {IDOK, IDCANCEL, 235, 237}) {
      SCOPED_TRACE(id);
      // The cast gives null both for a missing control and for a control of another class, so one
      // check covers both.
      auto* face = dynamic_cast<catalog::FaceButton*>(d.control(id));
      ASSERT_NE(face, nullptr);
      EXPECT_NE(catalog::glyphOf(id), catalog::Glyph::None);
    }
  };
  ui.expectDialog("FILTERS_DLG").run(expectFaces).endWith(IDCANCEL);
  click(contents(), catalog::bookId::filters);
  ui.expectDialog("CATEGORIES_DLG").run(expectFaces).endWith(IDCANCEL);
  click(contents(), catalog::bookId::lists);
}

// The shadow is two strips ten pixels thick, shifted ten pixels right and down. For a dialog at
// (100, 100, 300, 200) the bottom strip is (110, 200, 310, 210) and the right one (300, 110, 310,
// 210); they overlap in the corner square.
TEST_F(RightClickHelpTest, TheShadowFollowsTheHelpDialog) {
  writeCatalog({"Anna|Tolstoy|Novel"});
  startProgram();
  ui.expectDialog("110").run([](Dialog& d) {
    auto& help = dynamic_cast<catalog::HelpDialog&>(d);
    const Rect r = d.windowRect();
    EXPECT_EQ(help.bottomShadow()->windowRect(), (Rect{r.left + 10, r.bottom, r.right + 10, r.bottom + 10}));
    EXPECT_EQ(help.rightShadow()->windowRect(), (Rect{r.right, r.top + 10, r.right + 10, r.bottom + 10}));
    d.moveWindow(r.offset(40, 25), Repaint::Yes);
    processEvents();
    // The rectangle is read again so that the strips are compared with where the dialog really
    // landed. The check on `left` proves that it moved at all; without it, a move that did nothing
    // would pass.
    const Rect moved = d.windowRect();
    EXPECT_EQ(moved.left, r.left + 40);
    EXPECT_EQ(help.bottomShadow()->windowRect(), (Rect{moved.left + 10, moved.bottom, moved.right + 10, moved.bottom + 10}));
    EXPECT_EQ(help.rightShadow()->windowRect(), (Rect{moved.right, moved.top + 10, moved.right + 10, moved.bottom + 10}));
  }).endWith(IDOK);
  rightClick(contents(), catalog::bookId::pageDown);
}

TEST_F(RightClickHelpTest, TheFocusedButtonLooksAndActsAsTheDefault) {
  writeCatalog({"Anna|Tolstoy|Novel"});
  startProgram();
  ui.expectDialog("DETAIL_DLG").run([](Dialog& d) {
    auto& cancel = dynamic_cast<catalog::HelpButton&>(*d.control(catalog::detailId::cancel));
    auto& ok = dynamic_cast<catalog::HelpButton&>(*d.control(catalog::detailId::ok));
    d.focusItem(601);
    // The edit makes the two buttons distinguishable afterwards: OK would file the changed title,
    // Cancel leaves "Anna".
    typeKeys("Re");
    cancel.setFocus();
    processEvents();
    EXPECT_TRUE(cancel.isDefault());
    ok.setFocus();
    processEvents();
    EXPECT_FALSE(cancel.isDefault());
    EXPECT_TRUE(ok.isDefault());
    cancel.setFocus();
    processEvents();
    pressKey(VK_RETURN);  // presses Cancel, the focused button
    // This script has no `endWith`, so the Return key itself must have ended the dialog.
    EXPECT_FALSE(d.isModal());
  });
  contents().openDetails(0);
  EXPECT_EQ(contents().catalog().letter('A').at(0).title(), "Anna");  // Cancel, not OK, was pressed
}

// Two records are needed to tell which one was removed. Anna is chosen with a left click, then the
// right click goes to another cell. Had it moved the choice to the second entry, "Awake" would be
// removed and "Anna" left.
TEST_F(RightClickHelpTest, TheNextCommandActsOnTheEntryChosenBeforeARightClick) {
  writeCatalog({"Anna|Tolstoy|Novel", "Awake|Zilles|Essay"});
  startProgram();
  click(contents(), catalog::bookId::firstCell);  // Anna
  ui.expectDialog("640").endWith(IDCANCEL);       // Escape
  rightClick(contents(), catalog::bookId::firstCell + 3);
  ui.expectMessageBox("CONFIRM").answer(IDYES);
  click(contents(), catalog::bookId::remove);
  EXPECT_EQ(shownTitles(), (std::vector<std::string>{"Awake"}));
}

TEST_F(RightClickHelpTest, ADropDownOpensOneHelpDialogAtATime) {
  writeCatalog({"Anna|Tolstoy|Novel"});
  startProgram();
  ui.expectDialog("DETAIL_DLG").run([&](Dialog& details) {
    Window& authors = *details.control(602);
    ui.expectDialog("602").run([&](Dialog&) {
      // A second right click while the first one's help is open opens nothing.
      authors.send(WM_RBUTTONDOWN, 0, makeLParam(5, 5));
    }).endWith(IDOK);
    rightClick(details, 602);
    EXPECT_EQ(std::count(ui.dialogsShown().begin(), ui.dialogsShown().end(), "602"), 1);
  }).endWith(IDCANCEL);
  contents().openDetails(0);
}

TEST_F(RightClickHelpTest, AboutOpensFromBothWindows) {
  writeCatalog({"Anna|Tolstoy|Novel"});
  startProgram();
  ui.expectDialog("ABOUT_DLG").run([](Dialog& d) { EXPECT_EQ(d.caption(), "About"); }).endWith(IDOK);
  click(contents(), catalog::bookId::about);
  ui.expectDialog("DETAIL_DLG").run([&](Dialog& details) {
    ui.expectDialog("ABOUT_DLG").endWith(IDOK);
    click(details, catalog::detailId::about);
  }).endWith(IDCANCEL);
  contents().openDetails(0);
  EXPECT_EQ(std::count(ui.dialogsShown().begin(), ui.dialogsShown().end(), "ABOUT_DLG"), 2);
}
