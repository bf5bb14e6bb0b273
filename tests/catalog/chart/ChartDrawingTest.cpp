/*
 * Draws bar and pie charts into a device context that records its calls as text, and compares
 * those records with coordinates worked out for a 500 by 300 window. chartOf fills, sizes and
 * rescales a chart; a test then paints it, or draws the legend alone, and searches the recorded
 * calls. Bars and legend rows are compared as exact strings. Pie slices are turned back into
 * angles instead, because their end points are whole pixels and match the true angles only nearly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "catalog/chart/BarChart.h"
#include "catalog/chart/PieChart.h"
#include "platform/testing/RecordingDeviceContext.h"

namespace {

using catalog::SeriesOrder;
using platform::testing::RecordingDeviceContext;

// A chart of the given values (items "I0", "I1", ...) at the window's opening size.
template <class Kind>
std::unique_ptr<Kind> chartOf(const std::vector<double>& values, platform::ui::Size size = {500, 300}) {
  // Insertion order keeps values[i] in slot i whatever its size, so expected positions can be read
  // straight off the argument list.
  auto chart = std::make_unique<Kind>(SeriesOrder::Insertion);
  for (std::size_t i = 0; i < values.size(); ++i) chart->series().setValue("I" + std::to_string(i), values[i]);
  chart->setSize(size);
  // This comes after the values and the size are set, so that the scale belongs to the chart as it
  // will be drawn.
  chart->rescale();
  return chart;
}

// The result keeps the order of drawing, which lets tests speak of the first or the twelfth
// rectangle.
std::vector<std::string> callsStartingWith(const RecordingDeviceContext& dc, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& call : dc.calls())
    if (call.rfind(prefix, 0) == 0) out.push_back(call);
  return out;
}

// The whole call has to match, coordinates included, so a shift of one pixel counts as not drawn.
bool drew(const RecordingDeviceContext& dc, const std::string& call) {
  return std::find(dc.calls().begin(), dc.calls().end(), call) != dc.calls().end();
}

TEST(ChartLegendTest, RowsShowPercentagesOrValuesEndingAtTheBoxesRightEdge) {
  auto chart = chartOf<catalog::BarChart>({5, 3, 2});
  RecordingDeviceContext dc;  // 6 pixels a character
  chart->drawLegend(dc);
  // x0 = 500 - 215; each value text is 13 characters and ends at x0 + 192.
  for (const char* call : {R"~(textOut(315,27,"I0"))~", R"~(textOut(399,27,"        50.0%"))~",
                           R"~(textOut(399,42,"        30.0%"))~", R"~(textOut(399,57,"        20.0%"))~",
                           R"~(textOut(315,82,"Total:"))~", R"~(textOut(417,82,"     10.00"))~", "moveTo(315,80)",
                           "lineTo(475,80)", "rectangle(295,30,305,40)", "moveTo(285,20)", "lineTo(485,20)",
                           "lineTo(485,100)", "lineTo(285,100)", "lineTo(285,20)"})
    EXPECT_TRUE(drew(dc, call)) << call;

  // Without the percent sign a value has 12 characters, or 72 pixels, and starts at 405 instead of
  // 399; both end at 477.
  chart->setShowPercent(false);
  // The context is used again, and calls left from the first drawing could satisfy the checks that
  // follow.
  dc.clearCalls();
  chart->drawLegend(dc);
  for (const char* call : {R"~(textOut(405,27,"        5.00"))~", R"~(textOut(405,42,"        3.00"))~",
                           R"~(textOut(405,57,"        2.00"))~"})
    EXPECT_TRUE(drew(dc, call)) << call;
}

TEST(ChartLegendTest, ACutNameIsWholeInTheTipOfItsLine) {
  // Built by hand because chartOf gives short names, which are not cut. The two long names agree
  // in their first fourteen characters, so their labels look the same and the tip is what tells
  // them apart.
  auto chart = std::make_unique<catalog::BarChart>(SeriesOrder::Insertion);
  chart->series().setValue("Alexandrovich Petrov", 2);
  chart->series().setValue("Alexandrovich Pavlov", 1);
  chart->series().setValue("Short", 1);
  chart->setSize({500, 300});
  chart->rescale();
  // The legend's lines are 15 pixels apart from y 27; their text runs from x0 + 30 = 315.
  struct Case {
    platform::ui::Point at;
    const char* tip;
  };
  // The points at y 30, 45 and 60 fall on the three rows. "Short" is shown whole and so has no
  // tip, y 75 lies below the last row, and x 100 lies left of the legend.
  for (const Case& c : {Case{{320, 30}, "Alexandrovich Petrov"}, Case{{320, 45}, "Alexandrovich Pavlov"},
                        Case{{320, 60}, ""}, Case{{320, 75}, ""}, Case{{100, 30}, ""}}) {
    SCOPED_TRACE(c.tip);
    EXPECT_EQ(chart->legendTipAt(c.at), c.tip);
  }
}

TEST(ChartLegendTest, LaterPagesShowSharesOfTheGrandTotalAndASubTotal) {
  std::vector<double> values(11, 1.0);
  values.push_back(1);  // items 11 and 12 are the second page: 1 and 3 of 15
  values.push_back(3);
  auto chart = chartOf<catalog::BarChart>(values);
  RecordingDeviceContext dc;
  chart->drawLegend(dc);
  EXPECT_TRUE(drew(dc, R"~(textOut(315,192,"Other"))~"));
  // "Other" stands for 1 + 3 = 4 of the total 15, which is 26.7%. Its row is the twelfth, at 27 +
  // 11 x 15 = 192.
  EXPECT_TRUE(drew(dc, R"~(textOut(399,192,"        26.7%"))~"));
  EXPECT_TRUE(drew(dc, "selectBrush(solid/#ffffff)"));  // the twelfth row's square
  EXPECT_TRUE(drew(dc, R"~(textOut(315,217,"Total:"))~"));  // legend height 215 for 13 items

  chart->page().pageStart = 11;
  dc.clearCalls();
  chart->drawLegend(dc);
  // The share is still taken of 15, not of the page's own 4: 1 / 15 is 6.7% and 3 / 15 is 20.0%.
  EXPECT_TRUE(drew(dc, R"~(textOut(399,27,"         6.7%"))~"));
  EXPECT_TRUE(drew(dc, R"~(textOut(399,42,"        20.0%"))~"));
  // The line stays at y 217 although this page has two rows, so the legend keeps its height from
  // page to page.
  EXPECT_TRUE(drew(dc, R"~(textOut(315,217,"Sub-Total:"))~"));
  EXPECT_TRUE(drew(dc, R"~(textOut(417,217,"      4.00"))~"));
}

TEST(ChartLegendTest, AnEmptyOrAllZeroSeriesReadsEmptyChartAndDrawsNothingElse) {
  // An all-zero series has items but a total of 0, which leaves nothing to divide shares by, so it
  // is treated like an empty one.
  for (const std::vector<double>& values : {std::vector<double>{}, std::vector<double>{0, 0}}) {
    SCOPED_TRACE(values.size());
    for (const bool pie : {false, true}) {
      RecordingDeviceContext dc;
      if (pie) chartOf<catalog::PieChart>(values)->paint(dc);
      else chartOf<catalog::BarChart>(values)->paint(dc);
      EXPECT_TRUE(drew(dc, R"~(textOut(1,2,"(Empty chart)"))~"));
      EXPECT_TRUE(callsStartingWith(dc, "pie(").empty());
      // The legend's squares are rectangles too, so this rules out legend rows as well as bars.
      EXPECT_TRUE(callsStartingWith(dc, "rectangle(").empty());
      EXPECT_TRUE(callsStartingWith(dc, "polygon(").empty());
    }
  }
}

TEST(BarChartTest, BarsFillTheSpaceLeftOfTheLegendAndTheLargestReachesTheTopMargin) {
  std::vector<double> values(12, 1.0);
  values[0] = 4;
  auto chart = chartOf<catalog::BarChart>(values);
  RecordingDeviceContext dc;
  chart->paint(dc);
  // Width (500 - 268) / 12 - 8 = 11.33 on a pitch of 19.33; base line at 270, top margin 30.
  const std::vector<std::string> bars = callsStartingWith(dc, "rectangle(");
  // The legend's squares also match the prefix, hence "at least". The bars are expected before
  // them, as the first twelve.
  ASSERT_GE(bars.size(), 12u);
  // The value 4 takes the full 240 pixels from 270 up to 30, and a value of 1 takes 60, up to 210.
  // Left edges are rounded one by one, the last from 50 + 11 x 19.33 = 262.67 to 263, and the
  // whole width 11 is added to each, so the bars checked here are equally wide.
  EXPECT_EQ(bars[0], "rectangle(50,30,61,270)");
  EXPECT_EQ(bars[1], "rectangle(69,210,80,270)");
  EXPECT_EQ(bars[11], "rectangle(263,210,274,270)");
  // The faces of the first bar, 4 pixels deep.
  EXPECT_TRUE(drew(dc, "polygon(60,269 64,265 64,26 60,30)"));
  EXPECT_TRUE(drew(dc, "polygon(50,30 54,26 64,26 60,30)"));

  auto few = chartOf<catalog::BarChart>({1, 2, 3});
  // The check below takes the first rectangle, which would otherwise still be one of the
  // twelve-bar chart's.
  dc.clearCalls();
  few->paint(dc);
  EXPECT_EQ(callsStartingWith(dc, "rectangle(")[0], "rectangle(50,190,119,270)");  // 232 / 3 - 8 wide
}

TEST(BarChartTest, TheAxisIsLabelledWithTheMaximumItsHalfAndZero) {
  auto chart = chartOf<catalog::BarChart>({7, 2});
  RecordingDeviceContext dc;
  chart->paint(dc);
  EXPECT_TRUE(drew(dc, "selectFont(MS Serif/12/400)"));
  // The ten characters take 60 pixels and end at 42, left of the first bar at 50. The three labels
  // sit 8 pixels above the heights they name: 30, 150 and 270.
  EXPECT_TRUE(drew(dc, R"~(textOut(-18,22,"       7.0"))~"));
  EXPECT_TRUE(drew(dc, R"~(textOut(-18,142,"       3.5"))~"));
  EXPECT_TRUE(drew(dc, R"~(textOut(-18,262,"       0.0"))~"));
}

TEST(BarChartTest, LaterPagesKeepTheFirstPagesScale) {
  auto chart = chartOf<catalog::BarChart>(std::vector<double>(13, 10.0));  // first page: "Other" is 20
  chart->page().pageStart = 11;
  // Scaled by its own largest value, 10, this page would have bars reaching the top margin at 30.
  chart->rescale();
  RecordingDeviceContext dc;
  chart->paint(dc);
  const std::vector<std::string> bars = callsStartingWith(dc, "rectangle(");
  ASSERT_GE(bars.size(), 2u);
  EXPECT_EQ(bars[0], "rectangle(50,150,61,270)");  // 10 of 20 fills half the height
}

// One slice read back from a recorded call. The call runs counter-clockwise from its start point
// to its end point, so seen clockwise the slice begins at the call's end point, and that is where
// `from` comes from.
struct Slice {
  double from, span;  // radians, clockwise on the screen from three o'clock
};

// The slices drawn, measured around the centre of the pie's box.
std::vector<Slice> slicesOf(const RecordingDeviceContext& dc) {
  std::vector<Slice> out;
  for (const std::string& call : callsStartingWith(dc, "pie(")) {
    int l, t, r, b, sx, sy, ex, ey;
    // This is an EXPECT because the fatal ASSERT macros can't be used in a function that returns a
    // value.
    EXPECT_EQ(std::sscanf(call.c_str(), "pie(%d,%d,%d,%d,%d,%d,%d,%d)", &l, &t, &r, &b, &sx, &sy, &ex, &ey), 8);
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    // Screen y grows downwards, so these angles grow clockwise.
    const double start = std::atan2(sy - cy, sx - cx), end = std::atan2(ey - cy, ex - cx);
    // Counter-clockwise on the screen from the start point back to the end point.
    double span = start - end;
    while (span <= 0) span += 2 * std::numbers::pi;
    // When start and end share an angle, the difference 0 has become a full turn, which is how a
    // single item's disc is measured.
    out.push_back({end, span});
  }
  return out;
}

double totalSpan(const std::vector<Slice>& slices) {
  double sum = 0;
  for (const Slice& s : slices) sum += s.span;
  return sum;
}

TEST(PieChartTest, SlicesOfThePageMakeUpTheWholeCircleInSlotOrder) {
  auto chart = chartOf<catalog::PieChart>({5, 3, 2});
  RecordingDeviceContext dc;
  chart->paint(dc);
  const std::vector<std::string> pies = callsStartingWith(dc, "pie(");
  ASSERT_EQ(pies.size(), 3u);
  // The diameter is 0.95 x 240 = 228, so the box runs from 10 to 238 and from 30 to 258. The 17
  // characters compared hold the box and leave out the two points.
  EXPECT_EQ(pies[0].substr(0, 17), "pie(10,30,238,258");  // diameter 0.95 x min(240, 280)
  const std::vector<Slice> slices = slicesOf(dc);
  EXPECT_NEAR(totalSpan(slices), 2 * std::numbers::pi, 0.05);
  // The value 5 of 10 is half the circle, and the first slot begins at three o'clock.
  EXPECT_NEAR(slices[0].span, std::numbers::pi, 0.03);
  EXPECT_NEAR(slices[0].from, 0, 0.02);
}

TEST(PieChartTest, EverySlotAboveZeroIsDrawnOtherIncluded) {
  struct Case {
    const char* name;
    std::vector<double> values;
    std::size_t slices;
  };
  std::vector<double> thirteen(11, 1000.0);
  thirteen.push_back(1);  // "Other": items 11 and 12, a thin slice
  thirteen.push_back(1);
  const Case cases[] = {
      {"one item is a full disc", {7}, 1},
      {"a zero slot is skipped", {3, 0, 3}, 2},
      {"a slot too thin for its points to differ", {100000, 1}, 2},
      {"a thin Other slot", thirteen, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto chart = chartOf<catalog::PieChart>(c.values);
    RecordingDeviceContext dc;
    chart->paint(dc);
    const std::vector<Slice> slices = slicesOf(dc);
    ASSERT_EQ(slices.size(), c.slices);
    // A thin slice whose two points coincided would be measured as a full turn and bring the sum
    // to about twice the circle, so this check covers more than the number of slices.
    EXPECT_NEAR(totalSpan(slices), 2 * std::numbers::pi, 0.05);
  }
}

TEST(PieChartTest, ALaterPageIsAWholePieOfItsOwn) {
  std::vector<double> values(13, 10.0);
  values[12] = 30;  // the second page holds 10 and 30
  auto chart = chartOf<catalog::PieChart>(values);
  chart->page().pageStart = 11;
  RecordingDeviceContext dc;
  chart->paint(dc);
  const std::vector<Slice> slices = slicesOf(dc);
  ASSERT_EQ(slices.size(), 2u);
  // A pie is divided by its page's own total: 10 of 40 is a quarter turn. Taken of the grand
  // total, 150, it would be about 0.42 radians.
  EXPECT_NEAR(slices[0].span, std::numbers::pi / 2, 0.03);
  EXPECT_NEAR(totalSpan(slices), 2 * std::numbers::pi, 0.05);
}

}  // namespace
