/*
 * Checks the conversion between a stored record, whose number of fields can vary, and the form
 * with its fixed set: formOf reads missing fields as empty, and storeForm writes the form back
 * into the record.
 */
#include "catalog/details/RecordForm.h"

#include <gtest/gtest.h>

#include "CatalogTesting.h"

using catalog::CatalogRecord;
using catalog::RecordField;
using catalog::RecordForm;
using catalogtest::makeRecord;

TEST(RecordFormTest, FormOfShowsEmptyTextsForMissingFieldsAndNoRecord) {
  EXPECT_EQ(catalog::formOf(nullptr), RecordForm{});
  CatalogRecord shortRecord(3);
  shortRecord.appendField("Dune");
  shortRecord.appendField("Herbert");
  const RecordForm form = catalog::formOf(&shortRecord);
  EXPECT_EQ(form[RecordField::title], "Dune");
  EXPECT_EQ(form[RecordField::author], "Herbert");
  // Only two fields were appended, so this one has nothing stored behind it.
  EXPECT_EQ(form[RecordField::critics], "");
}

TEST(RecordFormTest, StoringGivesEveryRecordTheFourteenFieldsAndKeepsWhatAFileAddedBeyond) {
  CatalogRecord shortRecord(2);
  shortRecord.appendField("Dune");
  RecordForm form = catalog::formOf(&shortRecord);
  form[RecordField::location] = "Shelf 2";
  catalog::storeForm(form, shortRecord);
  // The record held one field; storing pads it to the full count.
  EXPECT_EQ(shortRecord.fieldCount(), catalog::kFieldCount);
  EXPECT_EQ(shortRecord.field(RecordField::location), "Shelf 2");
  EXPECT_EQ(shortRecord.title(), "Dune");

  auto wide = makeRecord({"Dune", "Herbert"});
  wide->appendField("a fifteenth field");
  form = catalog::formOf(wide.get());
  form[RecordField::author] = "Frank Herbert";
  catalog::storeForm(form, *wide);
  EXPECT_EQ(wide->fieldCount(), catalog::kFieldCount + 1);
  EXPECT_EQ(wide->field(RecordField::author), "Frank Herbert");
  // Indexes start at 0, so kFieldCount is the first field beyond the form, which storing must not
  // touch.
  EXPECT_EQ(wide->field(catalog::kFieldCount), "a fifteenth field");
}

TEST(RecordFormTest, AYearHoldsDigitsOnly) {
  // An empty text passes, so a year may be left out.
  for (const char* year : {"", "1965", "0"}) EXPECT_TRUE(catalog::isYear(year)) << year;
  // The last text is one byte above 0x7F, negative where char is signed, and must not pass as a
  // digit.
  for (const char* year : {"196x", " 1965", "c.19", "-1", "\xB9"}) EXPECT_FALSE(catalog::isYear(year)) << year;
}
