// The parser on its own: records as fields in the order they are made, for texts in each
// mode, whatever the pieces the text arrives in.
#include "catalog/textio/TextParser.h"

#include <gtest/gtest.h>

#include "TextioTesting.h"
#include "catalog/textio/ImportMapping.h"

namespace {

using catalog::RecordField;
using catalog::TextTransferOptions;
using textiotest::withFields;
using Rows = std::vector<std::vector<std::string>>;

// Feeds texts straight to TextParser and collects the records it hands to its callback, with no
// catalogue to sort or refuse them. The parser keeps its state between calls of feed(), and
// finish() must follow the last one to close a line that the text leaves open. parse() wraps this
// sequence for columns read by position; the tests of named columns and of replaced characters
// build their own parser, because they need a plan or the positions of those characters. Besides
// the text, the tests check how many fields were changed.
constexpr std::uint8_t kTab = catalog::kTab;
constexpr std::uint8_t kComma = catalog::kComma;
constexpr std::uint8_t kQuote = catalog::kQuote;

struct Parsed {
  Rows rows;  // title, author, notes of each record
  // Summed over all records; a field counts once, however many of its bytes were dropped or cut.
  int changed = 0;
};

// The callback copies the fields into strings, so the rows do not depend on how long a parsed
// record lives. piece must be above 0, or the loop would never advance.
Parsed parse(const TextTransferOptions& options, std::string_view text, std::size_t piece) {
  Parsed out;
  catalog::TextParser parser(options, [&](catalog::ParsedRecord r) {
    out.rows.push_back({std::string(r.record->title()), std::string(r.record->field(RecordField::author)),
                        std::string(r.record->field(RecordField::notes))});
    out.changed += r.changedFields;
  });
  for (std::size_t at = 0; at < text.size(); at += piece) {
    // substr stops at the end of the text, so the last piece may be shorter than the rest.
    const std::string_view part = text.substr(at, piece);
    parser.feed({reinterpret_cast<const std::uint8_t*>(part.data()), part.size()});
  }
  // For "Tides,Ann" without a line end the record can only come from this call, since until now
  // more of the author could have followed.
  parser.finish();
  return out;
}

struct Case {
  const char* name;
  TextTransferOptions options;
  // A view made from a plain literal stops at the first NUL, so texts that contain one give their
  // length: "Tides\0Ann\0\r\n" is 12 bytes.
  std::string_view text;
  Rows want;
  int changed = 0;
};

// All four sets read two columns, title and author. A line is therefore full once it reaches its
// second column, and anything after the separator that ends that column is skipped.
const TextTransferOptions kTabs = withFields(kTab, 0, {RecordField::title, RecordField::author});
const TextTransferOptions kCommas = withFields(kComma, 0, {RecordField::title, RecordField::author});
const TextTransferOptions kQuoted = withFields(kTab, kQuote, {RecordField::title, RecordField::author});
const TextTransferOptions kCsv = withFields(kComma, kQuote, {RecordField::title, RecordField::author});

// A line gives a record if it has a title or reaches its last included column; in the second case
// an empty title becomes Unknown. So "\tAnn" gives Unknown when two columns are read but nothing
// when three are, and an empty line gives nothing in either case.
TEST(TextParserTest, ReadsEachModeWhateverThePiecesTheTextComesIn) {
  // A delimiter counts only at the start of a field: 5" disk keeps its quote, while a field that
  // opens with one runs over separators and line ends until it closes. Inside such a field two
  // delimiters stand for one, so """" is a single quote character. Literals are split after \x01
  // because the d that follows would be read as part of the hex escape.
  const Case cases[] = {
      {"own line", kTabs, "Tides\tAnn Lee\t\r\n", {{"Tides", "Ann Lee", ""}}},
      {"text after the last field is skipped", kTabs, "Tides\tAnn\tmore\tstill\r\nDune\tFrank\t\r\n",
       {{"Tides", "Ann", ""}, {"Dune", "Frank", ""}}},
      {"missing last separator keeps the last column", kTabs, "Tides\tAnn Lee\r\nDune\tFrank\r\n",
       {{"Tides", "Ann Lee", ""}, {"Dune", "Frank", ""}}},
      {"LF-only line ends", kCommas, "Tides,Ann\nDune,Frank\n", {{"Tides", "Ann", ""}, {"Dune", "Frank", ""}}},
      {"CR-only line ends", kCommas, "Tides,Ann\rDune,Frank\r", {{"Tides", "Ann", ""}, {"Dune", "Frank", ""}}},
      {"no line end at the end of the file", kCommas, "Tides,Ann", {{"Tides", "Ann", ""}}},
      {"empty title on a full line is Unknown", kTabs, "\tAnn\t\r\n", {{"Unknown", "Ann", ""}}},
      {"empty title, last separator missing: Unknown", kTabs, "\r\n\tAnn\r\n", {{"Unknown", "Ann", ""}}},
      {"empty title on a short line gives nothing",
       withFields(kTab, 0, {RecordField::title, RecordField::author, RecordField::notes}), "\tAnn\r\n", {}},
      {"short line with a title", kTabs, "Tides\r\n", {{"Tides", "", ""}}},
      {"empty lines give nothing", kTabs, "\r\n\n\r\r\n", {}},
      {"two separators give an empty field", withFields(kTab, 0, {RecordField::title, RecordField::author, RecordField::notes}),
       "Tides\t\tlong\t\r\n", {{"Tides", "", "long"}}},
      {"control bytes dropped, TAB kept", kCommas, std::string_view("Ti\x01" "des,A\tn\0n\r\n", 14),
       {{"Tides", "A\tnn", ""}}, 2},
      {"title not included: Unknown", withFields(kTab, 0, {RecordField::author}), "Ann\t\r\nBob\t\r\n",
       {{"Unknown", "Ann", ""}, {"Unknown", "Bob", ""}}},
      {"separator byte 0", withFields(0, 0, {RecordField::title, RecordField::author}),
       std::string_view("Tides\0Ann\0\r\n", 12), {{"Tides", "Ann", ""}}},
      {"quoted own line", kQuoted, "\"Tides\"\t\"Ann Lee\"\t\r\n", {{"Tides", "Ann Lee", ""}}},
      {"quoted text spans lines, keeps separators", kQuoted, "\"Ti\r\ndes\"\t\"A\tB\"\t\r\n",
       {{"Ti\r\ndes", "A\tB", ""}}},
      {"text after a closing delimiter is dropped", kCsv, "\"Tides\"  junk,\"Ann\"\t\r\n", {{"Tides", "Ann", ""}}},
      {"undelimited fields beside delimited ones", kCsv, "Tides,\"Lee, Ann\"\r\n\"Dune\",Frank\r\n",
       {{"Tides", "Lee, Ann", ""}, {"Dune", "Frank", ""}}},
      {"an undelimited field keeps its blanks and delimiters inside it", kCsv, "  Spaces  ,5\" disk\r\n",
       {{"  Spaces  ", "5\" disk", ""}}},
      {"empty undelimited fields keep their columns",
       withFields(kComma, kQuote, {RecordField::title, RecordField::author, RecordField::notes}), "Tides,,3\r\n",
       {{"Tides", "", "3"}}},
      {"a delimited line end past the last column stays in its line", kCsv, "Tides,Ann,\"x\r\ny\"\r\nDune,Frank\r\n",
       {{"Tides", "Ann", ""}, {"Dune", "Frank", ""}}},
      {"doubled delimiter is one", kCsv, "\"Say \"\"hi\"\"\",\"\"\"\"\r\n", {{"Say \"hi\"", "\"", ""}}},
      {"empty quoted fields", kCsv, "\"\",\"\"\r\n", {{"Unknown", "", ""}}},
      {"quoted CSV without trailing separator", kCsv, "\"Tides\",\"Ann\"\n\"Dune\",\"Frank\"\n",
       {{"Tides", "Ann", ""}, {"Dune", "Frank", ""}}},
      {"a short quoted line ends at its line end", kCsv, "\"Tides\"\r\n\"Ann\"\n\r\n\"\",\"B\"\r", {{"Tides", "", ""}, {"Ann", "", ""}, {"Unknown", "B", ""}}},
      {"a short quoted line without a title gives nothing", kCsv, "\"\"\r\n\"\"\r\n", {}},
      {"unterminated quote ends at the end of the file", kCsv, "\"Tides\",\"Ann Lee", {{"Tides", "Ann Lee", ""}}},
      {"the end of the file ends a short quoted line", kCsv, "\"Tides\",", {{"Tides", "", ""}}},
      {"NUL dropped inside quotes", kCsv, std::string_view("\"Ti\0des\",\"A\"\r\n", 14), {{"Tides", "A", ""}}, 1},
      {"no field included reads nothing", withFields(kTab, 0, {}), "Tides\tAnn\t\r\n", {}},
  };
  for (const Case& c : cases) {
    // Pieces of 1 part every CR from its LF and every doubled delimiter in two, pieces of 3 break
    // the text at other places, and 4096 is more than any of these texts, so they arrive whole.
    // The results must be the same for all three.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{4096}}) {
      SCOPED_TRACE(testing::Message() << c.name << ", pieces of " << piece);
      const Parsed got = parse(c.options, c.text, piece);
      EXPECT_EQ(got.rows, c.want);
      EXPECT_EQ(got.changed, c.changed);
    }
  }
}

