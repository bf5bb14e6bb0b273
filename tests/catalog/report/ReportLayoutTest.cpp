/*
 * Checks the way from catalogue records to report text and pages. Records are collected in report
 * order, then become either a RowsBody, with one line after another, or a RecordTable, whose
 * columns come from makeReportColumns. The text writers turn both into files, while RowsPages and
 * TablePages cut them into pages for a given number of lines. Widths are uniform, so the expected
 * sizes can be worked out by hand, and the longer texts are compared with golden files.
 */
#include "catalog/report/ReportBody.h"

#include <gtest/gtest.h>

#include "catalog/report/ReportColumns.h"
#include "catalog/report/ReportPages.h"
#include "ReportTesting.h"
#include "TempDir.h"

using catalog::CharWidths;
using catalog::collectReportRecords;
using catalog::makeReportColumns;
using catalog::PrintFieldSet;
using catalog::RecordField;
using catalog::ReportOptions;
using catalog::RowsBody;
using catalog::RowsMeasure;
using reporttest::lettersOf;

namespace {

constexpr int kTitle = catalog::fieldIndex(RecordField::title);
constexpr int kAuthor = catalog::fieldIndex(RecordField::author);

PrintFieldSet fields(std::initializer_list<RecordField> chosen) {
  PrintFieldSet set;
  for (RecordField f : chosen) set.set(static_cast<std::size_t>(catalog::fieldIndex(f)));
  return set;
}

// A page of 30 characters of 10 units.
const RowsMeasure kNarrowPage{CharWidths::uniform(10), 300};

std::string golden(const char* name) {
  return testsupport::readFile(std::string(TOMEVOX_REPORT_GOLDEN_DIR) + "/" + name);
}

// The records differ where grouping and layout have to decide something: an empty author,
// "Herbert" in two spellings of case, a note with a line break that is also too long for the
// narrow page, and a last record that has just two fields and an author outside the lists used
// below.
catalog::Letters sampleCatalogue() {
  return lettersOf({{{"Dune", "Herbert", "Fiction", "", "", "", "", "1965", "Chilton"}},
                    {{"Emma", "", "Classic", "", "", "", "", "1815", "John Murray"}},
                    {{"Arrival", "Chiang", "Fiction", "", "", "", "", "c.1998", "Tor", "", "", "",
                      "A story of linguistics\r\nand time, told backwards and forwards"}},
                    {{"Children of Dune", "herbert", "Fiction", "", "", "", "", "1976", "Putnam"}},
                    {{"Unlisted", "Nobody"}}});
}

std::vector<std::string> pageLines(catalog::RowsPages& pages, int n) {
  std::vector<std::string> lines;
  pages.linesOfPage(n, lines);
  return lines;
}

}  // namespace

TEST(ReportLayout, RowsGroupedByAuthorMatchTheGoldenFile) {
  const auto letters = sampleCatalogue();
  ReportOptions options;
  options.groupBy = kAuthor;
  // "Unknown" matches no record, and "Nobody" from the catalogue is not in the list. The golden
  // file therefore also fixes what happens to an empty group and to an unlisted author.
  const std::vector<std::string> authors = {"Chiang", "Herbert", "Unknown"};
  const RowsBody body(collectReportRecords(letters, kAuthor, kTitle, authors), options,
                      fields({RecordField::title, RecordField::author, RecordField::published, RecordField::notes}),
                      kNarrowPage);
  EXPECT_EQ(reporttest::rowsText(body), golden("rows-grouped.txt"));
}

