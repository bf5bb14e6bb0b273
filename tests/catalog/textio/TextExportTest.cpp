// The export: the bytes of each record's line under each option, the file replaced only
// by a complete export, and the UTF-8 form for text that would read back as UTF-8.
#include "catalog/textio/TextExport.h"

#include <gtest/gtest.h>

#include "FaultyFileSystem.h"
#include "TempDir.h"
#include "TextioTesting.h"

namespace {

using catalog::CatalogFile;
using catalog::ExportStatus;
using catalog::RecordField;
using catalog::TextTransferOptions;
using catalogtest::makeRecord;
using testsupport::readFile;
using testsupport::TempDir;
using textiotest::withFields;

constexpr std::uint8_t kTab = catalog::kTab;
constexpr std::uint8_t kComma = catalog::kComma;
constexpr std::uint8_t kQuote = catalog::kQuote;

class TextExportTest : public testing::Test {
 protected:
  // Declared before the catalogue, which is constructed from it.
  catalogtest::RecordedNotices notices;
  CatalogFile catalog{notices};
};

// Gives one record's line without a file. Through changed it also hands back how many fields had
// to be altered, for callers that ask.
std::string lineOf(std::initializer_list<std::string_view> fields, const TextTransferOptions& options,
                   std::size_t* changed = nullptr) {
  std::string line;
  std::size_t count = 0;
  catalog::appendRecordLine(*makeRecord(fields), options, line, count);
  if (changed) *changed = count;
  return line;
}

TEST_F(TextExportTest, TheExampleRecordGivesTheExampleBytes) {
  // Poetry is filled in but not among the included fields, so the options and not the record
  // decide what is written.
  catalogtest::file(catalog, makeRecord({"Tides", "Ann Lee", "Poetry"}));
  EXPECT_EQ(textiotest::exportToString(catalog, withFields(kTab, kQuote, {RecordField::title, RecordField::author})),
            readFile(TOMEVOX_TEXTIO_DATA_DIR "/tides-tab-quotes.txt"));
}

TEST_F(TextExportTest, LinesUnderEachOption) {
  const TextTransferOptions all;
  // Case has to stay an aggregate: only then do the arrays behind the fields lists live as long as
  // cases. With a constructor they would be gone before the loop runs.
  struct Case {
    const char* name;
    std::initializer_list<std::string_view> fields;
    TextTransferOptions options;
    std::string_view want;
    std::size_t changed;
  };
  // A separator follows each included field, the last one too, so "T" and "A" with tabs start as
  // T, tab, A, tab. As delimiter 0 means none, but as separator it is a byte that is written. The
  // expected text for that case needs its length of 6, since a literal would end at the first
  // zero.
  const Case cases[] = {
      {"every field, tabs, nothing", {"T", "A"}, all, "T\tA\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n", 0},
      {"empty fields keep their delimiters", {"T"}, withFields(kComma, kQuote, {RecordField::title, RecordField::author}),
       "\"T\",\"\",\r\n", 0},
      {"separator byte 0 is written", {"T", "A"}, withFields(0, 0, {RecordField::title, RecordField::author}),
       std::string_view("T\0A\0\r\n", 6), 0},
      {"no field included: an empty line", {"T"}, withFields(kTab, 0, {}), "\r\n", 0},
      {"doubled delimiter", {"Say \"hi\""}, withFields(kTab, kQuote, {RecordField::title}), "\"Say \"\"hi\"\"\"\t\r\n", 0},
      {"separator inside quotes stays", {"A,B"}, withFields(kComma, kQuote, {RecordField::title}), "\"A,B\",\r\n", 0},
      {"separator without delimiter becomes a space", {"A,B"}, withFields(kComma, 0, {RecordField::title}), "A B,\r\n", 1},
      {"line breaks of a short field stay inside quotes", {"A\r\nB"}, withFields(kTab, kQuote, {RecordField::title}),
       "\"A\r\nB\"\t\r\n", 0},
      {"with the space as separator its stand-in is '_'", {"A B\rC"}, withFields(' ', 0, {RecordField::title}),
       "A_B_C \r\n", 1},
      {"line breaks without delimiter become spaces", {"A\r\nB"}, withFields(kTab, 0, {RecordField::title}),
       "A  B\t\r\n", 1},
      {"line breaks of a long field always become spaces",
       {"T", "", "", "", "", "", "", "", "", "", "", "", "one\r\ntwo"}, withFields(kTab, kQuote, {RecordField::notes}),
       "\"one  two\"\t\r\n", 1},
      {"spaces for line breaks are doubled when the space delimits",
       {"T", "", "", "", "", "", "", "", "", "", "", "", "one\r\ntwo"}, withFields(kTab, ' ', {RecordField::notes}),
       " one    two \t\r\n", 1},
      {"high bytes as they are", {"Caf\xE9 \x80"}, withFields(kTab, 0, {RecordField::title}), "Caf\xE9 \x80\t\r\n", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t changed = 0;
    EXPECT_EQ(lineOf(c.fields, c.options, &changed), c.want);
    // The count is of fields, not characters: "A B\rC" has two characters replaced and counts 1.
    // Doubling a delimiter counts 0, because reading the line back restores the text.
    EXPECT_EQ(changed, c.changed);
  }
}

TEST_F(TextExportTest, OnlyFiledRecordsAreWrittenInCatalogueOrder) {
  // Filed out of order on purpose, so the expected lines can only come from the catalogue's own
  // order.
  for (const char* title : {"beta", "Alpha", "zeta", "alpha"}) catalogtest::file(catalog, makeRecord({title}));
  EXPECT_EQ(textiotest::exportToString(catalog, withFields(kTab, 0, {RecordField::title})),
            "Alpha\t\r\nalpha\t\r\nbeta\t\r\nzeta\t\r\n");
}

// Runs the export again and again with the fault one file call later each time, for both fault
// modes and for a new and an existing target. A failed export must leave the directory listing and
// any old bytes as they were.
TEST_F(TextExportTest, AnyFailedFileStepLeavesTheTargetAsItWasAndNoOtherFile) {
  catalogtest::file(catalog, makeRecord({"Tides", "Ann Lee"}));
  const TextTransferOptions options;
  for (const testsupport::FaultMode mode : {testsupport::FaultMode::Transient, testsupport::FaultMode::Persistent}) {
    for (const bool existing : {false, true}) {
      // No upper bound is given: the loop ends at the first n that the export no longer reaches,
      // so file calls added to the export later are covered without a change here.
      for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "fault at call " << n << (existing ? ", over a file" : ", new file")
                                        << (mode == testsupport::FaultMode::Transient ? ", transient" : ", persistent"));
        // A new directory for each round, so that a file left by one failure cannot hide in the
        // next round's listing.
        TempDir dir(TempDir::Enter::Yes);
        if (existing) testsupport::writeFile("out.txt", "old bytes");
        const auto before = dir.entries();
        testsupport::FaultyFileSystem fs(n, mode);
        platform::NoProgress progress;
        const catalog::ExportOutcome outcome = catalog::exportText("out.txt", catalog, options, progress, fs);
        // The fault was not reached, so this round is an ordinary export and has to succeed
        // completely.
        if (!fs.failed()) {
          EXPECT_EQ(outcome.status, ExportStatus::Written);
          EXPECT_EQ(readFile("out.txt"), "Tides\tAnn Lee\t\t\t\t\t\t\t\t\t\t\t\t\t\r\n");
          EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});
          break;
        }
        EXPECT_EQ(outcome.status, ExportStatus::Failed);
        EXPECT_EQ(dir.entries(), before);
        if (existing) {
          EXPECT_EQ(readFile("out.txt"), "old bytes");
        }
      }
    }
  }
}

