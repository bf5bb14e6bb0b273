/*
 * Checks which letter a title files under, how two records compare, and how a catalogue keeps each
 * letter in order. The comparison tests call compareRecords on loose records with the serial
 * tie-break off, so that keys alone decide. The filing tests go through CatalogFile, where a
 * record's serial settles equal keys and must therefore survive taking the record out and filing
 * it again.
 */
#include "catalog/data/Ordering.h"

#include "catalog/data/CatalogTypes.h"
#include "platform/base/TypeRegistry.h"

#include "CatalogTesting.h"

using catalog::CatalogFile;
using catalog::compareRecords;
using catalog::letterOfText;
using catalogtest::makeRecord;
using catalogtest::makeRecordFor;
using catalogtest::titlesOf;

namespace {

class OrderingTest : public testing::Test {
 protected:
  // Each catalogue is built on this object, so it sits in the fixture, which outlives the
  // catalogues local to a test body.
  catalogtest::RecordedNotices notices;
};

}  // namespace

TEST_F(OrderingTest, TitlesFileUnderTheirFoldedFirstLetterAndEverythingElseUnderA) {
  struct Case {
    const char* title;
    char want;
  };
  // The first byte alone decides: a leading space is not skipped, and "[" (0x5B) is the byte right
  // after 'Z' (0x5A), so it catches a range check that is off by one.
  const Case cases[] = {
      {"apple", 'A'}, {"1984", 'A'}, {"_x", 'A'},       {" Zebra", 'A'}, {"\xD6lfarben", 'A'},
      {"", 'A'},      {"zebra", 'Z'}, {"Zebra", 'Z'},   {"m", 'M'},      {"[", 'A'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(letterOfText(c.title), c.want);
  }
}

TEST_F(OrderingTest, TitlesCompareByFoldedBytesWithPrefixesAndEmptyFirst) {
  struct Case {
    const char* a;
    const char* b;
    int want;
  };
  // The "_a" and "[" rows fix the direction of folding. Folded to upper case, 'a' is 0x41 and
  // comes before '_' (0x5F); folded to lower case it would be 0x61 and come after.
  const Case cases[] = {
      {"a", "_a", -1},   // letters fold below the six characters between Z and a
      {"ab", "a", 1},    // a prefix comes first
      {"", "a", -1},     // the empty title before every other
      {"Z", "[", -1},
      {"abc", "ABD", -1},
      {"\xE9t\xE9", "zoo", 1},  // 8-bit bytes compare unsigned, above ASCII
  };
  catalog::OrderingSettings order{.serialTieBreak = catalog::SerialTieBreak::Off};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    EXPECT_EQ(compareRecords(*makeRecord({c.a}), *makeRecord({c.b}), order), c.want);
    // Swapping the arguments must flip the sign, or sorting would depend on which record is passed
    // first.
    EXPECT_EQ(compareRecords(*makeRecord({c.b}), *makeRecord({c.a}), order), -c.want);
  }
  EXPECT_EQ(compareRecords(*makeRecord({"apple"}), *makeRecord({"APPLE"}), order), 0);
  order.caseMode = platform::CaseMode::Sensitive;
  // Unfolded, 'a' (0x61) is greater than 'A' (0x41), so the pair that tied above now differs.
  EXPECT_EQ(compareRecords(*makeRecord({"apple"}), *makeRecord({"APPLE"}), order), 1);
}

TEST_F(OrderingTest, EqualTitlesKeepTheirOrderOfCreationWhateverOrderTheyAreFiledIn) {
  CatalogFile catalog(notices);
  // Serials are handed out here, in the order apple, Apple, APPLE; the filing below uses another
  // order on purpose.
  auto apple = makeRecordFor(catalog, {"apple"});
  auto Apple = makeRecordFor(catalog, {"Apple"});
  auto APPLE = makeRecordFor(catalog, {"APPLE"});
  catalogtest::file(catalog, std::move(APPLE));
  catalogtest::file(catalog, makeRecord({"ab"}));
  catalogtest::file(catalog, std::move(apple));
  catalogtest::file(catalog, makeRecord({"_a"}));
  catalogtest::file(catalog, std::move(Apple));
  catalogtest::file(catalog, makeRecord({"a"}));
  EXPECT_EQ(titlesOf(catalog.letter('A')),
            (std::vector<std::string>{"a", "ab", "apple", "Apple", "APPLE", "_a"}));
}

