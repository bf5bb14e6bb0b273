/*
 * Drives the state behind the lists dialog directly, without opening a window. A test passes the
 * list box's lines in at each switch of list, gets the next list's lines back, and at the end
 * hands the last lines to finish, whose result replaces the items of the pick lists. Until that
 * point the pick lists must stay as they were. The other tests ask the state for verdicts on
 * deleting and adding, and check that a list at its maximum size comes through intact.
 */
#include "catalog/lists/ListsDialogState.h"

#include <gtest/gtest.h>

#include "CatalogWithRecords.h"
#include "catalog/lists/PickLists.h"

using catalog::DeletionVerdict;
using catalog::ListKind;
using catalog::ListsDialogState;
using catalog::NewItemVerdict;
using catalog::SortedTextList;
using Texts = std::vector<std::string>;

namespace {

// The CatalogWithRecords base supplies lists, catalog, hidden, file, items and selected, which the
// tests use as if they were their own.
class ListsDialogStateTest : public testing::Test, public listtest::CatalogWithRecords {
 protected:
  void SetUp() override {
    // load comes first because it gives each list its Unknown item. add also selects what it adds,
    // so the texts below start out as part of the filter selection.
    lists.load();
    for (const char* author : {"Austen", "Pirsig"}) ASSERT_TRUE(lists.add(ListKind::Authors, author));
    ASSERT_TRUE(lists.add(ListKind::Categories, "Fiction"));
  }
  // What the dialog's OK hands on, made the lists' items.
  void finish(ListsDialogState& state, const Texts& lines) {
    // The result has one list of items per kind. Kinds that the test never showed are replaced
    // too, so finish has to return their loaded items unchanged.
    const catalog::ListItems& finished = state.finish(lines);
    for (const ListKind kind : catalog::kListKinds) lists.replaceItems(kind, finished[catalog::slotOf(kind)]);
  }
};


}  // namespace

TEST_F(ListsDialogStateTest, WorkingCopiesFollowTheListBoxAndOnlyOkHandsThemOn) {
  ListsDialogState state(lists);
  EXPECT_EQ(state.shownKind(), ListKind::Authors);
  Texts lines = state.workingItems(ListKind::Authors).texts();
  EXPECT_EQ(lines, (Texts{"Austen", "Pirsig", "Unknown"}));

  // Only the local lines grow here, as the list box would. The state learns of Woolf when choose
  // reads the lines back.
  lines.push_back("Woolf");
  lines = state.choose(ListKind::Categories, lines);
  EXPECT_EQ(state.shownKind(), ListKind::Categories);
  EXPECT_EQ(state.chosenKind(), ListKind::Categories);
  EXPECT_EQ(lines, (Texts{"Fiction", "Unknown"}));
  // Poetry added twice, in the list box's own order, collapses into one item.
  lines.insert(lines.begin(), "Poetry");
  lines.push_back("Poetry");
  // These lines are filed under Categories, the kind shown until now. What comes back is the
  // Authors copy, with Woolf kept from the earlier switch.
  lines = state.choose(ListKind::Authors, lines);
  EXPECT_EQ(lines, (Texts{"Austen", "Pirsig", "Unknown", "Woolf"}));
  EXPECT_EQ(items(ListKind::Authors), (Texts{"Austen", "Pirsig", "Unknown"}));  // nothing applied yet

  // The lines passed now belong to Authors, the shown kind. Poetry reaches Categories through the
  // copy stored at the switch before.
  finish(state, lines);
  EXPECT_EQ(items(ListKind::Authors), (Texts{"Austen", "Pirsig", "Unknown", "Woolf"}));
  EXPECT_EQ(items(ListKind::Categories), (Texts{"Fiction", "Poetry", "Unknown"}));
  EXPECT_EQ(items(ListKind::Publishers), Texts{"Unknown"});
  // Items added here start out of the filter selection.
  EXPECT_EQ(selected(ListKind::Authors), (Texts{"Austen", "Pirsig", "Unknown"}));
  EXPECT_EQ(selected(ListKind::Categories), (Texts{"Fiction", "Unknown"}));
}

