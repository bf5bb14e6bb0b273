/*
 * Checks how a catalogue files records under 26 letters, walks and searches them, and hands
 * records in and out. The catalogue holds a current letter that stepping, searching and locating
 * can move, so many tests set it first and read it back after the call. Indexes count within that
 * letter. Ownership travels with the record: adding takes it, and a record that does not fit comes
 * back to the caller. The later tests cover the choice of printed fields, the merging of sorted
 * batches and records built from a list of fields.
 */
#include "catalog/data/CatalogFile.h"

#include "CatalogTesting.h"

using catalog::CatalogFile;
using catalogtest::file;
using catalogtest::makeRecord;
using catalogtest::titlesOf;

namespace {

class CatalogWalkTest : public testing::Test {
 protected:
  // Each title goes into a record whose other thirteen fields are empty. A refused record fails
  // inside the file helper, and the loop goes on with the next title.
  void fill(std::initializer_list<const char*> titles) {
    for (const char* t : titles) file(catalog, makeRecord({t}));
  }
  // The sink is declared first because the catalogue is built with it and must be destroyed before
  // it.
  catalogtest::RecordedNotices notices;
  CatalogFile catalog{notices};
};

}  // namespace

TEST_F(CatalogWalkTest, AddRecordDestroysRecordsWithoutTitleAndFilesTheRest) {
  // A null return means nothing came back, which holds for a filed record and a dropped one alike.
  // The isEmpty check below tells the two apart.
  EXPECT_EQ(catalog.addRecord(nullptr), nullptr);
  EXPECT_EQ(catalog.addRecord(makeRecord({"", "author only"})), nullptr);
  EXPECT_EQ(catalog.addRecord(std::make_unique<catalog::CatalogRecord>(0)), nullptr);
  EXPECT_TRUE(catalog.isEmpty());
  EXPECT_FALSE(CatalogFile::isValidRecord(makeRecord({""}).get()));
  EXPECT_TRUE(CatalogFile::isValidRecord(makeRecord({"x"}).get()));

  // Case does not matter for the letter, so zebra goes under Z. A title starting with a byte
  // outside the plain alphabet goes under A.
  fill({"zebra", "\xD6lfarben", "Moby"});
  EXPECT_EQ(titlesOf(catalog.letter('Z')), std::vector<std::string>{"zebra"});
  EXPECT_EQ(catalog.letter('M').count(), 1);
  EXPECT_EQ(catalog.letter('A').count(), 1);
}

TEST_F(CatalogWalkTest, ARecordTakenOutAndGivenBackIsRefiledUnderItsNewTitle) {
  fill({"Cab", "Cat", "Cow"});
  catalog.setLetter('C');
  // The index counts within the current letter, hence setLetter before it; 1 is Cat.
  auto cat = catalog.takeRecord(1);
  EXPECT_EQ(titlesOf(catalog.letter('C')), (std::vector<std::string>{"Cab", "Cow"}));
  cat->setField(catalog::RecordField::title, "Ant");
  // Moving the unique_ptr leaves the record at its address, so this pointer can still identify it
  // afterwards.
  const catalog::CatalogRecord* ant = cat.get();
  file(catalog, std::move(cat));
  EXPECT_EQ(catalog.indexOf(ant), 0);
  EXPECT_EQ(catalog.locate(ant), 0);
  EXPECT_EQ(catalog.currentLetter(), 'A');
  EXPECT_EQ(catalog.locate(makeRecord({""}).get()), -1);
  // Another record with the same title is not found: the lookup compares identity, not text.
  EXPECT_EQ(catalog.indexOf(makeRecord({"Ant"}).get()), -1);
}

TEST_F(CatalogWalkTest, AFullLetterGivesTheRecordBackUntouched) {
  for (int i = 0; i < catalog::LetterCollection::kMaxCount; ++i) {
    // Starting at 100000 keeps the numbers at six digits up to 116379, so the titles are distinct
    // and sort in the order they are made.
    std::string title = std::to_string(100000 + i);
    title.insert(title.begin(), 'Q');
    file(catalog, makeRecord({title}));
  }
  auto extra = makeRecord({"Quay", "kept author"});
  const catalog::CatalogRecord* raw = extra.get();
  auto back = catalog.addRecord(std::move(extra));
  // The very object that was moved in comes back, so the caller owns it again and loses no text.
  ASSERT_EQ(back.get(), raw);
  EXPECT_EQ(back->field(catalog::RecordField::author), "kept author");
  EXPECT_EQ(catalog.letter('Q').count(), catalog::LetterCollection::kMaxCount);
  file(catalog, makeRecord({"Rest"}));  // other letters still take records

  const platform::Notice notice = catalog::letterFullNotice('Q');
  EXPECT_EQ(notice.caption, "WARNING");
  EXPECT_NE(notice.text.find("Q already holds 16380 records"), std::string::npos);
  EXPECT_NE(notice.text.find("kept"), std::string::npos);
}