TEST_F(OrderingTest, SerialsCountUpWithEveryRecordMadeForOneCatalogue) {
  CatalogFile catalog(notices);
  CatalogFile other(notices);
  auto first = makeRecordFor(catalog, {"x"});
  // Made between the other two, so a counter shared by both catalogues would leave a gap between
  // first and second.
  auto elsewhere = makeRecordFor(other, {"x"});
  auto second = makeRecordFor(catalog, {"x"});
  EXPECT_GT(first->serial(), 0);
  EXPECT_EQ(second->serial(), first->serial() + 1);  // another catalogue counts on its own
  EXPECT_EQ(elsewhere->serial(), 1);
  // A record made without a catalogue is numbered when it is first filed.
  auto unnumbered = makeRecord({"x"});
  EXPECT_EQ(unnumbered->serial(), 0);
  catalogtest::file(catalog, std::move(unnumbered));
  // Neither first nor second was filed, so the only record under X is the one just numbered.
  EXPECT_EQ(catalog.letter('X').at(0).serial(), second->serial() + 1);
}

TEST_F(OrderingTest, ARecordFiledAgainKeepsItsPlaceAmongEqualKeys) {
  CatalogFile catalog(notices);
  for (const char* author : {"first", "second", "third"}) catalogtest::file(catalog, makeRecord({"x", author}));
  catalog.setLetter('X');
  auto taken = catalog.takeRecord(0);
  taken->setField(catalog::RecordField::notes, "edited");
  // The taken record still has the lowest serial of the three; a fresh number would place it after
  // "third".
  ASSERT_EQ(catalog.addRecord(std::move(taken)), nullptr);
  EXPECT_EQ(catalog.letter('X').at(0).field(catalog::RecordField::author), "first");
  EXPECT_EQ(catalog.letter('X').at(0).field(catalog::RecordField::notes), "edited");
}

TEST_F(OrderingTest, MissingKeyFieldsSortAfterPresentOnesAndTieOnLaterKeys) {
  catalog::OrderingSettings order{.serialTieBreak = catalog::SerialTieBreak::Off};
  catalog::CatalogRecord none(0);
  catalog::CatalogRecord titleOnly(1);
  titleOnly.appendField("t");
  // A missing title is not an empty one: the empty title sorts first, the missing one last.
  EXPECT_EQ(compareRecords(none, titleOnly, order), 1);
  EXPECT_EQ(compareRecords(titleOnly, none, order), -1);
  EXPECT_EQ(compareRecords(none, none, order), 0);
  order.keyLast = 1;  // equal titles, then the author is missing on both
  catalog::CatalogRecord other(1);
  other.appendField("t");
  EXPECT_EQ(compareRecords(titleOnly, other, order), 0);
}

TEST_F(OrderingTest, ResortOrdersEachLetterByTheNewKeyAndBack) {
  CatalogFile catalog(notices);
  catalogtest::file(catalog, makeRecord({"Bee", "Zora"}));
  catalogtest::file(catalog, makeRecord({"Bat", "Mia"}));
  catalogtest::file(catalog, makeRecord({"Bug", "Mia"}));
  catalog.resort(1, 1);
  // Bat and Bug tie on "Mia" and Bee follows with "Zora"; sorting by author leaves all three under
  // the letter of their title.
  EXPECT_EQ(titlesOf(catalog.letter('B')), (std::vector<std::string>{"Bat", "Bug", "Bee"}));
  EXPECT_EQ(catalog.letter('B').capacity(), 3);
  EXPECT_EQ(catalog.letter('B').growthStep(), 5);
  catalog.resort(0, 0);
  EXPECT_EQ(titlesOf(catalog.letter('B')), (std::vector<std::string>{"Bat", "Bee", "Bug"}));
}

TEST(CatalogTypes, TheirIdsAreTakenAtStartUpAndTakingThemAgainIsHarmless) {
  catalog::registerCatalogTypes();
  catalog::registerCatalogTypes();
  for (const std::uint16_t id : {9991, 9992, 9993}) EXPECT_TRUE(platform::isRegisteredType(id)) << id;
}
