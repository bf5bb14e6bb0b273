/*
 * Checks how a record stores its texts: reading outside its fields, growing, replacing, copying
 * and cutting. The last test takes a record out of a loaded catalogue and uses it after that
 * catalogue is gone, which ties the record's storage to the loaded bytes.
 */
#include "catalog/data/CatalogRecord.h"

#include "CatalogTesting.h"
#include "TempDir.h"

using catalog::CatalogRecord;
using catalog::RecordField;

namespace {

class CatalogRecordTest : public testing::Test {};

}  // namespace

TEST_F(CatalogRecordTest, FieldsBeyondTheRecordReadAsEmptyAndSettingOneFillsTheGap) {
  CatalogRecord record(3);
  EXPECT_EQ(record.fieldCount(), 0);
  EXPECT_EQ(record.field(RecordField::critics), "");
  EXPECT_EQ(record.field(-1), "");
  // Pages is field 5, so five empty fields go in before it and the count becomes 6.
  record.setField(RecordField::pages, "312");
  EXPECT_EQ(record.fieldCount(), 6);
  EXPECT_EQ(record.field(RecordField::pages), "312");
  EXPECT_EQ(record.field(RecordField::title), "");
  EXPECT_EQ(record.capacity(), 6);  // grew one field at a time from 3
  record.setField(RecordField::title, "Long title replacing an empty one");
  // Going from a long to a short text, the later pages field must still be found in its place.
  record.setField(RecordField::title, "T");
  EXPECT_EQ(record.field(RecordField::title), "T");
  EXPECT_EQ(record.field(RecordField::pages), "312");
  EXPECT_EQ(record.fieldCount(), 6);
}

TEST_F(CatalogRecordTest, ACopyHoldsTheSameFieldsButNotTheSerial) {
  // The length is explicit: 4 + 2 + 5 + 1 + 3 + 2 = 17 bytes, control and high bytes included.
  auto original = catalogtest::makeRecord({"Title", std::string("line\r\nbreak\ttab\x81\xFF", 17)});
  catalog::RecordSerials serials;
  serials.number(*original);
  auto twin = original->copy();
  EXPECT_EQ(twin->fieldCount(), catalog::kFieldCount);
  EXPECT_EQ(twin->storedFields(), original->storedFields());
  EXPECT_EQ(twin->serial(), 0);  // numbered as it joins a catalogue, never as its original's twin
  // A write to the twin must not reach the original's text.
  twin->setField(RecordField::author, "changed");
  EXPECT_EQ(original->field(RecordField::author), std::string("line\r\nbreak\ttab\x81\xFF", 17));
}

TEST_F(CatalogRecordTest, TextsAreCutAtTheLongestAFieldCanStore) {
  CatalogRecord record;
  record.setField(RecordField::notes, std::string(CatalogRecord::kMaxFieldLength + 10, 'n'));
  EXPECT_EQ(record.field(RecordField::notes).size(), CatalogRecord::kMaxFieldLength);
}

// A record taken from a loaded catalogue keeps its texts after the catalogue has moved
// on to another file (the loaded bytes stay alive while any record uses them).
TEST_F(CatalogRecordTest, ARecordOutlivesTheCatalogueItWasLoadedWith) {
  testsupport::TempDir dir(testsupport::TempDir::Enter::Yes);
  catalogtest::RecordedNotices notices;
  std::unique_ptr<CatalogRecord> kept;
  {
    catalog::CatalogFile catalog(notices);
    catalog.startEmpty();
    catalogtest::file(catalog, catalogtest::makeRecord({"Dune", "Herbert"}));
    catalogtest::file(catalog, catalogtest::makeRecord({"Emma", "Austen"}));
    catalog.save();
    // Loading again makes the records come from file bytes instead of the ones built in memory
    // above.
    catalog.load();
    catalog.setLetter('D');
    kept = catalog.takeRecord(0);
    catalog.loadFrom("OTHER.dat");
  }
  EXPECT_EQ(kept->title(), "Dune");
  EXPECT_EQ(kept->field(RecordField::author), "Herbert");
  // The catalogue has been destroyed by now, so the record must be able to take a new text without
  // it.
  kept->setField(RecordField::author, "F. Herbert");
  EXPECT_EQ(kept->field(RecordField::author), "F. Herbert");
}