TEST(ReportLayout, RowsWithoutNamesOnSeparatePages) {
  const auto letters = lettersOf({{{"Emma", "Austen"}}, {{"Dune", "Herbert"}}});
  ReportOptions options;
  options.words[catalog::kFieldNamesWord] = 0;
  options.words[catalog::kSeparatePagesWord] = 1;
  const RowsBody body(collectReportRecords(letters, -1, kTitle, {}), options,
                      fields({RecordField::title, RecordField::author}), kNarrowPage);
  // Dune comes first although Emma was loaded first, since the order is by title. Each record
  // gives its two values, a blank line written as one space, and then the page break, which has no
  // space and so can be told from the blank line.
  EXPECT_EQ(reporttest::rowsText(body), "   Dune\r\n   Herbert\r\n \r\n\r\n   Emma\r\n   Austen\r\n \r\n\r\n")
      << "a page break is an empty line in a file";

  catalog::RowsPages pages(body, 60);
  EXPECT_EQ(pages.pageCount(), 2) << "each record starts a page";
  // On a page the break takes up a line of its own and reads as a space, so a record of two fields
  // fills four lines here.
  EXPECT_EQ(pageLines(pages, 2), (std::vector<std::string>{"   Emma", "   Austen", " ", " "}));
}

TEST(ReportLayout, SingleRecordAlwaysNamesItsFields) {
  catalog::RecordValues values;
  values[kTitle] = "Dune";
  values[catalog::fieldIndex(RecordField::edition)] = "";
  // This constructor takes no options, so nothing could switch the names off. The empty edition
  // still gets its name, followed by a single blank line.
  const RowsBody body(values, fields({RecordField::title, RecordField::edition}), kNarrowPage);
  EXPECT_EQ(reporttest::rowsText(body), "Title\r\n   Dune\r\nEdition #\r\n \r\n");
}

TEST(ReportLayout, TableMatchesTheGoldenFile) {
  const auto letters = sampleCatalogue();
  // A page width of 0 switches the width test off, so the columns cannot be refused as too wide.
  auto columns = makeReportColumns(fields({RecordField::title, RecordField::author, RecordField::published}),
                                   CharWidths::uniform(10), 0);
  ASSERT_EQ(columns.error, catalog::ColumnsError::None);
  const std::vector<std::string> authors = {"Chiang", "Herbert"};
  const catalog::RecordTable table(collectReportRecords(letters, kAuthor, kTitle, authors), std::move(columns.columns));
  EXPECT_EQ(reporttest::tableText(table), golden("table-grouped.txt"))
      << "a cell that fills its width is still followed by a space";
}

// Progress that answers as told and remembers what it was told.
class ScriptedProgress final : public platform::Progress {
 public:
  explicit ScriptedProgress(bool goOn) : goOn_(goOn) {}
  // The pair is stored before the answer is given, so a cancelled run still shows the call that
  // cancelled it.
  bool advance(std::uint64_t done, std::uint64_t total) override {
    calls.emplace_back(done, total);
    return goOn_;
  }
  std::vector<std::pair<std::uint64_t, std::uint64_t>> calls;

 private:
  bool goOn_;
};

TEST(ReportLayout, BothTextWritersReportProgressAndStopOnCancel) {
  const auto letters = sampleCatalogue();
  const RowsBody rows(collectReportRecords(letters, -1, kTitle, {}), ReportOptions(),
                      fields({RecordField::title, RecordField::author}), kNarrowPage);
  auto columns = makeReportColumns(fields({RecordField::title, RecordField::author}), CharWidths::uniform(10), 0);
  ASSERT_EQ(columns.error, catalog::ColumnsError::None);
  const catalog::RecordTable table(collectReportRecords(letters, -1, kTitle, {}), std::move(columns.columns));
  for (const bool goOn : {true, false}) {
    SCOPED_TRACE(goOn ? "going on" : "cancelled");
    const catalog::ReportTextResult want = goOn ? catalog::ReportTextResult::Written : catalog::ReportTextResult::Cancelled;
    platform::MemorySink rowsSink;
    ScriptedProgress rowsProgress(goOn);
    EXPECT_EQ(catalog::writeRowsText(rows, rowsSink, rowsProgress), want);
    // The first call must come with nothing done and the full total, in the cancelled run too.
    // Rows count in units and tables in rows, so each writer is compared with its own total.
    EXPECT_EQ(rowsProgress.calls.front(), std::make_pair(std::uint64_t{0}, std::uint64_t{rows.unitCount()}));
    platform::MemorySink tableSink;
    ScriptedProgress tableProgress(goOn);
    EXPECT_EQ(catalog::writeTableText(table, tableSink, tableProgress), want);
    EXPECT_EQ(tableProgress.calls.front(), std::make_pair(std::uint64_t{0}, std::uint64_t{table.rowCount()}));
  }
}

