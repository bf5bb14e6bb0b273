/*
 * Checks which records go into a report and in what order. collectReportRecords takes a group
 * field, or -1 for none, an order field and the list of group values, and returns entries that
 * carry a group number and a record. The tests flatten these to "group:title" strings, so one
 * comparison covers choice, grouping and order.
 */
#include "catalog/report/ReportRecords.h"

#include <gtest/gtest.h>

#include "ReportTesting.h"

using catalog::collectReportRecords;
using catalog::RecordField;
using reporttest::lettersOf;

namespace {

constexpr int kTitle = catalog::fieldIndex(RecordField::title);
constexpr int kAuthor = catalog::fieldIndex(RecordField::author);

std::vector<std::string> reportOrder(const catalog::ReportRecords& report) {
  std::vector<std::string> order;
  for (const catalog::ReportEntry& e : report.entries)
    order.push_back(std::to_string(e.group) + ":" + std::string(e.record->title()));
  return order;
}

}  // namespace

TEST(ReportRecords, OrderByFieldThenCreation) {
  const auto letters = lettersOf({{{"Dune", "herbert"}},
                                  {{"Emma", ""}},
                                  {{"Arrival", "Chiang"}},
                                  {{"Dune", "Herbert"}},
                                  {{"Old", "?"}, 1}});
  // If "?" counted as an author it would come before "Chiang", so the last place shows that the
  // record "Old" is treated as having no author field.
  EXPECT_EQ(reportOrder(collectReportRecords(letters, -1, kAuthor, {})),
            (std::vector<std::string>{"0:Emma", "0:Arrival", "0:Dune", "0:Dune", "0:Old"}))
      << "empty first, case folded, equal values in loading order, a missing field last";
  // Both Dunes look alike in the flattened list. The spelling of the author shows that the one
  // loaded first is still in front.
  EXPECT_EQ(collectReportRecords(letters, -1, kAuthor, {}).entries[2].record->field(kAuthor), "herbert");
  EXPECT_EQ(reportOrder(collectReportRecords(letters, -1, kTitle, {})),
            (std::vector<std::string>{"0:Arrival", "0:Dune", "0:Dune", "0:Emma", "0:Old"}));
}

TEST(ReportRecords, GroupsFollowTheListAndPrintEachRecordOnce) {
  const auto letters = lettersOf({{{"Dune", "HERBERT"}},
                                  {{"Emma", ""}},
                                  {{"Arrival", "Chiang"}},
                                  {{"Lost", "Nobody"}},
                                  {{"Ark", "herbert"}}});
  // Pick lists are in byte order with case, so "Herbert" and "herbert" are two items.
  const std::vector<std::string> authors = {"Austen", "Chiang", "Herbert", "herbert"};
  const auto report = collectReportRecords(letters, kAuthor, kTitle, authors);
  // The number is the place in the list counted from 1, with 0 for an empty author: Chiang is 2
  // and both spellings of Herbert give 3. Inside group 3 the title decides, so Ark comes before
  // Dune although it was loaded later.
  EXPECT_EQ(reportOrder(report), (std::vector<std::string>{"0:Emma", "2:Arrival", "3:Ark", "3:Dune"}))
      << "an unlisted author is left out; a value matching two items joins the first only";
  EXPECT_TRUE(report.grouped());
}
