// The import into a catalogue: foreign files, the encoding, where records are filed, and
// that a failed read or a cancel adds nothing.
#include "catalog/textio/TextImport.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "TextioTesting.h"
#include "catalog/textio/ImportMapping.h"

namespace {

using catalog::CatalogFile;
using catalog::ImportStatus;
using catalog::RecordField;
using catalog::TextTransferOptions;
using catalogtest::makeRecord;
using textiotest::contentsOf;
using textiotest::importString;
using textiotest::withFields;
using Rows = std::vector<std::vector<std::string>>;

// Checks the import from source to catalogue: bytes arrive in pieces, become Windows-1252, are
// parsed into records and filed under the letter of their title, while the outcome counts what
// became of them. Contents are compared through contentsOf(), which gives them in catalogue order,
// with rows that row() pads to full width. Tests that control the reads, a failure or a cancel
// call importText with a MemorySource; the others use importString. Where one test imports several
// times, a fresh catalogue keeps the runs apart, and a shared one shows that nothing was left
// behind.
constexpr std::uint8_t kTab = catalog::kTab;
constexpr std::uint8_t kComma = catalog::kComma;
constexpr std::uint8_t kQuote = catalog::kQuote;

class TextImportTest : public testing::Test {
 protected:
  // Must stay above catalog, which is built with a reference to it: members are constructed in
  // this order and destroyed in reverse, so the notices outlive the catalogue.
  catalogtest::RecordedNotices notices;
  CatalogFile catalog{notices};
};

// The fourteen fields of a record given by its first few.
std::vector<std::string> row(std::initializer_list<std::string> fields) {
  std::vector<std::string> r(fields);
  // Fills up with empty strings, but would also silently cut a list longer than kFieldCount.
  r.resize(catalog::kFieldCount);
  return r;
}

std::string fixture(const char* name) { return testsupport::readFile(std::string(TOMEVOX_TEXTIO_DATA_DIR "/") + name); }

TEST_F(TextImportTest, ForeignFilesImportWhatTheyHold) {
  const TextTransferOptions allFields;
  const TextTransferOptions commas = withFields(kComma, 0, {RecordField::title, RecordField::author});
  const TextTransferOptions csv = withFields(kComma, kQuote, {RecordField::title, RecordField::author});
  struct Case {
    const char* file;
    TextTransferOptions options;
    Rows want;
    std::size_t changed;
  };
  // Only the last file changes a field: a character that Windows-1252 lacks becomes '?', and that
  // title then sorts ahead of the letters. A missing last separator or a quote that is never
  // closed loses no text and counts no change.
  const Case cases[] = {
      {"tides-tab-quotes.txt", withFields(kTab, kQuote, {RecordField::title, RecordField::author}),
       {row({"Tides", "Ann Lee"})}, 0},
      {"lf-only.txt", allFields, {row({"Dune", "Frank Herbert", "Novel"}), row({"Tides", "Ann Lee", "Poetry"})}, 0},
      {"missing-last-separator.txt", commas, {row({"Dune", "Frank"}), row({"Tides", "Ann Lee"})}, 0},
      {"unterminated-quote.txt", csv, {row({"Dune", "Frank Herbert"}), row({"Tides", "Ann Lee"})}, 0},
      {"utf8-bom.csv", csv, {row({"?mega", "Ann"}), row({"Caf\xE9", "Zo\xEB \xC5ngstr\xF6m"})}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    CatalogFile into(notices);
    const catalog::ImportOutcome outcome = importString(fixture(c.file), into, c.options);
    EXPECT_EQ(outcome.status, ImportStatus::Imported);
    EXPECT_EQ(contentsOf(into), c.want);
    EXPECT_EQ(outcome.added, c.want.size());
    EXPECT_EQ(outcome.changedFields, c.changed);
  }
}

// With reads of one byte, the three bytes of the UTF-8 mark arrive separately, so the start of the
// text cannot be judged from the first read alone. The two bytes of the accented letter are split
// in the same way and must still become the single byte \xE9.
TEST_F(TextImportTest, AMarkSplitOverReadsIsStillAMark) {
  textiotest::MemorySource source(fixture("utf8-bom.csv"), 1);
  platform::NoProgress progress;
  const auto outcome = catalog::importText(source, catalog, withFields(kComma, kQuote, {RecordField::title}), progress);
  EXPECT_EQ(outcome.added, 2u);
  EXPECT_EQ(catalog.letter('C').count(), 1);
  EXPECT_EQ(catalog.letter('C').at(0).title(), "Caf\xE9");
}

TEST_F(TextImportTest, BinaryGarbageGivesOnlyRecordsTheCatalogueCanHold) {
  for (const TextTransferOptions& options : {TextTransferOptions{}, withFields(kComma, kQuote, {RecordField::title, RecordField::notes})}) {
    CatalogFile into(notices);
    const catalog::ImportOutcome outcome = importString(fixture("garbage.bin"), into, options);
    EXPECT_EQ(outcome.status, ImportStatus::Imported);
    EXPECT_GT(outcome.changedFields, 0u);
    for (const auto& record : contentsOf(into)) {
      // A line without a title gives either the title Unknown or no record, so an empty title must
      // not reach the catalogue.
      EXPECT_FALSE(record[0].empty());
      for (int f = 0; f < catalog::kFieldCount; ++f) {
        // Longer text must have been cut to the capacity of its field before filing, and NUL bytes
        // dropped, whatever the file holds.
        EXPECT_LE(record[static_cast<std::size_t>(f)].size(), catalog::importCapacity(f));
        EXPECT_EQ(record[static_cast<std::size_t>(f)].find('\0'), std::string::npos);
      }
    }
  }
}

TEST_F(TextImportTest, Utf8WithoutAMarkIsConvertedAndWindows1252StaysAsItIs) {
  const TextTransferOptions options = withFields(kTab, 0, {RecordField::title});
  CatalogFile utf8(notices);
  // The text is valid UTF-8 throughout, which is enough to have it converted: \xC3\xA9 becomes
  // \xE9, the three bytes of the euro sign become \x80, and the last title, a character
  // Windows-1252 lacks, becomes '?', the one changed field. The literals are split before the 5
  // because a hex escape takes in every hex digit that follows it.
  EXPECT_EQ(importString("Caf\xC3\xA9\t\r\n\xE2\x82\xAC" "5\t\r\n\xE4\xB8\xAD\t\r\n", utf8, options).changedFields, 1u);
  EXPECT_EQ(contentsOf(utf8), (Rows{row({"?"}), row({"\x80" "5"}), row({"Caf\xE9"})}));

  CatalogFile plain(notices);
  // One sequence that is not UTF-8 decides for the whole text. \xE9 followed by a TAB is such a
  // sequence, so \xC3\xA9 on the next line stays as two characters and nothing counts as changed.
  EXPECT_EQ(importString("Caf\xE9\t\r\nCaf\xC3\xA9\t\r\n", plain, options).changedFields, 0u);
  EXPECT_EQ(contentsOf(plain), (Rows{row({"Caf\xC3\xA9"}), row({"Caf\xE9"})}));
}

TEST_F(TextImportTest, RecordsJoinTheCatalogueByTitleAfterTheOnesAlreadyThere) {
  catalogtest::file(catalog, makeRecord({"Beta", "held"}));
  catalogtest::file(catalog, makeRecord({"Delta", "held"}));
  const TextTransferOptions options = withFields(kTab, 0, {RecordField::title, RecordField::author});
  // Titles that differ only in case count as equal and keep their order of arrival: the held Beta
  // comes first, then beta from the second line, then Beta from the fourth. Delta from the first
  // line likewise follows the held one.
  const auto outcome = importString("Delta\tnew\t\r\nbeta\tnew\t\r\nAlpha\tnew\t\r\nBeta\tnew 2\t\r\n", catalog, options);
  EXPECT_EQ(outcome.added, 4u);
  EXPECT_EQ(contentsOf(catalog), (Rows{row({"Alpha", "new"}), row({"Beta", "held"}), row({"beta", "new"}),
                                       row({"Beta", "new 2"}), row({"Delta", "held"}), row({"Delta", "new"})}));
}

TEST_F(TextImportTest, AReadFailingPartWayOrACancelAddsNothing) {
  catalogtest::file(catalog, makeRecord({"Held"}));
  std::string text;
  // The lines add up to 58,890 bytes, so reads of 4096 take 15 turns and a failure or cancel can
  // fall well inside the text.
  for (int i = 0; i < 3000; ++i) text += "Title " + std::to_string(i) + "\tAuthor\t\r\n";
  const TextTransferOptions options = withFields(kTab, 0, {RecordField::title, RecordField::author});
  // The third argument of MemorySource is the offset at which reading fails. At text.size() - 1
  // only the final LF is missing and nearly all records have been parsed, so none may be filed
  // before the whole text has been read.
  for (const std::size_t failAt : {std::size_t{0}, std::size_t{10}, text.size() / 2, text.size() - 1}) {
    SCOPED_TRACE(failAt);
    textiotest::MemorySource source(text, 4096, failAt);
    platform::NoProgress progress;
    EXPECT_EQ(catalog::importText(source, catalog, options, progress).status, ImportStatus::ReadFailed);
    // All attempts share this catalogue, so a record left behind by one would also show in those
    // after it.
    EXPECT_EQ(contentsOf(catalog), Rows{row({"Held"})});
  }
  for (const int cancelAt : {1, 5, 12}) {
    SCOPED_TRACE(cancelAt);
    textiotest::MemorySource source(text, 4096);
    textiotest::ScriptedProgress progress(cancelAt);
    EXPECT_EQ(catalog::importText(source, catalog, options, progress).status, ImportStatus::Cancelled);
    EXPECT_EQ(contentsOf(catalog), Rows{row({"Held"})});
  }
}

TEST_F(TextImportTest, RecordsForAFullLetterAreCountedNotLost) {
  // Leaves exactly one free place under M.
  for (int i = 0; i < catalog::LetterCollection::kMaxCount - 1; ++i) catalogtest::file(catalog, makeRecord({"Mars"}));
  const TextTransferOptions options = withFields(kTab, 0, {RecordField::title});
  // Three titles compete for the one place under M: one is added and two are counted in notFiled.
  // Venus comes after them and is still added, so a full letter does not stop the import.
  const auto outcome = importString("Moon\t\r\nMist\t\r\nMud\t\r\nVenus\t\r\n", catalog, options);
  EXPECT_EQ(outcome.added, 2u);
  EXPECT_EQ(outcome.notFiled, 2u);
  EXPECT_EQ(catalog.letter('M').count(), catalog::LetterCollection::kMaxCount);
  EXPECT_EQ(catalog.letter('V').count(), 1);
}

TEST_F(TextImportTest, LinesThatGiveNoRecordOrFindTheirLetterFullAreKeptAsRead) {
  for (int i = 0; i < catalog::LetterCollection::kMaxCount - 1; ++i) catalogtest::file(catalog, makeRecord({"Mars"}));
  // No field is included here; the plan made from the column names decides which column fills
  // which field.
  const TextTransferOptions options = withFields(kComma, kQuote, {});
  // Moon takes the last place under M, so Mist is not filed. The line with only an author is
  // skipped, because reading by name does not make up the title Unknown. The lines with nothing
  // but quotes or commas count nowhere, and Venus is added.
  const std::string text = "Title,Author\r\nMoon,A\r\nMist,\"two\r\nlines\"\r\n,No title\r\n\"\",\r\nVenus,B\r\n,,\r\n";
  textiotest::MemorySource source(text);
  // Only looks up the names; importText is then given the same source and must still meet the
  // header, which opens the left-over file.
  const auto names = catalog::readColumnNames(source, options);
  // names is dereferenced below, so the test has to stop here without it.
  ASSERT_TRUE(names);
  catalog::LeftOverLines leftOver;
  platform::NoProgress progress;
  const auto outcome =
      catalog::importText(source, catalog, options, catalog::ImportMapping(*names, {}).plan(), progress, &leftOver);
  EXPECT_EQ(outcome.added, 2u);
  EXPECT_EQ(outcome.notFiled, 1u);
  EXPECT_EQ(outcome.skipped, 1u) << "lines without any text are not counted";
  EXPECT_EQ(leftOver.count(), 2u);
  testsupport::TempDir dir;
  ASSERT_TRUE(leftOver.writeTo(dir.file("left.csv")));
  // The header comes first, then each line byte for byte, with its quotes and inner line end, so
  // the result can be read again with the same options and names.
  EXPECT_EQ(testsupport::readFile(dir.file("left.csv")), "Title,Author\r\nMist,\"two\r\nlines\"\r\n,No title\r\n");

  // Read from UTF-8, they go back in UTF-8.
  textiotest::MemorySource utf8("\xEF\xBB\xBFTitle,Author\r\n,Zo\xC3\xAB\r\n");
  // The plan of the first text serves again because both headers hold the same names.
  catalog::LeftOverLines utf8LeftOver;
  (void)catalog::importText(utf8, catalog, options, catalog::ImportMapping(*names, {}).plan(), progress, &utf8LeftOver);
  ASSERT_TRUE(utf8LeftOver.writeTo(dir.file("left-utf8.csv")));
  EXPECT_EQ(testsupport::readFile(dir.file("left-utf8.csv")), "\xEF\xBB\xBFTitle,Author\r\n,Zo\xC3\xAB\r\n");

  struct Case {
    const char* path;
    const char* want;
  };
  // The suffix goes before the last extension only, so a.b.txt keeps its first dot. A dot in a
  // folder name, or one that starts the file name, does not begin an extension, and the suffix
  // then goes at the end.
  for (const Case& c : {Case{"books.csv", "books-not-imported.csv"}, Case{"my.v2/books", "my.v2/books-not-imported"},
                        Case{"/in/.hidden", "/in/.hidden-not-imported"}, Case{"a.b.txt", "a.b-not-imported.txt"}})
    EXPECT_EQ(catalog::leftOverPathFor(c.path), c.want);
}

TEST_F(TextImportTest, AnEmptyFileImportsNothing) {
  // An empty text is a successful import of nothing, not a failed read.
  const auto outcome = importString("", catalog, {});
  EXPECT_EQ(outcome.status, ImportStatus::Imported);
  EXPECT_EQ(outcome.added, 0u);
  EXPECT_TRUE(catalog.isEmpty());
}

TEST_F(TextImportTest, AFileThatCannotBeOpenedHasNoSource) {
  testsupport::TempDir dir(testsupport::TempDir::Enter::Yes);
  EXPECT_EQ(catalog::openTextFile("missing.txt"), nullptr);
  // A folder exists but is no text file. On some systems opening one for reading succeeds, so a
  // successful open alone is not enough to return a source.
  EXPECT_EQ(catalog::openTextFile("."), nullptr);
}

}  // namespace
