/*
 * Checks how the records' field values flow into the pick lists, and whether a value is still in
 * use by a record. Merging walks the catalogue by letter and adds values a list lacks to both its
 * items and its selection, counting those that find no room. The usage check looks at filed and
 * hidden records alike. Both compare texts exactly and leave the current letter as it was.
 */
#include "catalog/lists/ListValues.h"

#include <gtest/gtest.h>

#include "CatalogWithRecords.h"
#include "catalog/lists/PickLists.h"

using catalog::ListKind;
using catalog::SortedTextList;
using Texts = std::vector<std::string>;

namespace {

class ListValuesTest : public testing::Test, public listtest::CatalogWithRecords {
 protected:
  void SetUp() override { lists.load(); }
};


}  // namespace

TEST_F(ListValuesTest, MergeAddsTheRecordsNewValuesToItemsAndSelection) {
  file({"Zen", "Pirsig", "Philosophy", "", "Shelf 1"});
  file({"Emma", "Austen", "Fiction", "Penguin", ""});
  file({"Anna", "austen", "Fiction", "Penguin", "Shelf 1"});
  ASSERT_TRUE(lists.add(ListKind::Categories, "Philosophy"));
  // Leaves Philosophy among the items but unselected, the state that the merge must not undo
  // although a record uses it.
  lists.list(ListKind::Categories).selected.remove("Philosophy");
  catalog.setLetter('M');

  const catalog::MergeOutcome outcome = catalog::mergeListValues(catalog, lists);
  EXPECT_FALSE(outcome.anyRefused());
  EXPECT_EQ(catalog.currentLetter(), 'M');
  // "Austen" and "austen" are two values; the lower-case one sorts last, even after Unknown.
  EXPECT_EQ(items(ListKind::Authors), (Texts{"Austen", "Pirsig", "Unknown", "austen"}));
  EXPECT_EQ(selected(ListKind::Authors), items(ListKind::Authors));
  EXPECT_EQ(items(ListKind::Categories), (Texts{"Fiction", "Philosophy", "Unknown"}));
  // An item the list held already keeps its place in or out of the selection.
  EXPECT_EQ(selected(ListKind::Categories), (Texts{"Fiction", "Unknown"}));
  EXPECT_EQ(items(ListKind::Publishers), (Texts{"Penguin", "Unknown"}));
  EXPECT_EQ(items(ListKind::Location), (Texts{"Shelf 1", "Unknown"}));
}

TEST_F(ListValuesTest, MergeIntoAFullListGivesTheRoomToTheFirstValuesInCatalogueOrder) {
  Texts texts;
  // With Unknown added below, the list holds two texts fewer than its limit, so two of the three
  // new publishers fit.
  for (int i = 0; i < SortedTextList::kMaxTexts - 3; ++i) texts.push_back("p" + std::to_string(100000 + i));
  texts.push_back("Unknown");
  lists.replaceItems(ListKind::Publishers, SortedTextList::fromTexts(texts));
  // Filed first but under 'C', so it shows that the order of letters decides, not the order of
  // filing.
  file({"Cid", "", "", "Zephyr", ""});
  file({"Bede", "", "", "Mills", ""});
  file({"Abel", "", "", "Yeats", ""});
  file({"Axe", "", "", "Mills", ""});

  const catalog::MergeOutcome outcome = catalog::mergeListValues(catalog, lists);
  // Mills occurs in two records but takes one place; Yeats takes the other, and Zephyr alone is
  // refused.
  EXPECT_EQ(outcome.refused[catalog::slotOf(ListKind::Publishers)], 1u);
  EXPECT_TRUE(outcome.anyRefused());
  const SortedTextList& publishers = lists.list(ListKind::Publishers).items;
  EXPECT_EQ(publishers.count(), SortedTextList::kMaxTexts);
  EXPECT_TRUE(publishers.contains("Yeats"));  // under 'A'
  EXPECT_TRUE(publishers.contains("Mills"));  // under 'A' and 'B'
  EXPECT_FALSE(publishers.contains("Zephyr"));
  for (const std::string& t : texts) ASSERT_TRUE(publishers.contains(t)) << t;
  EXPECT_TRUE(lists.list(ListKind::Publishers).selected.contains("Yeats"));
  EXPECT_FALSE(lists.list(ListKind::Publishers).selected.contains("Zephyr"));
}

TEST_F(ListValuesTest, ValueIsUsedOnlyByAFiledRecordWithExactlyThatText) {
  file({"Emma", "Austen", "Fiction", "Penguin", "Shelf 1"});
  file({"Wuthering Heights", "Bront\xEB", "", "", ""});
  // Makes Emma record 0 for takeRecord below, and leaves the other record under a letter that is
  // not current.
  catalog.setLetter('E');

  EXPECT_TRUE(catalog::isValueUsed(catalog, hidden, ListKind::Authors, "Austen"));
  EXPECT_TRUE(catalog::isValueUsed(catalog, hidden, ListKind::Authors, "Bront\xEB"));
  EXPECT_FALSE(catalog::isValueUsed(catalog, hidden, ListKind::Authors, "austen"));
  // Penguin is in the record, but as its publisher; only the field belonging to the list counts.
  EXPECT_FALSE(catalog::isValueUsed(catalog, hidden, ListKind::Authors, "Penguin"));
  EXPECT_TRUE(catalog::isValueUsed(catalog, hidden, ListKind::Publishers, "Penguin"));
  // One record has no category, yet neither the empty text nor Unknown counts as used by it.
  EXPECT_FALSE(catalog::isValueUsed(catalog, hidden, ListKind::Categories, ""));
  EXPECT_FALSE(catalog::isValueUsed(catalog, hidden, ListKind::Categories, "Unknown"));

  // A record open in the details window uses nothing; one a filter hides still uses its values.
  auto taken = catalog.takeRecord(0);
  EXPECT_FALSE(catalog::isValueUsed(catalog, hidden, ListKind::Authors, "Austen"));
  EXPECT_EQ(catalog.currentLetter(), 'E');
  // Emma has to be filed again first, as the filter can only hide records that are in the
  // catalogue.
  ASSERT_EQ(catalog.addRecord(std::move(taken)), nullptr);
  hidden.hideFiltered(catalog, [](const catalog::CatalogRecord& r) { return r.field(catalog::RecordField::author) != "Austen"; });
  EXPECT_TRUE(catalog::isValueUsed(catalog, hidden, ListKind::Authors, "Austen"));
  hidden.restoreHidden(catalog);
}