TEST_F(CatalogWalkTest, SteppingSkipsEmptyLettersAndStopsAtTheEnds) {
  fill({"Cab", "Cow", "Gnu", "Gull"});
  catalog.setLetter('C');
  EXPECT_EQ(catalog.nextIndex(0), 1);
  // Index 1 is the last of C, so the step passes D, E and F and lands on the first record of G.
  EXPECT_EQ(catalog.nextIndex(1), 0);
  EXPECT_EQ(catalog.currentLetter(), 'G');
  EXPECT_FALSE(catalog.atLast(0));
  EXPECT_TRUE(catalog.atLast(1));
  EXPECT_EQ(catalog.nextIndex(1), 1);
  EXPECT_EQ(catalog.currentLetter(), 'G');

  // Going back enters C at its last record, index 1, not at its first.
  EXPECT_EQ(catalog.previousIndex(0), 1);
  EXPECT_EQ(catalog.currentLetter(), 'C');
  EXPECT_TRUE(catalog.atFirst(0));
  EXPECT_EQ(catalog.previousIndex(0), 0);
  EXPECT_EQ(catalog.currentLetter(), 'C');

  // A character that is no letter leaves the current letter alone.
  catalog.setLetter('?');
  EXPECT_EQ(catalog.currentLetter(), 'C');
  catalog.setLetter('A');
  // A is empty, but no record lies before it, and the same holds for Z at the other end.
  EXPECT_TRUE(catalog.atFirst(0));
  catalog.setLetter('Z');
  EXPECT_TRUE(catalog.atLast(0));
  EXPECT_FALSE(catalog.atFirst(0));
}

TEST_F(CatalogWalkTest, FirstRecordIsThatOfTheFirstLetterWithRecords) {
  EXPECT_EQ(catalog.firstRecord(), nullptr);
  // The search for a first record moves the current letter along, so an empty catalogue leaves it
  // at Z.
  EXPECT_EQ(catalog.currentLetter(), 'Z');
  fill({"Gnu", "Cow"});
  ASSERT_NE(catalog.firstRecord(), nullptr);
  EXPECT_EQ(catalog.firstRecord()->title(), "Cow");
  EXPECT_EQ(catalog.currentLetter(), 'C');
}

TEST_F(CatalogWalkTest, FindTextReportsEachOccurrenceThenMovesOnAcrossLetters) {
  file(catalog, makeRecord({"Atomic", "Anatomy Tom"}));
  file(catalog, makeRecord({"Tomato"}));
  int rec = 0, field = 0, pos = 0;

  ASSERT_TRUE(catalog.findInField("tom", 0, rec, pos));
  EXPECT_EQ(catalog.currentLetter(), 'A');
  EXPECT_EQ(rec, 0);
  EXPECT_EQ(pos, 1);
  // One past the hit at 1. Atomic has no further match from there, and the author is not searched,
  // so the next hit is in Tomato.
  pos = 2;
  ASSERT_TRUE(catalog.findInField("tom", 0, rec, pos));
  EXPECT_EQ(catalog.currentLetter(), 'T');
  EXPECT_EQ(pos, 0);

  catalog.setLetter('A');
  // From 2 the title has no match left, so the search enters the author, Anatomy Tom, with matches
  // at 3 and 8.
  rec = 0, field = 0, pos = 2;
  ASSERT_TRUE(catalog.findInAllFields("TOM", rec, field, pos));
  EXPECT_EQ(field, 1);
  EXPECT_EQ(pos, 3);
  pos += 1;
  ASSERT_TRUE(catalog.findInAllFields("TOM", rec, field, pos));
  EXPECT_EQ(field, 1);
  EXPECT_EQ(pos, 8);

  catalog.setLetter('B');
  rec = 0, field = 5, pos = 7;
  // Atomic would match, but it lies under A, before the start at B, and the search does not wrap
  // round. A miss leaves Z and three zeros.
  EXPECT_FALSE(catalog.findText("atom", 0, 2, rec, field, pos));
  EXPECT_EQ(catalog.currentLetter(), 'Z');
  EXPECT_EQ(rec, 0);
  EXPECT_EQ(field, 0);
  EXPECT_EQ(pos, 0);
  catalog.setLetter('A');
  EXPECT_FALSE(catalog.findText("", 0, 13, rec, field, pos));
  EXPECT_EQ(catalog.currentLetter(), 'A');
}

TEST_F(CatalogWalkTest, FindTextNeverReadsPastARecordsFields) {
  // The letter's first record limits the fields searched; a shorter record is passed over.
  auto first = std::make_unique<catalog::CatalogRecord>(2);
  first->appendField("Ab");
  first->appendField("none");
  file(catalog, std::move(first));
  auto titleOnly = std::make_unique<catalog::CatalogRecord>(1);
  titleOnly->appendField("Ac");
  file(catalog, std::move(titleOnly));
  file(catalog, makeRecord({"Ad", "needle", "", "needle in co-authors"}));
  int rec = 0, field = 1, pos = 0;
  ASSERT_TRUE(catalog.findInAllFields("needle", rec, field, pos));
  EXPECT_EQ(rec, 2);
  EXPECT_EQ(field, 1);
  pos = 1;
  EXPECT_FALSE(catalog.findInAllFields("needle", rec, field, pos));  // field 3 lies beyond field 1
}

