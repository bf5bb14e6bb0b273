/*
 * Drives the summary dialog and its chart window through the running program, with simulated
 * clicks and keys. A test writes a data file or expects the warning about a new one, starts the
 * program, opens the summary from the contents window and, where needed, the chart from the
 * summary. Results are read from the controls, from printed files or from the windows still open.
 * Expected dialogs have to be queued before the click that brings them up, because they are
 * answered while that click is handled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "CatalogFixture.h"
#include "TempDir.h"
#include "catalog/chart/ChartWindow.h"
#include "catalog/contents/BookDialog.h"
#include "catalog/summary/SummaryDialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"

using namespace platform::ui;
using namespace platform::testing;
using catalog::ChartWindow;
using catalog::SummaryDialog;
namespace chartId = catalog::chartId;
namespace summaryId = catalog::summaryId;

namespace {

// Records "Title|author|category", one per author given; titles keep them apart.
std::vector<std::string> byAuthors(const std::vector<std::string>& authors) {
  // Entries at even positions get the category Essays and those at odd positions Poetry, so five
  // authors give 3 and 2. An empty author leaves its field empty between the bars.
  std::vector<std::string> entries;
  for (std::size_t i = 0; i < authors.size(); ++i)
    entries.push_back("Title " + std::to_string(100 + i) + "|" + authors[i] + "|" + (i % 2 ? "Poetry" : "Essays"));
  return entries;
}

// Counting from 100 keeps the names in the same order as text and as numbers, for up to 900
// authors.
std::vector<std::string> numberedAuthors(int n) {
  std::vector<std::string> authors;
  for (int i = 0; i < n; ++i) authors.push_back("Author " + std::to_string(100 + i));
  return authors;
}

class SummaryWindowsTest : public testsupport::CatalogFixture {
 protected:
  // EXPECT is used because the helper returns a value, and ASSERT works only in functions
  // returning void.
  SummaryDialog& openSummary() {
    click(contents(), catalog::bookId::summary);
    SummaryDialog* summary = contents().summaryDialog();
    EXPECT_NE(summary, nullptr);
    return *summary;
  }

  ChartWindow& openChart(SummaryDialog& summary) {
    click(summary, summaryId::chart);
    ChartWindow* chart = summary.chartWindow();
    EXPECT_NE(chart, nullptr);
    return *chart;
  }

  // The names, counts and percentages are three separate edit controls, each holding one line per
  // item ended by CR LF. Line n of each belongs to the same item.
  static std::string column(SummaryDialog& summary, int id) {
    return static_cast<Edit*>(summary.control(id))->text();
  }
};

TEST_F(SummaryWindowsTest, CountsTheRecordsPerAuthorWhileTheContentsWindowWaits) {
  writeCatalog(byAuthors({"Smith", "Jones", "Smith", "", "Smith"}));
  startProgram();
  SummaryDialog& summary = openSummary();
  EXPECT_EQ(summary.caption(), "SUMMARY");
  // The contents window is disabled while the summary is open, which makes the summary modal;
  // closing it must enable the window again.
  EXPECT_FALSE(contents().isEnabled());
  // The record without an author is counted as Unknown: 1, 3 and 1 of 5 records give 20, 60 and 20
  // percent.
  EXPECT_EQ(column(summary, summaryId::names), "Jones\r\nSmith\r\nUnknown\r\n");
  EXPECT_EQ(column(summary, summaryId::counts), "1\r\n3\r\n1\r\n");
  EXPECT_EQ(column(summary, summaryId::percents), "20.0\r\n60.0\r\n20.0\r\n");
  EXPECT_EQ(summary.itemText(summaryId::totals), "5");
  EXPECT_EQ(summary.itemText(summaryId::totalPercent), "100.0%");

  click(summary, summaryId::firstField + 1);  // Category
  EXPECT_EQ(column(summary, summaryId::names), "Essays\r\nPoetry\r\n");
  EXPECT_EQ(column(summary, summaryId::counts), "3\r\n2\r\n");

  click(summary, IDOK);
  EXPECT_EQ(contents().summaryDialog(), nullptr);
  EXPECT_TRUE(contents().isEnabled());
}

TEST_F(SummaryWindowsTest, NamesCutShortEndInAnEllipsisAndAreWholeInTheirTips) {
  writeCatalog(byAuthors({"Alexandrovich Petrov", "Alexandrovich Pavlov", "Smith"}));
  startProgram();
  SummaryDialog& summary = openSummary();
  // "Alexandrovich P" is 15 characters, so both names are cut to the same text, and only the tips
  // tell them apart. Pavlov sorts before Petrov although it was written second.
  EXPECT_EQ(column(summary, summaryId::names), "Alexandrovich P\x85\r\nAlexandrovich P\x85\r\nSmith\r\n");
  auto& names = dynamic_cast<platform::ui::Edit&>(*summary.control(summaryId::names));
  EXPECT_EQ(names.lineTip(0), "Alexandrovich Pavlov");
  EXPECT_EQ(names.lineTip(1), "Alexandrovich Petrov");
  // A name shown whole has no tip.
  EXPECT_EQ(names.lineTip(2), "");
  click(summary, IDOK);
}

TEST_F(SummaryWindowsTest, TheNamesAndCountsScrollWithThePercentages) {
  // Sixty lines are enough for the columns to scroll 25 lines down.
  writeCatalog(byAuthors(numberedAuthors(60)));
  startProgram();
  SummaryDialog& summary = openSummary();
  auto& percents = *static_cast<Edit*>(summary.control(summaryId::percents));
  percents.scrollLines(25);
  processEvents();
  // ASSERT first proves that the percentages moved; otherwise the two comparisons below would say
  // nothing about following them.
  ASSERT_EQ(percents.firstVisibleLine(), 25);
  EXPECT_EQ(static_cast<Edit*>(summary.control(summaryId::names))->firstVisibleLine(), 25);
  EXPECT_EQ(static_cast<Edit*>(summary.control(summaryId::counts))->firstVisibleLine(), 25);
}

TEST_F(SummaryWindowsTest, PrintsTheCountsAsATableToAFile) {
  writeCatalog(byAuthors({"Smith", "A name far longer than its column", "Smith"}));
  startProgram();
  SummaryDialog& summary = openSummary();
  std::strcpy(session->printSettings().options.font.faceName, "Courier New");  // a report's own font
  ui.expectDialog("PRT_TARGET").run([](Dialog& d) { click(d, 102); }).endWith(IDOK);
  ui.expectFileDialog("summary.txt");
  click(summary, summaryId::print);
  // The print run must leave the session's report font alone, though the summary prints in
  // another.
  EXPECT_STREQ(session->printSettings().options.font.faceName, "Courier New") << "the summary keeps to its own font";
  // Pads to the column width but keeps at least one space after the text. The 33-character name in
  // a column of 24 is therefore written whole with one space, which pushes the rest of its row to
  // the right.
  const auto pad = [](std::string text, std::size_t width) {
    text.resize(std::max(width, text.size() + 1), ' ');
    return text;
  };
  EXPECT_EQ(testsupport::readFile("summary.txt"),
            pad("Authors", 24) + pad("Count", 12) + pad("Percent", 12) + "\r\n" +
                pad("A name far longer than its column", 24) + pad("1", 12) + pad("33.3", 12) + "\r\n" +
                pad("Smith", 24) + pad("2", 12) + pad("66.7", 12) + "\r\n" +   //
                pad(" ", 24) + "\r\n" +                                         //
                pad("            Totals:", 24) + pad("3", 12) + pad("100.0%", 12) + "\r\n")
      << "a name is written whole";
}

TEST_F(SummaryWindowsTest, AnEmptySummaryPrintsItsHeadingAndTotalsToPdf) {
  ui.expectMessageBox("WARNING");  // a new data file
  startProgram();
  SummaryDialog& summary = openSummary();
  ui.expectDialog("PRT_TARGET").endWith(IDOK);
  ui.expectFileDialog("summary.pdf");
  ui.expectMessageBox("INFORMATION");
  click(summary, summaryId::print);
  // Needs pdftotext on the path; "-" sends the text to the pipe. popen can succeed even when the
  // program is missing, since the shell starts first; the text is then empty and the searches
  // below fail.
  FILE* pipe = popen("pdftotext -layout summary.pdf -", "r");
  ASSERT_NE(pipe, nullptr);
  std::string text;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  pclose(pipe);
  EXPECT_NE(text.find("Authors"), std::string::npos) << text;
  EXPECT_NE(text.find("Totals:"), std::string::npos) << text;
  EXPECT_NE(text.find("100.0%"), std::string::npos) << text;
}

TEST_F(SummaryWindowsTest, AnEmptyCatalogueShowsNoLinesAndOpensNoChart) {
  ui.expectMessageBox("WARNING");  // a new data file
  startProgram();
  SummaryDialog& summary = openSummary();
  EXPECT_EQ(column(summary, summaryId::names), "");
  // An empty catalogue shows its total as "00", as countSummary gives it.
  EXPECT_EQ(summary.itemText(summaryId::totals), "00");
  click(summary, summaryId::chart);
  // With nothing counted, the chart button does nothing.
  EXPECT_EQ(summary.chartWindow(), nullptr);
}

TEST_F(SummaryWindowsTest, TheChartOpensWithBarsAndSwitchesToThePieAndBack) {
  writeCatalog(byAuthors({"Smith", "Jones", "Smith"}));
  startProgram();
  SummaryDialog& summary = openSummary();
  ChartWindow& chart = openChart(summary);
  EXPECT_EQ(chart.caption(), "Chart Window");
  EXPECT_EQ(chart.chart().title(), "Authors - Books");
  EXPECT_EQ(chart.chart().series().item(0).name, "Smith");  // by value, as "Value" is checked
  // Two items need no second page, so the paging button stays hidden.
  EXPECT_FALSE(chart.button(chartId::next)->isVisible());
  EXPECT_EQ(focusedId(), chartId::close);
  click(summary, summaryId::chart);  // a second chart is refused
  EXPECT_EQ(summary.chartWindow(), &chart);

  click(chart, chartId::kind);
  EXPECT_TRUE(chart.pieShown());
  EXPECT_EQ(chart.button(chartId::kind)->caption(), "&Bar");
  click(chart, chartId::percent);
  EXPECT_FALSE(chart.chart().showPercent());
  click(chart, chartId::kind);
  EXPECT_FALSE(chart.pieShown());
  EXPECT_FALSE(chart.chart().showPercent());  // the kind changes, the legend's choice stays
  EXPECT_EQ(chart.button(chartId::kind)->caption(), "&Pie");
  // Laid out from the client area, again on every resize.
  EXPECT_EQ(chart.chart().size(), chart.clientRect().size());
  const platform::ui::Rect outer = chart.windowRect();
  // Enlarges the window by 40 and 30 units; the chart must then fill the new client area.
  chart.moveWindow({outer.left, outer.top, outer.right + 40, outer.bottom + 30}, platform::ui::Repaint::Yes);
  processEvents();
  EXPECT_EQ(chart.chart().size(), chart.clientRect().size());

  // While the chart is open the list stays as the chart shows it.
  click(summary, summaryId::firstField + 1);
  // The click on Category was ignored, so the authors are still listed. The same click works once
  // the chart is closed.
  EXPECT_EQ(column(summary, summaryId::names), "Jones\r\nSmith\r\n");

  click(chart, chartId::close);
  EXPECT_EQ(summary.chartWindow(), nullptr);
  click(summary, summaryId::firstField + 1);
  EXPECT_EQ(column(summary, summaryId::names), "Essays\r\nPoetry\r\n");
}

TEST_F(SummaryWindowsTest, ThirteenItemsPageToTheSecondPageAndBackKeepingItOverAKindChange) {
  writeCatalog(byAuthors(numberedAuthors(13)));
  startProgram();
  SummaryDialog& summary = openSummary();
  // Sorting by name is chosen before the chart opens, in place of the order by value.
  click(summary, summaryId::sortByName);
  ChartWindow& chart = openChart(summary);
  // The reference stays on one button whose caption changes with the page.
  Window& next = *chart.button(chartId::next);
  EXPECT_TRUE(next.isVisible());
  EXPECT_EQ(next.caption(), "&Next 12");
  click(chart, chartId::next);
  // The thirteen items are numbered 0 to 12, and the second page starts at 11, not at 12 as the
  // caption might suggest.
  EXPECT_EQ(chart.chart().page().pageStart, 11);
  EXPECT_EQ(next.caption(), "&First 12");
  // Two clicks go from bars to pie and back, and the page must survive both changes.
  click(chart, chartId::kind);
  click(chart, chartId::kind);
  EXPECT_EQ(chart.chart().page().pageStart, 11);
  click(chart, chartId::next);
  EXPECT_EQ(chart.chart().page().pageStart, 0);
  EXPECT_EQ(next.caption(), "&Next 12");
}

TEST_F(SummaryWindowsTest, TheChartOpensLargeEnoughForItsButtonsAndCannotBeMadeSmaller) {
  writeCatalog(byAuthors(numberedAuthors(14)));
  startProgram();
  ChartWindow& chart = openChart(openSummary());
  const Rect outer = chart.windowRect();
  EXPECT_GE(outer.width(), 500);
  // The smallest accepted height is 215 + 108 = 323, when the window opens and again after it is
  // shrunk.
  EXPECT_GE(outer.height(), 215 + 108);
  const Rect close = chart.button(chartId::close)->windowRect();
  // windowRect gives screen coordinates, so the corner is converted before it is compared with the
  // client area.
  const Point bottomRight = chart.screenToClient({close.right, close.bottom});
  EXPECT_LE(bottomRight.x, chart.clientRect().right);
  EXPECT_LE(bottomRight.y, chart.clientRect().bottom);

  // Asks for 100 by 100; the window must hold to its minimum of 400 by 323, narrower than the 500
  // it opens with at least.
  chart.moveWindow({0, 0, 100, 100}, Repaint::Yes);
  processEvents();
  EXPECT_GE(chart.windowRect().width(), 400);
  EXPECT_GE(chart.windowRect().height(), 215 + 108);
  // The buttons follow the right edge.
  EXPECT_EQ(chart.screenToClient(chart.button(chartId::close)->windowRect().topLeft()).x,
            chart.clientRect().right - 65);
}

TEST_F(SummaryWindowsTest, KeysMoveBetweenTheChartsButtonsAndPressThem) {
  writeCatalog(byAuthors({"Smith", "Jones"}));
  startProgram();
  ChartWindow& chart = openChart(openSummary());
  ASSERT_EQ(focusedId(), chartId::close);
  pressKey(VK_TAB);  // round to the first shown button: bar/pie
  EXPECT_EQ(focusedId(), chartId::kind);
  pressKey(VK_RETURN);
  EXPECT_TRUE(chart.pieShown());
  pressKey('S', AltKey);
  EXPECT_FALSE(chart.chart().showPercent());
  // The letter works without Alt too. It is B because the button reads "&Bar" while the pie is
  // shown.
  pressKey('B');
  EXPECT_FALSE(chart.pieShown());
}

TEST_F(SummaryWindowsTest, ClosingTheSummaryClosesItsChart) {
  writeCatalog(byAuthors({"Smith"}));
  startProgram();
  SummaryDialog& summary = openSummary();
  ASSERT_TRUE(openChart(summary).exists());
  // Counts charts among the children of the contents window, as the summary that could be asked
  // for its chart is gone by the final check.
  const auto chartsOpen = [this] {
    const auto& windows = contents().children();
    return std::count_if(windows.begin(), windows.end(), [](Window* w) { return w->caption() == "Chart Window"; });
  };
  // Shows that the chart can be found this way, so a count of 0 later does mean it was closed.
  ASSERT_EQ(chartsOpen(), 1);
  click(summary, IDOK);
  EXPECT_EQ(contents().summaryDialog(), nullptr);
  EXPECT_TRUE(contents().isEnabled());
  EXPECT_EQ(chartsOpen(), 0);
}

TEST_F(SummaryWindowsTest, TheProgramEndsAndSavesWithTheSummaryAndTheChartOpen) {
  for (const bool polite : {false, true}) {
    SCOPED_TRACE(polite ? "polite end" : "Alt+F4");
    writeCatalog(byAuthors({"Smith", "Jones"}));
    // The file from the previous round is removed, so finding it afterwards proves that this round
    // saved. Removing a file that does not exist is no error.
    std::filesystem::remove(dir.file("DATA.$$$"));
    startProgram();
    ChartWindow& chart = openChart(openSummary());
    click(chart, chartId::kind);
    if (polite) {
      std::raise(SIGTERM);
      // The signal alone does not finish the shutdown; the event loop gets up to five turns to
      // close the frame.
      for (int i = 0; i < 5 && frame->exists(); ++i) processEvents();
    } else {
      closeProgram();
    }
    EXPECT_FALSE(frame->exists());
    EXPECT_TRUE(std::filesystem::exists(dir.file("DATA.$$$")));  // the catalogue was saved
    // The old frame is released before the next round starts the program again.
    frame.reset();
  }
}

}  // namespace
