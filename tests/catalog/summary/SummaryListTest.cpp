/*
 * Tests the counting behind the summary: records are grouped by the value of one field, and each
 * group gets a name, a count and a percentage as text. Catalogue builds a real CatalogFile in a
 * temporary folder, countSummary counts it, and linesOf turns the result into plain strings that
 * can be compared and printed. percentText is also tested alone, for rounding and extreme totals.
 */
#include "catalog/summary/SummaryList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

using catalog::RecordField;

// Makes any notice fail the running test, so a catalogue that reports trouble cannot pass unseen.
class NoNotices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& notice) override { ADD_FAILURE() << "unexpected notice: " << notice.text; }
};

struct Line {
  std::string name;
  std::string count;
  std::string percent;
  friend bool operator==(const Line&, const Line&) = default;
};

// GoogleTest finds this operator through the namespace of Line and uses it to print readable
// values when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Line& l) {
  return out << "{" << l.name << ", " << l.count << ", " << l.percent << "}";
}

// A catalogue whose records carry these categories (titles are made up around them).
class Catalogue {
 public:
  explicit Catalogue(const std::vector<std::string>& categories) {
    int n = 0;
    for (const std::string& category : categories) {
      auto record = std::make_unique<catalog::CatalogRecord>();
      record->setField(RecordField::title, "Title " + std::to_string(n++));
      record->setField(RecordField::category, category);
      EXPECT_EQ(file.addRecord(std::move(record)), nullptr);
    }
  }

  // Declared first so that the temporary folder is entered before `file`, which is given no path,
  // is built.
  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
  NoNotices notices;
  catalog::CatalogFile file{notices};
};

std::vector<Line> linesOf(const catalog::SummaryList& list) {
  std::vector<Line> lines;
  for (const auto& item : list.items) lines.push_back({std::string(item.name()), item.countText, item.percentText});
  return lines;
}

TEST(SummaryListTest, CountsEachWholeValueInByteOrderWithItsShare) {
  const std::string sixteen = "Science fiction ";  // 16 characters
  struct Case {
    const char* name;
    std::vector<std::string> categories;
    std::vector<Line> lines;
    std::string total;
  };
  // Lines are in byte order, so "SMITH" precedes "Smith". Names of up to 16 characters stay whole;
  // longer ones keep 15 and add the byte \x85. Grouping uses the whole value, so two groups can
  // show the same cut name, here with counts 1 and 2. One of 6 records gives 16.7.
  const Case cases[] = {
      {"empty catalogue", {}, {}, "00"},
      {"one item", {"Poetry"}, {{"Poetry", "1", "100.0"}}, "1"},
      {"empty fields and the text Unknown are one line",
       {"Smith", "", "Smith", "Jones", "Smith", "Unknown"},
       {{"Jones", "1", "16.7"}, {"Smith", "3", "50.0"}, {"Unknown", "2", "33.3"}},
       "6"},
      {"letter case makes two lines, capitals first", {"Smith", "SMITH"}, {{"SMITH", "1", "50.0"}, {"Smith", "1", "50.0"}}, "2"},
      {"ties", {"B", "A", "B", "A"}, {{"A", "2", "50.0"}, {"B", "2", "50.0"}}, "4"},
      {"values agreeing in their first 16 characters stay apart, cut names end in an ellipsis",
       {sixteen + "classic", sixteen + "modern", sixteen + "modern", sixteen},
       {{sixteen, "1", "25.0"}, {"Science fiction\x85", "1", "25.0"}, {"Science fiction\x85", "2", "50.0"}},
       "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Catalogue catalogue(c.categories);
    const catalog::SummaryList list = catalog::countSummary(catalogue.file, RecordField::category);
    EXPECT_EQ(linesOf(list), c.lines);
    EXPECT_EQ(list.totalText, c.total);
  }
}

TEST(SummaryListTest, PercentagesRoundHalvesUpInAFieldOfFour) {
  struct Case {
    std::uint32_t count, total;
    const char* text;
  };
  // 1 of 16 is 6.25 and rounds up to 6.3, padded to four characters; 100.0 takes five. A total of
  // 0 gives 0.0 instead of dividing by zero.
  const Case cases[] = {
      {1, 16, " 6.3"}, {1, 20, " 5.0"}, {1, 3, "33.3"}, {2, 3, "66.7"}, {5, 5, "100.0"},
      {1, 425880, " 0.0"}, {425879, 425880, "100.0"}, {212940, 425880, "50.0"}, {0, 0, " 0.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(catalog::percentText(c.count, c.total), c.text) << c.count << "/" << c.total;
}

TEST(SummaryListTest, TotalsOfTheLargestCatalogueDoNotWrap) {
  Catalogue catalogue({});
  // 70000 records of one value: more than 16 bits can count.
  for (char letter = 'A'; letter <= 'E'; ++letter) {
    // Five letters of 14000 records make 70000. A 16-bit counter would wrap at 65536 and show
    // 4464.
    for (int i = 0; i < 14000; ++i) {
      auto record = std::make_unique<catalog::CatalogRecord>();
      // Starting at 100000 keeps all numbers six digits long, so text order equals number order.
      record->setField(RecordField::title, std::string(1, letter) + std::to_string(100000 + i));  // in title order
      record->setField(RecordField::location, "Attic");
      ASSERT_EQ(catalogue.file.addRecord(std::move(record)), nullptr);
    }
  }
  const catalog::SummaryList list = catalog::countSummary(catalogue.file, RecordField::location);
  EXPECT_EQ(list.total, 70000u);
  EXPECT_EQ(linesOf(list), (std::vector<Line>{{"Attic", "70000", "100.0"}}));
}

}  // namespace