TEST_F(CatalogWalkTest, FindPrefixLooksOnlyInTheLetterOfTheTextAndKeepsTheLetterOnAMiss) {
  fill({"Cabin", "cab", "Cow", "1984", "Ulysses"});
  catalog.setLetter('U');
  int index = -1;
  ASSERT_TRUE(catalog.findPrefix("Ca", 0, index));
  // The hit moves the current letter from U to C, where cab sorts before Cabin.
  EXPECT_EQ(catalog.currentLetter(), 'C');
  EXPECT_EQ(index, 0);
  EXPECT_EQ(catalog.current().at(index).title(), "cab");
  ASSERT_TRUE(catalog.findPrefix("CABI", 0, index));
  EXPECT_EQ(index, 1);
  ASSERT_TRUE(catalog.findPrefix("19", 0, index));
  EXPECT_EQ(catalog.currentLetter(), 'A');

  catalog.setLetter('U');
  EXPECT_FALSE(catalog.findPrefix("Cx", 0, index));
  EXPECT_FALSE(catalog.findPrefix("", 0, index));
  EXPECT_FALSE(catalog.findPrefix("Ca", 1, index));  // no author starts with it
  EXPECT_EQ(catalog.currentLetter(), 'U');
}

TEST_F(CatalogWalkTest, PrintFieldSetStartsFullAndIsTheCataloguesOwn) {
  for (int i = 0; i < catalog::kFieldCount; ++i) EXPECT_TRUE(catalog.isPrintField(i));
  catalog::PrintFieldSet set;
  set.set(fieldIndex(catalog::RecordField::isbn));
  catalog.setPrintFieldSet(set);
  EXPECT_TRUE(catalog.isPrintField(6));
  EXPECT_FALSE(catalog.isPrintField(0));
  // Fields run from 0 to 13, so 14 is one past the end and reads as not chosen.
  EXPECT_FALSE(catalog.isPrintField(14));
  catalogtest::RecordedNotices otherNotices;
  EXPECT_TRUE(CatalogFile(otherNotices).isPrintField(0));  // another catalogue keeps its own
}

TEST_F(CatalogWalkTest, AMergeFilesLikeInsertingOneByOne) {
  const std::vector<std::string> held = {"b", "D", "d", "f"};
  const std::vector<std::string> added = {"a", "B", "d", "e", "g", "G"};  // already in order
  const catalog::OrderingSettings order;
  catalog::RecordSerials serials;  // equal keys fall back to the order records were made
  const auto make = [&](const std::string& title, std::string_view author) {
    // The author marks a record as held or new, so a swap between two records titled d would show.
    auto record = makeRecord({title, author});
    serials.number(*record);
    return record;
  };
  for (const int growthStep : {1, 4}) {
    SCOPED_TRACE(growthStep);
    catalog::LetterCollection merged(3, growthStep);
    catalog::LetterCollection inserted(3, growthStep);
    for (const std::string& t : held) {
      ASSERT_EQ(merged.insertSorted(make(t, "held"), order), nullptr);
      ASSERT_EQ(inserted.insertSorted(make(t, "held"), order), nullptr);
    }
    std::vector<std::unique_ptr<catalog::CatalogRecord>> batch;
    for (const std::string& t : added) {
      batch.push_back(make(t, "new"));
      ASSERT_EQ(inserted.insertSorted(make(t, "new"), order), nullptr);
    }
    // The batch was built in sorted order, as merging needs; the one-by-one letter is the
    // yardstick.
    merged.mergeSorted(std::move(batch), order);
    ASSERT_EQ(merged.count(), inserted.count());
    for (int i = 0; i < merged.count(); ++i) {
      EXPECT_EQ(merged.at(i).title(), inserted.at(i).title());
      EXPECT_EQ(merged.at(i).field(catalog::RecordField::author), inserted.at(i).field(catalog::RecordField::author));
    }
    // Both went from 4 to 10 records. Capacity is written to the data file, so a merge growing
    // differently would change the saved bytes.
    EXPECT_EQ(merged.capacity(), inserted.capacity());
  }
}

TEST_F(CatalogWalkTest, ARecordBuiltFromAllItsFieldsAtOnceHoldsThemInOrder) {
  // The explicit length 3 keeps the zero byte, and the empty second text must hold its place.
  const std::string_view fields[] = {"Title", "", "Category", std::string_view("a\0b", 3)};
  const auto record = catalog::CatalogRecord::withFields(fields);
  ASSERT_EQ(record->fieldCount(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(record->field(i), fields[i]);
}