TEST(ReportLayout, WidthTestCountsTheGapsBetweenColumns) {
  const PrintFieldSet wide = fields({RecordField::title, RecordField::publisher, RecordField::copyright});
  const CharWidths w10 = CharWidths::uniform(10);  // "W" is 10 units: 62 W = 620, two gaps 100
  struct Case {
    const char* name;
    PrintFieldSet fields;
    std::int64_t page;
    catalog::ColumnsError error;
  };
  // The first two cases sit on either side of the limit: 620 for the text plus two gaps of 50
  // makes 720, which fits a page of 720 but not one of 719. A test that forgot the gaps would
  // accept 719, as it is still more than 620.
  const Case cases[] = {
      {"just fits with its gaps", wide, 720, catalog::ColumnsError::None},
      {"fits without the gaps only", wide, 719, catalog::ColumnsError::TooWide},
      {"no page width: never too wide", wide, 0, catalog::ColumnsError::None},
      {"too wide at the third column already", wide | fields({RecordField::isbn}), 719, catalog::ColumnsError::TooWide},
      {"long fields have no column", fields({RecordField::notes, RecordField::coAuthors}), 0,
       catalog::ColumnsError::NoField},
      {"nothing chosen", PrintFieldSet(), 1000, catalog::ColumnsError::NoField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = makeReportColumns(c.fields, w10, c.page);
    EXPECT_EQ(result.error, c.error);
    // A refused choice returns no columns at all, not the ones that would have fitted, so a caller
    // cannot print half a table by mistake.
    EXPECT_EQ(result.columns.empty(), c.error != catalog::ColumnsError::None);
  }
  const auto ok = makeReportColumns(wide, w10, 720);
  ASSERT_EQ(ok.columns.size(), 3u);
  // The heading starts with the code byte 0x12. The escape ends before the T because T is not a
  // hex digit. The title column is 22 characters wide: 22 times 10 units gives 220, and charWidth
  // holds twice the 22.
  EXPECT_EQ(ok.columns[0].heading, "\x12Title");
  EXPECT_EQ(ok.columns[0].deviceWidth, 220);
  EXPECT_EQ(ok.columns[0].charWidth, 44);
}

TEST(ReportPages, RowsPaginate) {
  // Records of two lines: the title and a blank line (no names).
  const auto letters = lettersOf({{{"A1"}}, {{"A2"}}, {{"A3"}}});
  ReportOptions options;
  options.words[catalog::kFieldNamesWord] = 0;
  const RowsBody body(collectReportRecords(letters, -1, kTitle, {}), options, fields({RecordField::title}), kNarrowPage);

  catalog::RowsPages roomy(body, 60);
  EXPECT_EQ(roomy.pageCount(), 1);
  EXPECT_EQ(pageLines(roomy, 1).size(), 6u);

  catalog::RowsPages oneLine(body, 1);
  EXPECT_EQ(oneLine.pageCount(), 6) << "one line per page";
  EXPECT_EQ(pageLines(oneLine, 3), (std::vector<std::string>{"   A2"}));

  catalog::RowsPages exact(body, 2);
  EXPECT_EQ(exact.pageCount(), 3) << "a page that ends with the report is the last";
}

TEST(ReportPages, PageBreakOnTheLastLineOfAPageAddsNoEmptyPage) {
  const auto letters = lettersOf({{{"A1"}}, {{"A2"}}});
  ReportOptions options;
  options.words[catalog::kFieldNamesWord] = 0;
  options.words[catalog::kSeparatePagesWord] = 1;
  const RowsBody body(collectReportRecords(letters, -1, kTitle, {}), options, fields({RecordField::title}), kNarrowPage);
  // Page 1 is full at the very line that asks for a new page, and page 2 ends the report in the
  // same way. If the break were applied on top of the full page, an empty page would follow each
  // record.
  catalog::RowsPages pages(body, 3);  // title, blank, page break: exactly one page each
  EXPECT_EQ(pages.pageCount(), 2);
  EXPECT_EQ(pageLines(pages, 2), (std::vector<std::string>{"   A2", " ", " "}));
}

TEST(ReportPages, ABlockOfMoreThan5000LinesStartsAPage) {
  // 3000 records of two lines: before record 2501 the block holds 5002 lines.
  catalog::Letters letters;
  for (int i = 0; i < 3000; ++i) {
    auto record = std::make_unique<catalog::CatalogRecord>();
    // Starting at 10000 keeps the numbers at five digits, so the order by title is also the order
    // of the loop and the page contents can be predicted.
    record->appendField("B" + std::to_string(10000 + i));
    letters[1].appendLoaded(std::move(record));
  }
  ReportOptions options;
  options.words[catalog::kFieldNamesWord] = 0;
  const RowsBody body(collectReportRecords(letters, -1, kTitle, {}), options, fields({RecordField::title}), kNarrowPage);
  catalog::RowsPages pages(body, 100);
  // Pages 1 to 50 hold the records 0 to 2499. Page 51 has room for 100 lines but gets just record
  // 2500, because the block is then past 5000 lines and record 2501 must open a page. The 998
  // lines left need ten more pages, which makes 61.
  EXPECT_EQ(pageLines(pages, 51), (std::vector<std::string>{"   B12500", " "})) << "the rest of the page stays empty";
  EXPECT_EQ(pageLines(pages, 52).front(), "   B12501");
  EXPECT_EQ(pages.pageCount(), 61) << "51 pages, then 998 lines of 499 records";
}

TEST(ReportPages, PagesAskedAgainOrOutOfOrderAreTheSame) {
  const auto letters = sampleCatalogue();
  const RowsBody body(collectReportRecords(letters, -1, kTitle, {}), ReportOptions(), PrintFieldSet().set(), kNarrowPage);
  catalog::RowsPages inOrder(body, 7);
  std::vector<std::vector<std::string>> expected;
  for (int n = 1; inOrder.hasPage(n); ++n) expected.push_back(pageLines(inOrder, n));
  // The list of pages below reaches page 4 and also asks for the last one, so there must be enough
  // pages for the last to be a different one.
  ASSERT_GT(expected.size(), 5u);

  catalog::RowsPages shuffled(body, 7);
  // Going back from 4 to 2, asking for 4 again and jumping to the end would each show a difference
  // if a page depended on the one asked for before it.
  for (int n : {4, 2, 4, 1, static_cast<int>(expected.size()), 3})
    EXPECT_EQ(pageLines(shuffled, n), expected[static_cast<std::size_t>(n - 1)]) << "page " << n;
  EXPECT_FALSE(shuffled.hasPage(static_cast<int>(expected.size()) + 1));
}

TEST(ReportPages, TableOf100RowsWith50LinesPrintsThreePages) {
  std::vector<std::vector<std::string>> rows(100, std::vector<std::string>{"x"});
  const catalog::FixedTable table({{"\x12Title", 0, 10, 2}}, std::move(rows));
  // The heading takes one of the 50 lines on each page, which leaves 49 rows: 0 to 48, 49 to 97,
  // then 98 and 99. endRow is one past the last row, hence 100.
  const catalog::TablePages pages(table, 50);
  EXPECT_EQ(pages.pageCount(), 3);
  EXPECT_EQ(pages.firstRow(3), 98u);
  EXPECT_EQ(pages.endRow(3), 100u);
  const catalog::FixedTable empty({{"\x12Title", 0, 10, 2}}, {});
  EXPECT_EQ(catalog::TablePages(empty, 2).pageCount(), 1) << "an empty table still prints its heading";
}
