// Files as spreadsheets, scripts, reading sites, e-book libraries and other catalogue
// programs write them, read the way the import preview first offers: by the names in
// their first line when there are names, else by position. Each file's records are
// stated field by field.
#include <gtest/gtest.h>

#include <utility>

#include "TempDir.h"
#include "TextioTesting.h"

namespace {

using catalog::RecordField;
using catalog::TextTransferOptions;
using F = RecordField;
using Record = std::vector<std::pair<RecordField, std::string>>;  // the fields that are not empty

// Runs a table of foreign files through importAsOffered and compares each resulting catalogue with
// values written out by hand. A Case names a fixture, gives its separator and delimiter, and lists
// the wanted records as field and value pairs. fields() widens each record to one string per
// catalogue field, the shape contentsOf() returns. Each file goes into a CatalogFile of its own,
// so no case depends on another.
constexpr std::uint8_t kQuote = catalog::kQuote;

// Starts from kFieldCount empty strings and writes each value at the index of its field, so a
// field left out of a record is expected to be empty, not ignored. The order of the pairs does not
// matter; a field named twice keeps the last value.
std::vector<std::string> fields(const Record& record) {
  std::vector<std::string> all(catalog::kFieldCount);
  for (const auto& [field, value] : record) all[static_cast<std::size_t>(catalog::fieldIndex(field))] = value;
  return all;
}

// The macro must expand to a string literal, because the compiler joins it to "/foreign/" before
// std::string sees it.
std::string fixture(const char* name) {
  return testsupport::readFile(std::string(TOMEVOX_TEXTIO_DATA_DIR "/foreign/") + name);
}

// A delimiter of 0 means that fields are not quoted, as for the TAB separated file below.
// Everything else in the options stays at its default.
TextTransferOptions options(std::uint8_t separator, std::uint8_t delimiter) {
  TextTransferOptions options;
  options.separator = separator;
  options.delimiter = delimiter;
  return options;
}

struct Case {
  const char* file;
  TextTransferOptions options;
  std::vector<Record> want;  // in catalogue order
  // Lines that hold text but give no record; cases that leave it out expect 0.
  std::size_t skipped = 0;
};

TEST(TextForeignFilesTest, EveryFieldLandsWhereItBelongs) {
  const TextTransferOptions csv = options(',', kQuote);
  // Wanted values are Windows-1252, one byte a character, so "Caf\xE9" is four bytes long. Dates
  // and ISBNs are plain text: a date with its time or an ISBN in square brackets is a valid value
  // here.
  const Case cases[] = {
      {"python-minimal.csv", csv,
       {{{F::title, "  Spaces  "}, {F::published, "2001"}, {F::notes, "line one\nline two"}},
        {{F::title, "Caf\xE9 cr\xE8me"}, {F::author, "Zo\xEB \xC5ngstr\xF6m"}, {F::notes, "She said \"read it\""}},
        {{F::title, "Dune"}, {F::author, "Frank Herbert"}, {F::pages, "412"}, {F::published, "1965"}},
        {{F::title, "Tides"}, {F::author, "Lee, Ann"}, {F::pages, "320"}, {F::published, "1999"}, {F::notes, "Lent to Bob"}}},
       1},
      {"python-all-quoted.csv", options(',', kQuote),
       {{{F::title, "Dune"}, {F::author, "Frank Herbert"}, {F::category, "Fiction, SF"}, {F::isbn, "9780441172719"},
         {F::published, "1990-09-01T00:00:00+00:00"}, {F::publisher, "Ace"}, {F::notes, "<p>Spice</p>; Dune"}},
        {{F::title, "Emma"}, {F::author, "Jane Austen"}}}},
      {"spreadsheet.csv", csv,
       {{{F::title, "Caf\xE9 cr\xE8me"}, {F::author, "Zo\xEB"}},
        {{F::title, "Lee, Ann: a life"}, {F::isbn, "0062014481"}},
        {{F::title, "Tides"}, {F::author, "Ann Lee"}, {F::pages, "320"}, {F::published, "1999"}}}},
      {"spreadsheet-utf8.csv", csv,
       {{{F::title, "Say \"hi\""}, {F::author, "Bob"}},
        {{F::title, "Tides"}, {F::author, "Ann Lee"}, {F::publisher, "Penguin"}, {F::notes, "two\r\nlines"}}}},
      {"reading-site.csv", csv,
       {{{F::title, "The Hobbit (The Hobbit, #1)"}, {F::author, "J.R.R. Tolkien"}, {F::category, "fantasy, favorites"},
         {F::pages, "366"}, {F::isbn, "9780618260300"}, {F::published, "2002"}, {F::publisher, "Houghton Mifflin"},
         {F::copyright, "1937"}, {F::notes, "Signed copy"}, {F::critics, "Loved it, \"again\"."}},
        {{F::title, "The Shining"}, {F::author, "Stephen King"}, {F::category, "to-read"}, {F::coAuthors, "Ann Lee, Bob Roe"},
         {F::pages, "659"}, {F::isbn, "9780307743657"}, {F::published, "2012"}, {F::publisher, "Anchor"},
         {F::copyright, "1977"}}}},
      {"social-site.tsv", options('\t', 0),
       {{{F::title, "The Hobbit"}, {F::author, "Tolkien, J.R.R."}, {F::category, "fantasy, classics"},
         {F::isbn, "[0618260307]"}, {F::published, "1937"}, {F::publisher, "Houghton Mifflin (2002), Paperback"},
         {F::location, "Your library, Favorites"}, {F::notes, "Re-read 2020"}}}},
      {"collection-manager.csv", csv,
       {{{F::title, "Emma"}, {F::author, "Jane Austen"}, {F::category, "Classics"}, {F::pages, "474"}, {F::isbn, "0141439580"},
         {F::published, "2003"}, {F::publisher, "Penguin"}, {F::location, "Shelf 2"}, {F::notes, "Gift"}}}},
      // No names: the columns are the fields in their own order.
      {"spreadsheet-no-header.csv", csv,
       {{{F::title, "Lee, Ann"}, {F::category, "Poetry"}},
        {{F::title, "Tides"}, {F::author, "Ann Lee"}, {F::pages, "320"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = fixture(c.file);
    // Pieces of 5 bytes make names, quoted fields and line ends fall across reads, which one large
    // read would not exercise.
    textiotest::MemorySource source(text, 5);
    catalogtest::RecordedNotices notices;
    catalog::CatalogFile catalog(notices);
    const catalog::ImportOutcome outcome = textiotest::importAsOffered(source, catalog, c.options);
    // ASSERT leaves the whole test, so later files are not tried once one fails to import; the
    // EXPECTs below let the loop go on.
    ASSERT_EQ(outcome.status, catalog::ImportStatus::Imported);
    std::vector<std::vector<std::string>> want;
    for (const Record& record : c.want) want.push_back(fields(record));
    // Whole lists are compared, so a value in the wrong field, an extra record and a wrong order
    // all fail here.
    EXPECT_EQ(textiotest::contentsOf(catalog), want);
    EXPECT_EQ(outcome.skipped, c.skipped);
    EXPECT_EQ(outcome.changedFields, 0u);
  }
}

}  // namespace
