/*
 * Checks which records a filter lets through, and how the dialog's choices reach the lists. The
 * fixture files five records and merges their values into the pick lists; a test then narrows a
 * list's selection and reads the titles that pass. The dialog state edits copies, so its result
 * changes the filter only after the test stores it in the lists.
 */
#include <gtest/gtest.h>

#include "CatalogWithRecords.h"
#include "catalog/lists/Filters.h"
#include "catalog/lists/FiltersDialogState.h"
#include "catalog/lists/ListValues.h"
#include "catalog/lists/PickLists.h"

using catalog::ListKind;
using Texts = std::vector<std::string>;

namespace {

class FiltersTest : public testing::Test, public listtest::CatalogWithRecords {
 protected:
  // The merge must follow the filing: it takes the records' values into items and selections, so
  // all five records pass at the start.
  void SetUp() override {
    lists.load();
    for (const listtest::Entry& e : std::initializer_list<listtest::Entry>{
             {"Dune", "Herbert", "Fiction", "Chilton", "Shelf 1"},
             {"Cosmos", "Sagan", "Science", "Random", "Shelf 2"},
             {"Contact", "Sagan", "Fiction", "Simon", ""},
             {"Emma", "Austen", "", "Penguin", "Shelf 1"},
             {"Euclid", "Euclid", "Science Fiction", "Penguin", "Shelf 2"},
         })
      file(e);
    (void)catalog::mergeListValues(catalog, lists);
  }
  // Titles of the records that pass, in catalogue order.
  Texts passing() {
    Texts titles;
    // Built afresh on each call, so a selection changed since the last call counts.
    const catalog::FilterSet filters(lists);
    for (const auto& letter : catalog.letters())
      for (int i = 0; i < letter.count(); ++i)
        if (filters.passes(letter.at(i))) titles.emplace_back(letter.at(i).title());
    return titles;
  }
  void select(ListKind kind, const Texts& texts) {
    lists.list(kind).selected = catalog::SortedTextList::fromTexts(texts);
  }
};

}  // namespace

TEST_F(FiltersTest, ChoicesCombineWithOrInsideAListAndWithAndAcrossLists) {
  EXPECT_EQ(passing(), (Texts{"Contact", "Cosmos", "Dune", "Emma", "Euclid"}));
  select(ListKind::Categories, {"Science", "Fiction"});
  select(ListKind::Authors, {"Sagan", "Herbert"});
  // Contact and Dune come in by Fiction, Cosmos by Science. Emma and Euclid fail on both lists.
  EXPECT_EQ(passing(), (Texts{"Contact", "Cosmos", "Dune"}));
  select(ListKind::Categories, {"science"});  // byte for byte: no category is spelt so
  EXPECT_EQ(passing(), Texts{});
}

TEST_F(FiltersTest, AnEmptyFieldPassesOnlyWhileUnknownIsSelected) {
  select(ListKind::Categories, {"Fiction", "Science", "Science Fiction"});
  EXPECT_EQ(passing(), (Texts{"Contact", "Cosmos", "Dune", "Euclid"}));
  select(ListKind::Categories, {"Unknown"});
  EXPECT_EQ(passing(), Texts{"Emma"});
  select(ListKind::Categories, {"Fiction", "Science", "Science Fiction", "Unknown"});
  select(ListKind::Location, {"Shelf 1", "Shelf 2"});  // Contact has no location
  // Emma passes again by the selected Unknown category and her Shelf 1; Contact now fails on
  // location alone, as Unknown is not selected there.
  EXPECT_EQ(passing(), (Texts{"Cosmos", "Dune", "Emma", "Euclid"}));
}

TEST_F(FiltersTest, DialogStateWorksOnCopiesUntilFinished) {
  catalog::FiltersDialogState state(lists);
  EXPECT_EQ(state.shownKind(), ListKind::Authors);
  // Sagan wrote two records but is listed once, and Unknown is listed though no record lacks an
  // author.
  EXPECT_EQ(state.allItems(), (Texts{"Austen", "Euclid", "Herbert", "Sagan", "Unknown"}));
  // Unselect All on Authors, then a look at Categories: the authors' choice is kept.
  EXPECT_EQ(state.choose(ListKind::Categories, {}), (Texts{"Fiction", "Science", "Science Fiction", "Unknown"}));
  EXPECT_TRUE(state.workingItems(ListKind::Authors).empty());
  EXPECT_EQ(lists.list(ListKind::Authors).selected.count(), 5);  // not applied yet
  // The texts passed are the final choice for the list shown, Categories; the repeated Science is
  // kept once.
  const catalog::FilterSelections& chosen = state.finish({"Science", "Science", "Fiction"});
  for (const ListKind kind : catalog::kListKinds) lists.list(kind).selected = chosen[catalog::slotOf(kind)];
  EXPECT_TRUE(lists.list(ListKind::Authors).selected.empty());
  EXPECT_EQ(lists.list(ListKind::Categories).selected.texts(), (Texts{"Fiction", "Science"}));
  // An empty selection passes nothing: with no author chosen, the two categories cannot let a
  // record in.
  EXPECT_EQ(passing(), Texts{});
}

TEST_F(FiltersTest, AddTakesEveryValueNotAlreadySelectedByteForByte) {
  struct Case {
    const char* name;
    Texts selected;
    const char* text;
    bool added;
  };
  const Case cases[] = {
      {"a longer value is another value", {"Science Fiction"}, "Science", true},
      {"the same value", {"Science"}, "Science", false},
      {"a value differing in case", {"Science"}, "science", true},
      {"nothing selected in All Items", {}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(catalog::FiltersDialogState::canAdd(c.selected, c.text), c.added);
  }
  // The empty text is left out, in line with canAdd refusing it above.
  EXPECT_EQ(catalog::FiltersDialogState::selectAll({"", "Fiction", "Unknown"}), (Texts{"Fiction", "Unknown"}));
}