TEST_F(ListsDialogStateTest, DeletionIsRefusedForTextsFiledRecordsUseAndForUnknown) {
  // The record has Austen as its author and the text Unknown as its category. Unknown is therefore
  // in use among the categories, while among the authors it stands for an empty field.
  file({"Emma", "Austen", "Unknown", "", ""});
  struct Case {
    ListKind kind;
    const char* text;
    DeletionVerdict verdict;
  };
  // The match is exact in case and confined to the shown list's own field: austen may be deleted
  // after a question, and so may Austen as a category. An empty text is ignored.
  const Case cases[] = {
      {ListKind::Authors, "Austen", DeletionVerdict::InUse},
      {ListKind::Authors, "austen", DeletionVerdict::Ask},
      {ListKind::Authors, "Pirsig", DeletionVerdict::Ask},
      {ListKind::Authors, "", DeletionVerdict::Ignore},
      {ListKind::Authors, "Unknown", DeletionVerdict::StandsForEmptyField},
      {ListKind::Categories, "Austen", DeletionVerdict::Ask},
      {ListKind::Categories, "Unknown", DeletionVerdict::InUse},  // a category literally named so
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << catalog::nameOf(c.kind) << " '" << c.text << "'");
    ListsDialogState state(lists);
    // checkDeletion takes no kind and judges the text against the shown list. A fresh state shows
    // Authors, so another kind has to be chosen first.
    if (c.kind != ListKind::Authors) (void)state.choose(c.kind, state.workingItems(ListKind::Authors).texts());
    EXPECT_EQ(state.checkDeletion(catalog, hidden, c.text), c.verdict);
  }
}

TEST_F(ListsDialogStateTest, AddIsRefusedOnlyWhenTheListHoldsAsManyDifferentTextsAsItCan) {
  Texts full;
  // Starting at 100000 keeps each number at six digits, so the texts are all different and already
  // in byte order.
  for (int i = 0; i < SortedTextList::kMaxTexts; ++i) full.push_back("t" + std::to_string(100000 + i));
  Texts fullWithRepeats = full;
  // The box still has kMaxTexts lines, but the first text now occurs twice. That leaves kMaxTexts
  // - 1 different texts and room for one more.
  fullWithRepeats.back() = full.front();
  struct Case {
    const char* name;
    // A reference to one of the local vectors, which must outlive the table.
    const Texts& lines;
    std::string text;
    NewItemVerdict verdict;
  };
  const Texts few = {"Austen", "Unknown"};
  const Case cases[] = {
      {"nothing typed", few, "", NewItemVerdict::Ignore},
      {"new text", few, "Woolf", NewItemVerdict::Add},
      {"a text already there", few, "Austen", NewItemVerdict::Add},
      {"full list, new text", full, "Woolf", NewItemVerdict::ListFull},
      {"full list, a text already there", full, full[5], NewItemVerdict::Add},
      {"full box with a repeated line", fullWithRepeats, "Woolf", NewItemVerdict::Add},
  };
  ListsDialogState state(lists);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(state.checkNewItem(c.lines, c.text), c.verdict);
  }
}

TEST_F(ListsDialogStateTest, OkWithAFullListKeepsEveryItem) {
  Texts full = {"Unknown"};
  // Counting from 1 leaves one place for Unknown, so the total is exactly kMaxTexts. Unknown sorts
  // first because U has a lower byte value than t.
  for (int i = 1; i < SortedTextList::kMaxTexts; ++i) full.push_back("t" + std::to_string(100000 + i));
  lists.replaceItems(ListKind::Publishers, SortedTextList::fromTexts(full));
  ListsDialogState state(lists);
  const Texts lines = state.choose(ListKind::Publishers, state.workingItems(ListKind::Authors).texts());
  finish(state, lines);
  EXPECT_EQ(lists.list(ListKind::Publishers).items.count(), SortedTextList::kMaxTexts);
  // Comparing inside EXPECT_TRUE reports a mismatch without printing the two long lists.
  EXPECT_TRUE(lists.list(ListKind::Publishers).items.texts() == SortedTextList::fromTexts(full).texts());
}