TEST_F(TextExportTest, CancelLeavesNoFileAndAnExistingOneUntouched) {
  // Enough records for the export to be stopped on the way, before it has written them all.
  for (int i = 0; i < 5000; ++i) catalogtest::file(catalog, makeRecord({"Title"}));
  TempDir dir(TempDir::Enter::Yes);
  textiotest::ScriptedProgress cancelNew(1);
  EXPECT_EQ(catalog::exportText("new.txt", catalog, {}, cancelNew).status, ExportStatus::Cancelled);
  EXPECT_TRUE(dir.entries().empty());

  testsupport::writeFile("old.txt", "old bytes");
  textiotest::ScriptedProgress cancelOld(2);
  EXPECT_EQ(catalog::exportText("old.txt", catalog, {}, cancelOld).status, ExportStatus::Cancelled);
  // The listing shows that the partly written output is gone as well, not only that the old file
  // is whole.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"old.txt"});
  EXPECT_EQ(readFile("old.txt"), "old bytes");
}

TEST_F(TextExportTest, TextThatWouldPassForUtf8IsWrittenAsUtf8AndReadsBackByteForByte) {
  // "Ã©" in Windows-1252 is the UTF-8 form of "é": as plain bytes it would come back as "é".
  catalogtest::file(catalog, makeRecord({"Caf\xC3\xA9", "\xC3\x9C" "ber"}));
  TempDir dir(TempDir::Enter::Yes);
  platform::NoProgress progress;
  const TextTransferOptions options = withFields(kTab, 0, {RecordField::title, RecordField::author});
  ASSERT_EQ(catalog::exportText("out.txt", catalog, options, progress).status, ExportStatus::Written);
  // After the mark EF BB BF each stored byte is converted on its own: C3 becomes C3 83, A9 becomes
  // C2 A9, and 9C, which is "œ" in Windows-1252, becomes C5 93.
  EXPECT_EQ(readFile("out.txt"), "\xEF\xBB\xBF" "Caf\xC3\x83\xC2\xA9\t\xC3\x83\xC5\x93" "ber\t\r\n");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});

  CatalogFile back(notices);
  const auto source = catalog::openTextFile("out.txt");
  ASSERT_NE(source, nullptr);
  const catalog::ImportOutcome outcome = catalog::importText(*source, back, options, progress);
  EXPECT_EQ(outcome.added, 1u);
  // Zero changed fields means that each character found its way back into the code page; the
  // comparison below then covers the contents.
  EXPECT_EQ(outcome.changedFields, 0u);
  EXPECT_EQ(textiotest::contentsOf(back), textiotest::contentsOf(catalog));

  // A first title starting with the mark's three bytes ("ï»¿") takes the UTF-8 form too.
  CatalogFile marked(notices);
  // The lone E9 makes this text invalid as UTF-8, so only the leading three bytes call for the
  // UTF-8 form. Written plainly, they would be taken for a mark on import and dropped from the
  // title.
  catalogtest::file(marked, makeRecord({"\xEF\xBB\xBF" "Caf\xE9"}));
  ASSERT_EQ(catalog::exportText("mark.txt", marked, options, progress).status, ExportStatus::Written);
  CatalogFile markedBack(notices);
  EXPECT_EQ(textiotest::importString(readFile("mark.txt"), markedBack, options).changedFields, 0u);
  EXPECT_EQ(textiotest::contentsOf(markedBack), textiotest::contentsOf(marked));

  // One byte that is not UTF-8 anywhere in the text keeps the plain form.
  catalogtest::file(catalog, makeRecord({"Caf\xE9"}));
  // The earlier titles are still in the catalogue, so this shows that the choice is made for the
  // whole text: the single E9 is enough to write every record plainly.
  ASSERT_EQ(catalog::exportText("out.txt", catalog, options, progress).status, ExportStatus::Written);
  EXPECT_NE(readFile("out.txt").substr(0, 3), "\xEF\xBB\xBF");
}

}  // namespace
