// Column names and where they go: when a first line reads as names, the guess the
// preview starts from, the state it edits, and the mappings kept for next time.
#include "catalog/textio/ImportMapping.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "catalog/textio/ColumnNames.h"
#include "catalog/textio/ImportPreviewState.h"
#include "catalog/textio/RememberedMappings.h"

namespace {

using catalog::ColumnTarget;
using catalog::fieldIndex;
using catalog::ImportMapping;
using catalog::kNotImported;
using catalog::RecordField;
using catalog::TextTransferOptions;
using Names = std::vector<std::string>;

// Field numbers as plain int, so they can stand in one vector with kNotImported.
constexpr int kTitle = fieldIndex(RecordField::title);
constexpr int kAuthor = fieldIndex(RecordField::author);
constexpr int kIsbn = fieldIndex(RecordField::isbn);
constexpr int kNotes = fieldIndex(RecordField::notes);

// The cases fix the rule: two known names are enough even beside an unknown one such as Rating,
// but a single known name counts only when the other fields are blank. "Tides", "Author" is
// therefore a record.
TEST(ImportMappingTest, AFirstLineReadsAsNamesWhenItsFieldsAreKnownNames) {
  struct Case {
    const char* name;
    Names fields;
    bool names;
  };
  const Case cases[] = {
      {"two known names", {"Title", "Author", "Rating"}, true},
      {"one known name alone", {"", "title", ""}, true},
      {"a record", {"Tides", "Ann Lee"}, false},
      {"one known name beside a value", {"Tides", "Author"}, false},
      {"nothing", {"", ""}, false},
      {"an export separated by spaces", {"Book_Title", "Catalog_#"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(catalog::readsAsColumnNames(c.fields), c.names);
  }
}

TEST(ImportMappingTest, NamesAreKnownIgnoringCaseAndBlanks) {
  struct Case {
    const char* name;
    ColumnTarget want;
  };
  // The second number ranks columns that go to the same field, the lower one winning: isbn13 gets
  // 0 and ISBN gets 1, so a file with both takes its numbers from isbn13.
  const Case cases[] = {
      {" isbn13 ", {kIsbn, 0}},  {"ISBN", {kIsbn, 1}},      {"ISBN#", {kIsbn, 1}},
      {"PRIMARY AUTHOR", {kAuthor, 1}}, {"Book Title", {kTitle, 1}}, {"Rating", {kNotImported, 0}},
      {"catalogNo", {fieldIndex(RecordField::catalogNo), 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(catalog::guessColumn(c.name), c.want);
  }
}

TEST(ImportMappingTest, TheGuessLeavesOutFieldsNotIncludedAndTheUserChoosesTheRest) {
  TextTransferOptions options;
  // Author is a known name, yet its column starts as not imported because the field is excluded;
  // Rating ends the same way because no field has that name.
  options.included[kAuthor] = false;
  ImportMapping mapping({"Title", "Author", "ISBN13", "Rating"}, options);
  EXPECT_EQ(mapping.fields(), (std::vector<int>{kTitle, kNotImported, kIsbn, kNotImported}));
  EXPECT_TRUE(mapping.hasTitle());

  // Sending a second column to ISBN is allowed and does not displace the first; the plan settles
  // which wins.
  mapping.setField(3, kIsbn);
  const catalog::ColumnPlan plan = mapping.plan();
  EXPECT_TRUE(plan.byName);
  // The named ISBN13 column wins over the one the user sent there.
  EXPECT_EQ(plan.columns[2], (ColumnTarget{kIsbn, 0}));
  EXPECT_EQ(plan.columns[3], (ColumnTarget{kIsbn, 1}));
  EXPECT_EQ(mapping.columnText(3), "Rating  ->  ISBN");

  // use() takes a whole mapping or refuses it: first one entry for four columns, then a field
  // number, 99, that does not exist.
  EXPECT_FALSE(mapping.use(std::vector<int>{kTitle}));
  EXPECT_FALSE(mapping.use(std::vector<int>{kTitle, 99, kNotes, kNotes}));
  // Two columns may share Notes, and Author may be chosen although the options exclude it. The
  // missing title afterwards shows that the mapping was replaced.
  EXPECT_TRUE(mapping.use(std::vector<int>{kNotImported, kAuthor, kNotes, kNotes}));
  EXPECT_FALSE(mapping.hasTitle());
  // A column without a name is shown by its position, counted from 1.
  EXPECT_EQ(ImportMapping({""}, options).columnText(0), "(column 1)  ->  (not imported)");
  // One choice for each field and one for "not imported".
  EXPECT_EQ(ImportMapping::choices().size(), std::size_t{catalog::kFieldCount + 1});
}

TEST(ImportMappingTest, ThePreviewShowsTheFirstRecordsUnderTheMappingChosenSoFar) {
  TextTransferOptions options;
  options.separator = ',';
  options.delimiter = '"';
  catalog::ImportPreview preview;
  preview.headerLine = "Title,Author,Rating";
  preview.firstLines = {"Tides,\"Lee, Ann\",4", ",Nobody,1", "\"Two\r\nlines\",,5"};
  // The summary takes its number from here, not from the three sample lines.
  preview.lines = 1;
  catalog::ImportPreviewState state(ImportMapping({"Title", "Author", "Rating"}, options), preview, options);
  EXPECT_EQ(state.summary(), "The file holds 1 record.");
  // Empty fields and columns not imported are left out of the text, a line without a title is
  // marked as skipped, and the CR LF inside the third title shows as two spaces.
  EXPECT_EQ(state.recordLines(), (Names{"Book Title: Tides; Author: Lee, Ann", "(no title: not imported)",
                                        "Book Title: Two  lines"}));
  EXPECT_EQ(state.choiceOf(2), 0);
  // Choice 0 is "not imported", so a field's choice is its number plus 1.
  state.choose(2, kNotes + 1);
  EXPECT_EQ(state.columnLines()[2], "Rating  ->  Notes");
  EXPECT_EQ(state.recordLines()[0], "Book Title: Tides; Author: Lee, Ann; Notes: 4");
  state.choose(0, 0);  // no column gives titles: every line comes in as "Unknown"
  EXPECT_EQ(state.recordLines()[1], "Book Title: Unknown; Author: Nobody; Notes: 1");
}

TEST(ImportMappingTest, RememberedMappingsComeBackFromTheirFileMostRecentFirst) {
  testsupport::TempDir dir;
  const std::string path = dir.file(catalog::kRememberedMappingsFile);
  // No file exists yet; loading then gives an empty set, not a failure.
  catalog::RememberedMappings mappings = catalog::RememberedMappings::load(path);
  EXPECT_FALSE(mappings.find({"Title"}));
  // These names contain the characters that the stored form uses itself: the tab between names,
  // the % of an escape and the line break that ends an entry.
  const Names odd = {"Ti\ttle", "100%", "two\r\nlines"};
  mappings.remember({"Title", "Rating"}, {kTitle, kNotImported});
  mappings.remember(odd, {kTitle, kNotes, kNotImported});
  // The same names again replace their earlier mapping and move to the front, so the text has two
  // lines, not three.
  mappings.remember({"Title", "Rating"}, {kTitle, kNotes});
  EXPECT_EQ(mappings.text(), "title,notes\tTitle\tRating\ntitle,notes,-\tTi%09tle\t100%25\ttwo%0D%0Alines\n");
  ASSERT_TRUE(mappings.save(path));

  // The added lines have, in turn, no column names, an unknown field, one field for two names, and
  // an escape that is not hexadecimal.
  testsupport::writeFile(path, testsupport::readFile(path) + "nonsense\ntitle,bogus\tA\tB\ntitle\tA\tB\n%zz\t%zz\n");
  const catalog::RememberedMappings back = catalog::RememberedMappings::load(path);
  EXPECT_EQ(back.find({"Title", "Rating"}), (std::vector<int>{kTitle, kNotes}));
  EXPECT_EQ(back.find(odd), (std::vector<int>{kTitle, kNotes, kNotImported}));
  EXPECT_EQ(back.text(), mappings.text()) << "lines that do not read are dropped";

  // One more new entry than the limit pushes out both older mappings and the first of the new
  // ones, while the last stays.
  for (std::size_t i = 0; i < catalog::RememberedMappings::kMostKept + 1; ++i) mappings.remember({std::to_string(i)}, {kTitle});
  EXPECT_FALSE(mappings.find({"Title", "Rating"})) << "the oldest is forgotten";
  EXPECT_TRUE(mappings.find({std::to_string(catalog::RememberedMappings::kMostKept)}));
}

}  // namespace
