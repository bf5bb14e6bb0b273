/*
 * Checks that records failing a filter leave their letters and later return in sorted order. The
 * predicate says which records stay; the rest are held by the hidden set until they are restored
 * or another filter starts. Meanwhile their letter counts them as held outside, so that there is
 * still room for them on return.
 */
#include "catalog/lists/HiddenRecords.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "catalog/data/Ordering.h"

using namespace catalog;

namespace {

// Keeps notices rather than failing on them, so a test can assert at its end that none came.
class Notices final : public platform::NoticeSink {
 public:
  void notify(const platform::Notice& n) override { seen.push_back(n); }
  std::vector<platform::Notice> seen;
};

std::unique_ptr<CatalogRecord> record(std::string_view title, std::string_view author = "") {
  auto r = std::make_unique<CatalogRecord>();
  r->setField(RecordField::title, title);
  r->setField(RecordField::author, author);
  return r;
}

std::vector<std::string> titlesOf(const LetterCollection& letter) {
  std::vector<std::string> titles;
  for (int i = 0; i < letter.count(); ++i) titles.emplace_back(letter.at(i).title());
  return titles;
}

bool hasAuthor(const CatalogRecord& r) { return !r.field(RecordField::author).empty(); }

class HiddenRecordsTest : public testing::Test {
 protected:
  void SetUp() override {
    catalog.startEmpty();
  }
  // Members are built in this order and destroyed in reverse, so the directory and the notice sink
  // outlast the catalogue that is given the sink.
  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
  Notices notices;
  CatalogFile catalog{notices};
  HiddenRecords hidden;
};

}  // namespace

TEST_F(HiddenRecordsTest, HidesWhatFailsAndMergesItBackInOrder) {
  // Only Banjo has 'a' as its second letter and gets an author; Bravo, Beta and Alpha will fail
  // hasAuthor, hence the count of 3.
  for (const char* t : {"Bravo", "Beta", "Alpha", "Banjo"}) ASSERT_EQ(catalog.addRecord(record(t, t[1] == 'a' ? "x" : "")), nullptr);
  hidden.hideFiltered(catalog, hasAuthor);
  EXPECT_EQ(titlesOf(catalog.letter('B')), (std::vector<std::string>{"Banjo"}));
  EXPECT_EQ(titlesOf(catalog.letter('A')), std::vector<std::string>{});
  EXPECT_EQ(hidden.count(), 3);
  EXPECT_TRUE(hidden.anyHas(RecordField::title, "Beta"));
  EXPECT_FALSE(hidden.anyHas(RecordField::title, "beta"));

  // A second filter starts from every record again.
  hidden.hideFiltered(catalog, [](const CatalogRecord& r) { return r.title()[0] == 'A'; });
  EXPECT_EQ(titlesOf(catalog.letter('A')), (std::vector<std::string>{"Alpha"}));
  // Again 3, but other records: Alpha is back, while Banjo, Beta and Bravo are hidden.
  EXPECT_EQ(hidden.count(), 3);

  // Records filed while others are hidden find their places among them.
  for (const char* t : {"Bz", "Ba", "Bb"}) ASSERT_EQ(catalog.addRecord(record(t)), nullptr);
  hidden.restoreHidden(catalog);
  EXPECT_FALSE(hidden.active());
  EXPECT_EQ(hidden.count(), 0);
  EXPECT_EQ(titlesOf(catalog.letter('B')), (std::vector<std::string>{"Ba", "Banjo", "Bb", "Beta", "Bravo", "Bz"}));
  EXPECT_EQ(catalog.letter('B').heldOutside(), 0);
  EXPECT_TRUE(notices.seen.empty());
}

TEST_F(HiddenRecordsTest, ALetterKeepsRoomForItsHiddenRecords) {
  ASSERT_EQ(catalog.addRecord(record("Hidden one")), nullptr);
  hidden.hideFiltered(catalog, [](const CatalogRecord&) { return false; });
  EXPECT_EQ(catalog.letter('H').heldOutside(), 1);
  // Starting at 1 files one record fewer than the limit; with the hidden one the letter is exactly
  // full.
  for (int i = 1; i < LetterCollection::kMaxCount; ++i) ASSERT_EQ(catalog.addRecord(record("Holder")), nullptr);
  EXPECT_TRUE(catalog.letter('H').full());
  EXPECT_NE(catalog.addRecord(record("Holder")), nullptr);  // refused, given back

  hidden.restoreHidden(catalog);
  EXPECT_EQ(catalog.letter('H').count(), LetterCollection::kMaxCount);
  // The returned record takes its sorted place, not the end: "Hi" comes before "Ho".
  EXPECT_EQ(catalog.letter('H').at(0).title(), "Hidden one");
}
