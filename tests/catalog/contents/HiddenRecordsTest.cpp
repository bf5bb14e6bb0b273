/*
 * Checks that records failing a filter are taken out of the catalog, held by HiddenRecords, and
 * later put back in their place. The tests fill a catalog, hide records with a predicate, and look
 * at the letters' contents, the hidden count and the notices. The second test covers a letter that
 * has no room left when its record should return.
 */
#include "catalog/contents/HiddenRecords.h"

#include <gtest/gtest.h>

#include "catalog/data/Ordering.h"
#include "TempDir.h"

using namespace catalog;

namespace {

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

class HiddenRecordsTest : public testing::Test {
 protected:
  // The tie break is set through the class, not the catalog object, so each test sets it again and
  // does not depend on an earlier one.
  void SetUp() override {
    CatalogFile::setSerialTieBreak(SerialTieBreak::On);
    catalog.startEmpty();
  }
  testsupport::TempDir dir{testsupport::TempDir::Enter::Yes};
  // Declared before catalog, which takes it in its constructor. Members are built in order of
  // declaration.
  Notices notices;
  CatalogFile catalog{notices};
  HiddenRecords hidden;
};

}  // namespace

TEST_F(HiddenRecordsTest, HidesWhatFailsAndRestoresItInOrder) {
  // Only "Banjo" has 'a' as its second letter, so it alone gets an author and passes the first
  // filter.
  for (const char* t : {"Bravo", "Beta", "Alpha", "Banjo"}) ASSERT_EQ(catalog.addRecord(record(t, t[1] == 'a' ? "x" : "")), nullptr);
  hidden.hideFiltered(catalog, [](const CatalogRecord& r) { return !r.field(RecordField::author).empty(); }, notices);
  EXPECT_EQ(titlesOf(catalog.letter('B')), (std::vector<std::string>{"Banjo"}));
  EXPECT_EQ(titlesOf(catalog.letter('A')), std::vector<std::string>{});
  EXPECT_EQ(hidden.count(), 3);

  // A second filter starts from every record again.
  hidden.hideFiltered(catalog, [](const CatalogRecord& r) { return r.title()[0] == 'A'; }, notices);
  EXPECT_EQ(titlesOf(catalog.letter('A')), (std::vector<std::string>{"Alpha"}));
  // Now Bravo, Beta and Banjo are hidden. Alpha, hidden before, is back, so the filters do not add
  // up.
  EXPECT_EQ(hidden.count(), 3);

  EXPECT_TRUE(hidden.restoreHidden(catalog, notices));
  EXPECT_FALSE(hidden.active());
  // The letter is in title order again, not in the order of adding, which was Bravo, Beta, Banjo.
  EXPECT_EQ(titlesOf(catalog.letter('B')), (std::vector<std::string>{"Banjo", "Beta", "Bravo"}));
  EXPECT_TRUE(notices.seen.empty());
}

TEST_F(HiddenRecordsTest, RecordsWhoseLetterFilledUpStayHiddenAndAreReported) {
  ASSERT_EQ(catalog.addRecord(record("Hidden one")), nullptr);
  // A predicate that accepts nothing empties the letter H, leaving room for kMaxCount new records.
  hidden.hideFiltered(catalog, [](const CatalogRecord&) { return false; }, notices);
  for (int i = 0; i < LetterCollection::kMaxCount; ++i) ASSERT_EQ(catalog.addRecord(record("Holder")), nullptr);

  EXPECT_FALSE(hidden.restoreHidden(catalog, notices));
  // The record that found no place is still held, not lost, so a later call can try again.
  EXPECT_EQ(hidden.count(), 1);
  ASSERT_EQ(notices.seen.size(), 1u);
  EXPECT_EQ(notices.seen[0], letterFullNotice('H'));

  // Frees one place, which the second restore fills, bringing the letter back to its limit.
  catalog.letter('H').take(0);
  EXPECT_TRUE(hidden.restoreHidden(catalog, notices));
  EXPECT_EQ(catalog.letter('H').count(), LetterCollection::kMaxCount);
}
