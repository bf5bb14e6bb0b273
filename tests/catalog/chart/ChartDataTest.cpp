/*
 * Checks the data side of the charts: how a series orders, labels and sums its items, how a page
 * cuts that series into at most twelve slots, and how numbers become padded text. Small helpers
 * flatten a series or a page into strings such as "B 9" or "3=4", so that one comparison covers
 * names, values and order together. A page is a position beside the series, not a copy of it: the
 * tests move it by storing the result of nextPageStart in pageStart, and the walk is over when
 * that result is 0 again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/chart/ChartNumbers.h"
#include "catalog/chart/ChartPage.h"
#include "catalog/chart/ChartSeries.h"

namespace {

using catalog::ChartPage;
using catalog::ChartSeries;
using catalog::SeriesOrder;

std::vector<std::string> itemsOf(const ChartSeries& series) {
  std::vector<std::string> out;
  // Values are cut to whole numbers for the text, so the tests that use this helper set whole
  // values.
  for (int i = 0; i < series.count(); ++i)
    out.push_back(series.item(i).name + " " + std::to_string(static_cast<int>(series.item(i).value)));
  return out;
}

TEST(ChartSeriesTest, ValueOrderIsDescendingWithLaterTiesLater) {
  ChartSeries series(SeriesOrder::ByValue);
  // The first element names std::pair and so fixes the element type; the bare braces after it
  // convert to that type.
  for (const auto& [name, value] : {std::pair{"A", 5}, {"B", 9}, {"C", 5}, {"D", 7}}) series.setValue(name, value);
  EXPECT_EQ(itemsOf(series), (std::vector<std::string>{"B 9", "D 7", "A 5", "C 5"}));

  // A new value replaces the old one and moves the item after its equals.
  series.setValue("B", 5);
  // E ties with D at 7 and is set later, so it lands behind D but ahead of the fives.
  series.setValue("E", 7);
  EXPECT_EQ(itemsOf(series), (std::vector<std::string>{"D 7", "E 7", "A 5", "C 5", "B 5"}));
}

TEST(ChartSeriesTest, InsertionOrderKeepsAnItemWhereItWasFirstSet) {
  ChartSeries series(SeriesOrder::Insertion);
  series.setValue("A", 1);
  series.setValue("B", 2);
  series.setValue("A", 7);
  EXPECT_EQ(itemsOf(series), (std::vector<std::string>{"A 7", "B 2"}));
}

TEST(ChartSeriesTest, NamesAreComparedWholeAndOnlyTheirLabelsAreCut) {
  ChartSeries series(SeriesOrder::Insertion);
  series.setValue("Encyclopaedia A", 1);
  series.setValue("Encyclopaedia B", 2);
  // The two names share their first eleven characters and get the same label. Two items here show
  // that setValue tells names apart by their full text, not by the label.
  ASSERT_EQ(series.count(), 2);
  series.setValue("Encyclopedia", 3);  // 12 characters: whole
  // A longer name is cut to eleven characters plus \x85, the ellipsis in Windows-1252, so a label
  // takes twelve characters at most.
  EXPECT_EQ(series.item(0).label(), "Encyclopaed\x85");
  EXPECT_EQ(series.item(1).label(), "Encyclopaed\x85");
  EXPECT_EQ(series.item(2).label(), "Encyclopedia");
  EXPECT_EQ(series.sumFrom(0), 6);
}

TEST(ChartSeriesTest, SumsAndMaximaClampTheirRange) {
  ChartSeries series(SeriesOrder::Insertion);
  // An empty series has the maximum 0, although the range asked for covers twelve slots.
  EXPECT_EQ(series.maxOf(0, 11), 0);
  for (const auto& [name, value] : {std::pair{"A", 4}, {"B", 9}, {"C", 2}}) series.setValue(name, value);
  // A start below 0 counts as 0, giving 4 + 9 + 2 = 15. A start at the count or past it leaves
  // nothing to add, hence the two zeros below.
  EXPECT_EQ(series.sumFrom(-3), 15);
  EXPECT_EQ(series.sumFrom(1), 11);
  EXPECT_EQ(series.sumFrom(3), 0);
  EXPECT_EQ(series.sumFrom(99), 0);
  EXPECT_EQ(series.maxOf(-1, 99), 9);
  // A range whose end lies before its start holds no item.
  EXPECT_EQ(series.maxOf(2, 1), 0);
}

// Items "0", "1", ... with values 1, 2, ...
ChartSeries countingSeries(int count) {
  ChartSeries series(SeriesOrder::Insertion);
  // Item i has the value i + 1, so sums have a closed form: the first eleven items make 66, and n
  // items make n(n + 1) / 2.
  for (int i = 0; i < count; ++i) series.setValue(std::to_string(i), i + 1);
  return series;
}

// The slots of the page, as "label=value".
std::vector<std::string> slotsOf(const ChartSeries& series, const ChartPage& page) {
  std::vector<std::string> out;
  // pageLast is inclusive. The "Other" test has to come before the name, because the series has an
  // ordinary item at that index too, the first of those that the slot adds up.
  for (int i = page.pageStart; i <= catalog::pageLast(series, page); ++i) {
    const std::string label = catalog::isOtherSlot(series, page, i) ? "Other" : series.item(i).name;
    out.push_back(label + "=" + std::to_string(static_cast<long long>(catalog::slotValue(series, page, i))));
  }
  return out;
}

// Both ends are inclusive, and the values follow countingSeries, so slotRange(0, 10) is the eleven
// items of a full first page.
std::vector<std::string> slotRange(int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(std::to_string(i) + "=" + std::to_string(i + 1));
  return out;
}

std::vector<std::string> withOther(std::vector<std::string> slots, long long other) {
  slots.push_back("Other=" + std::to_string(other));
  return slots;
}

TEST(ChartPageTest, PagesOfTwelveSlotsEndInOtherWhileItemsRemainAndWrapToTheFirst) {
  struct Case {
    int count;
    std::vector<std::vector<std::string>> pages;  // from the first page until it comes round again
  };
  // Twelve items still fit one page. With 13, eleven are shown and the last two share a slot worth
  // 25. With 24, thirteen remain after the first page, one too many for twelve slots, so the
  // second page ends in "Other" as well and a third page shows the last two.
  const Case cases[] = {
      {1, {slotRange(0, 0)}},
      {12, {slotRange(0, 11)}},
      {13, {withOther(slotRange(0, 10), 12 + 13), slotRange(11, 12)}},
      {23, {withOther(slotRange(0, 10), 23 * 24 / 2 - 66), slotRange(11, 22)}},
      {24, {withOther(slotRange(0, 10), 24 * 25 / 2 - 66), withOther(slotRange(11, 21), 23 + 24), slotRange(22, 23)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    const ChartSeries series = countingSeries(c.count);
    ChartPage page;
    for (std::size_t p = 0; p < c.pages.size(); ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(slotsOf(series, page), c.pages[p]);
      EXPECT_EQ(catalog::isLastPage(series, page), p + 1 == c.pages.size());
      page.pageStart = catalog::nextPageStart(series, page);
    }
    EXPECT_EQ(page.pageStart, 0);
  }
}

TEST(ChartPageTest, TheFirstPagesMaximumScalesEveryPage) {
  const ChartSeries series = countingSeries(24);
  ChartPage page;
  EXPECT_EQ(catalog::pageMax(series, page), 24 * 25 / 2 - 66);  // the first "Other" slot
  page.pageStart = 11;
  // The second page's own largest slot would be its "Other", 23 + 24 = 47, yet the answer stays at
  // 234.
  EXPECT_EQ(catalog::pageMax(series, page), 24 * 25 / 2 - 66);

  ChartSeries zeros(SeriesOrder::Insertion);
  zeros.setValue("A", 0);
  ChartPage zeroPage;
  EXPECT_EQ(catalog::pageMax(zeros, zeroPage), 0);
  zeros.setValue("A", 3);
  EXPECT_EQ(catalog::pageMax(zeros, zeroPage), 3);  // not kept while it was 0
}

TEST(ChartPageTest, PagingCountsBeyondSixteenBits) {
  ChartSeries series(SeriesOrder::Insertion);
  for (int i = 0; i < 40000; ++i) series.setValue(std::to_string(i), 1);
  ChartPage page;
  int pages = 1;
  for (page.pageStart = catalog::nextPageStart(series, page); page.pageStart != 0;
       page.pageStart = catalog::nextPageStart(series, page))
    ++pages;
  // A page moves on by eleven items and the last one may hold twelve, so the count is 39999 / 11
  // rounded up, 3637. The last page then starts at 3636 x 11 = 39996 and has four items.
  EXPECT_EQ(pages, (40000 - 1 + 10) / 11);
  page.pageStart = 39996;  // the last page
  EXPECT_EQ(slotsOf(series, page).size(), 4u);
}

TEST(ChartNumbersTest, FixedPointIsPaddedNeverCutAndRoundsHalvesAwayFromZero) {
  EXPECT_EQ(catalog::fixedText(7, 1, 10), "       7.0");
  EXPECT_EQ(catalog::fixedText(3.5, 1, 10), "       3.5");
  EXPECT_EQ(catalog::fixedText(10, 2, 10), "     10.00");
  // 0.125 is exact in binary and so a true half; rounding to even would give 0.12.
  EXPECT_EQ(catalog::fixedText(0.125, 2, 0), "0.13");
  // The width is a minimum: nine characters stay whole in a field of six.
  EXPECT_EQ(catalog::fixedText(425880, 2, 6), "425880.00");
  // scaledText takes a whole number that already counts the last decimal place, so 333 with one
  // place reads 33.3.
  EXPECT_EQ(catalog::scaledText(333, 1, 12), "        33.3");
  EXPECT_EQ(catalog::scaledText(5, 1, 0), "0.5");
}

}  // namespace