TEST(TextParserTest, ByNameColumnsJoinListsAndPreferTheBetterValue) {
  const TextTransferOptions csv = withFields(kComma, kQuote, {});
  // tags and Bookshelves both feed the category and are joined, while ISBN and ISBN13 compete for
  // one field. The options include no field, since the plan alone assigns the columns.
  const catalog::ColumnPlan plan = catalog::ImportMapping({"Title", "tags", "Bookshelves", "ISBN", "ISBN13"}, {}).plan();
  // The first line holds the names and gives no record. The line for Long runs past the five named
  // columns, and the quoted line end out there must not start a new record.
  const std::string text =
      "Title,tags,Bookshelves,ISBN,ISBN13\r\n"
      "Dune,sf,fav,111,978\r\n"
      "Emma,,fav,=\"111\",\r\n"
      "Short\r\n"
      "Long,a,,,,extra,\"x\r\ny\"\r\n"
      "Cut," + std::string(70, 't') + "," + std::string(70, 's') + ",,\r\n";
  Rows rows;
  int changed = 0;
  catalog::TextParser parser(
      csv, plan,
      [&](catalog::ParsedRecord r) {
        rows.push_back({std::string(r.record->title()), std::string(r.record->field(RecordField::category)),
                        std::string(r.record->field(RecordField::isbn))});
        changed += r.changedFields;
      },
      [](std::string_view) {});
  parser.feed({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  parser.finish();
  // Dune joins its lists with "; " and takes ISBN13 over ISBN. Emma has one empty list, so no "; "
  // is added, and falls back to ISBN, whose ="111" wrapping is removed. In Cut, 70 letters, the
  // two of "; " and 6 more make the 78 the field holds; the other 64 are dropped.
  EXPECT_EQ(rows, (Rows{{"Dune", "sf; fav", "978"},
                        {"Emma", "fav", "111"},
                        {"Short", "", ""},
                        {"Long", "a", ""},
                        {"Cut", std::string(70, 't') + "; " + std::string(6, 's'), ""}}));
  EXPECT_EQ(changed, 1) << "the joined field cut to its length";
  // The names remain available from the parser after the last record.
  EXPECT_EQ(parser.header(), (std::vector<std::string>{"Title", "tags", "Bookshelves", "ISBN", "ISBN13"}));
}

TEST(TextParserTest, FieldsKeepWhatTheDetailsWindowTakesAndLongerOnesCountAsChanged) {
  const TextTransferOptions options = withFields(kTab, kQuote, {RecordField::title, RecordField::notes});
  // 78 bytes for a title and 2047 for notes are the most that is kept: the first text fits exactly
  // and counts no change.
  const std::string title78(78, 't');
  const std::string notes2047(2047, 'n');
  const Parsed fits = parse(options, "\"" + title78 + "\"\t\"" + notes2047 + "\"\t\r\n", 4096);
  EXPECT_EQ(fits.rows, (Rows{{title78, "", notes2047}}));
  EXPECT_EQ(fits.changed, 0);

  // Three bytes too many in the title and 100,000 in the notes count as one change each, so 2. The
  // long field goes on over many calls of feed(), and its excess must be dropped without losing
  // the closing delimiter.
  const Parsed cut = parse(options, "\"" + title78 + "xyz\"\t\"" + notes2047 + std::string(100000, 'm') + "\"\t\r\n", 4096);
  EXPECT_EQ(cut.rows, (Rows{{title78, "", notes2047}}));
  EXPECT_EQ(cut.changed, 2);
}

TEST(TextParserTest, ReplacedCharactersAreTextAndCountOncePerField) {
  // '?' is both the separator and the character that stands for lost ones, so the parser cannot
  // tell them apart by their value.
  const TextTransferOptions options = withFields('?', 0, {RecordField::title, RecordField::author});
  Rows rows;
  int changed = 0;
  catalog::TextParser parser(options, [&](catalog::ParsedRecord r) {
    rows.push_back({std::string(r.record->title()), std::string(r.record->field(RecordField::author)), ""});
    changed += r.changedFields;
  });
  const std::string text = "a??b?Ann?\r\n";  // the first two '?' stand for lost characters
  const std::size_t replaced[] = {1, 2};
  parser.feed({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, replaced);
  parser.finish();
  EXPECT_EQ(rows, (Rows{{"a??b", "Ann", ""}}));
  // Two characters were replaced, but both are in the title, so one field is counted.
  EXPECT_EQ(changed, 1);
}

}  // namespace
