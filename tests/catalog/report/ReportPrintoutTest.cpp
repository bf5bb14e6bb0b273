// Reports on paper, recorded: where each line and cell is drawn in which style, that every
// page is drawn the same whether asked in order, out of order or twice (as the preview
// asks), and that a font too large for a page is refused instead of laid out.
#include "catalog/report/ReportPrintout.h"

#include <gtest/gtest.h>

#include "ReportTesting.h"
#include "platform/testing/RecordingDeviceContext.h"

using catalog::PrintFieldSet;
using catalog::RecordField;
using platform::testing::RecordingDeviceContext;
using platform::ui::Size;

namespace {

constexpr int kTitle = catalog::fieldIndex(RecordField::title);

platform::ui::LogFont reportFont() { return catalog::defaultReportFont(300, 100); }

// `dc` as a device whose printable page is `width` x `height`.
RecordingDeviceContext& page(RecordingDeviceContext& dc, int width, int height) {
  // Resolution and page size are set together, and a later call replaces them, so one context can
  // stand for several paper sizes in turn.
  dc.setDeviceCaps({300, 300, Size{width, height}});
  return dc;
}

// Draws into a new context each time, so the result holds the calls of this page alone and two
// drawings can be compared as lists. The printout must have been through setPrintParams first,
// since that is where the lines are measured and the pages laid out.
std::vector<std::string> drawn(catalog::ReportPrintout& printout, int page) {
  RecordingDeviceContext dc;
  printout.printPage(page, dc);
  return dc.calls();
}

// The body is handed over as a unique_ptr because the printout takes ownership of it. All fields
// are chosen, so even a record with two values gives enough lines for several pages.
std::unique_ptr<catalog::RowsBody> rowsBody(const catalog::Letters& letters) {
  return std::make_unique<catalog::RowsBody>(catalog::collectReportRecords(letters, -1, kTitle, {}),
                                             catalog::ReportOptions(), PrintFieldSet().set(),
                                             catalog::RowsMeasure{catalog::CharWidths::uniform(6), 600});
}

}  // namespace

TEST(ReportPrintout, RowsAreDrawnLineByLineInTheirStyles) {
  const auto letters = reporttest::lettersOf({{{"Dune", "Herbert"}}});
  catalog::RowsPrintout printout("Printing Data", reportFont(), rowsBody(letters));
  RecordingDeviceContext measure;  // 13 units a line
  ASSERT_TRUE(printout.setPrintParams(page(measure, 600, 13 * 10)));
  const std::vector<std::string> calls = drawn(printout, 1);
  // The checks below use fixed positions in the list, so a drawing that is too short must stop the
  // test here. The style is selected before the text it applies to, and each line moves down by
  // 13.
  ASSERT_GE(calls.size(), 7u);
  EXPECT_EQ(calls[1], "selectFont(Times New Roman/39/400/italic/underline)") << "a field name";
  EXPECT_EQ(calls[2], "textOut(0,0,\"Title\")") << "the code is not drawn";
  EXPECT_EQ(calls[3], "selectFont(Times New Roman/39/400)");
  EXPECT_EQ(calls[4], "textOut(0,13,\"   Dune\")");
  EXPECT_TRUE(printout.hasNextPage(1)) << "28 lines on pages of 10";
  EXPECT_FALSE(printout.hasNextPage(3));
}

TEST(ReportPrintout, PagesAreTheSameInAnyOrder) {
  const auto letters = reporttest::lettersOf({{{"Dune", "Herbert"}}, {{"Emma", "Austen"}}, {{"Ulysses", "Joyce"}}});
  catalog::RowsPrintout printout("Printing Data", reportFont(), rowsBody(letters));
  RecordingDeviceContext measure;
  // Seven lines a page do not divide the records evenly, so pages begin in the middle of a record,
  // where a layout that relied on the page before would go wrong.
  ASSERT_TRUE(printout.setPrintParams(page(measure, 600, 13 * 7)));
  std::vector<std::vector<std::string>> inOrder;
  for (int page = 1;; ++page) {
    inOrder.push_back(drawn(printout, page));
    if (!printout.hasNextPage(page)) break;
  }
  // Page 4 is asked for below, and its drawing is looked up in this list.
  ASSERT_GE(inOrder.size(), 4u);
  for (int page : {3, 1, 3, 4, 2}) EXPECT_EQ(drawn(printout, page), inOrder[static_cast<std::size_t>(page - 1)]) << page;
}

TEST(ReportPrintout, TablePagesStartWithTheHeadingAndClipCells) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 5; ++i) rows.push_back({"Title " + std::to_string(i), "Long author name"});
  // The third value is the width on the device: 60 for the title and 30 for the author. With a gap
  // of 50, the author column runs from 110 to 140.
  catalog::ReportColumns columns = {{"\x12Title", 0, 60, 44}, {"Author", 1, 30, 20}};
  catalog::TablePrintout printout("Printing Summary", reportFont(),
                                  std::make_unique<catalog::FixedTable>(std::move(columns), std::move(rows)));
  RecordingDeviceContext measure;
  ASSERT_TRUE(printout.setPrintParams(page(measure, 600, 13 * 3)));  // heading and two rows
  EXPECT_TRUE(printout.hasNextPage(2));
  EXPECT_FALSE(printout.hasNextPage(3)) << "five rows, two a page";
  const std::vector<std::string> calls = drawn(printout, 3);
  // Looks for a call anywhere in the list, so these checks fix where a cell is drawn and clipped,
  // but not the order of the calls.
  const auto has = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) != calls.end(); };
  EXPECT_TRUE(has("textOutClipped(0,0,0,0,60,13,\"Title\")")) << "the heading on top of page 3";
  EXPECT_TRUE(has("textOutClipped(110,0,110,0,140,13,\"Author\")")) << "the next column after the gap of 50";
  // Two rows a page leave row 4 alone on page 3, where it takes the line below the heading, from
  // 13 to 26.
  EXPECT_TRUE(has("textOutClipped(0,13,0,13,60,26,\"Title 4\")"));
  EXPECT_TRUE(has("textOutClipped(110,13,110,13,140,26,\"Long author name\")")) << "clipped to its column";
}

TEST(ReportPrintout, AFontTooLargeForThePageIsRefused) {
  const auto letters = reporttest::lettersOf({{{"Dune"}}});
  RecordingDeviceContext measure;
  catalog::RowsPrintout rows("Printing Data", reportFont(), rowsBody(letters));
  // A line is 13 units high, so a page of 12 holds none and could not get any further through the
  // report. After the refusal there are no pages and nothing is drawn, yet the same printout
  // accepts a page of 13 afterwards.
  EXPECT_FALSE(rows.setPrintParams(page(measure, 600, 12))) << "not one line fits";
  EXPECT_FALSE(rows.hasNextPage(0));
  EXPECT_TRUE(drawn(rows, 1).empty());
  EXPECT_TRUE(rows.setPrintParams(page(measure, 600, 13)));

  catalog::TablePrintout table("Printing Data", reportFont(),
                               std::make_unique<catalog::FixedTable>(catalog::ReportColumns{{"T", 0, 60, 44}},
                                                                     std::vector<std::vector<std::string>>{{"x"}}));
  // A table needs room for its heading and at least one row, two lines of 13. With 25 units each
  // page would repeat the heading and print no rows.
  EXPECT_FALSE(table.setPrintParams(page(measure, 600, 25))) << "the heading alone fits";
  EXPECT_TRUE(table.setPrintParams(page(measure, 600, 26)));
}
