/*
 * Checks how the contents view steps through spreads of twelve records, letter by letter. A
 * position is a letter plus the index of the first record on its spread. Each case hands a
 * position and a lookup of record counts to a free function and compares what comes back, so the
 * tests share no state.
 */
#include "catalog/contents/PageNavigation.h"

#include <gtest/gtest.h>

#include <map>

using catalog::PagePosition;

namespace {

// The lambda keeps its own copy of the table, and a letter that is not listed counts as having 0
// records.
catalog::LetterCount counts(std::map<char, int> table) {
  return [table](char letter) {
    const auto it = table.find(letter);
    return it == table.end() ? 0 : it->second;
  };
}

}  // namespace

TEST(PageNavigation, PageDownOverAFullLastSpreadShowsAnEmptySpreadThenTheNextLetter) {
  const auto count = counts({{'C', 12}});
  PagePosition at{'C', 0};
  at = catalog::pageDown(at, count);
  EXPECT_EQ(at, (PagePosition{'C', 12}));
  at = catalog::pageDown(at, count);
  EXPECT_EQ(at, (PagePosition{'D', 0}));
}

TEST(PageNavigation, PageUpFromALettersFirstSpread) {
  struct Case {
    int previousCount;
    int wantFirst;
  };
  // 13 records: the spread holding the 13th; 12: the empty spread after them; 0: the first.
  const Case cases[] = {{13, 12}, {12, 12}, {24, 24}, {11, 0}, {1, 0}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previousCount);
    EXPECT_EQ(catalog::pageUp({'D', 0}, counts({{'C', c.previousCount}})), (PagePosition{'C', c.wantFirst}));
  }
  // Inside a letter the step is 24 - 12 = 12, whatever the counts say: the table here is empty.
  EXPECT_EQ(catalog::pageUp({'D', 24}, counts({})), (PagePosition{'D', 12}));
}

TEST(PageNavigation, FirstSpreadOfAIsTheStartAndPageUpLeavesIt) {
  EXPECT_TRUE(catalog::atFirstPage({'A', 0}));
  EXPECT_FALSE(catalog::atFirstPage({'A', 12}));
  // No letter comes before A, so the position is returned as it came, not rounded to 0.
  EXPECT_EQ(catalog::pageUp({'A', 5}, counts({})), (PagePosition{'A', 5}));
}

TEST(PageNavigation, PageDownOnZ) {
  // Five records: nothing after the first spread. Twelve: an empty spread, then nothing.
  EXPECT_FALSE(catalog::canPageDown({'Z', 0}, counts({{'Z', 5}}), false));
  EXPECT_TRUE(catalog::canPageDown({'Z', 0}, counts({{'Z', 12}}), true));
  EXPECT_EQ(catalog::pageDown({'Z', 0}, counts({{'Z', 12}})), (PagePosition{'Z', 12}));
  EXPECT_FALSE(catalog::canPageDown({'Z', 12}, counts({{'Z', 12}}), false));
  EXPECT_TRUE(catalog::canPageDown({'Y', 0}, counts({}), false));
}

TEST(PageNavigation, LastShowsTheSpreadHoldingZsLastRecord) {
  EXPECT_EQ(catalog::lastPage(counts({})), (PagePosition{'Z', 0}));
  EXPECT_EQ(catalog::lastPage(counts({{'Z', 12}})), (PagePosition{'Z', 0}));
  // The start is that of the spread with record index 12, the 13th. With 12 records the last index
  // is 11, which gives 0, so the empty spread is not shown here.
  EXPECT_EQ(catalog::lastPage(counts({{'Z', 13}})), (PagePosition{'Z', 12}));
  EXPECT_EQ(catalog::gotoLetter(25), (PagePosition{'Z', 0}));
  // 27 / 12 is 2 whole spreads, and 2 * 12 = 24.
  EXPECT_EQ(catalog::spreadOf('D', 27), (PagePosition{'D', 24}));
}
