// Export followed by import into an empty catalogue, with the same options, gives back
// every record as the rules say, for generated records full of awkward bytes under every
// combination of separator, delimiter and included fields, and exports it again byte for
// byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "TextioTesting.h"
#include "catalog/textio/TextEncoding.h"

namespace {

using catalog::CatalogFile;
using catalog::RecordField;
using catalog::TextTransferOptions;

constexpr std::uint8_t kSection = 0xA7;  // a separator or delimiter typed as "Other"

// Texts a user can type, with what makes text files hard: quotes, separators, tabs, line
// breaks, bytes above 127; at full length now and then.
class RecordMaker {
 public:
  std::string text(std::size_t capacity, bool lineBreaks) {
    static constexpr std::string_view awkward = "\"',\t\xA7 ;|";
    std::uniform_int_distribution<int> kind(0, 9);
    const std::size_t length = pick(4) == 0 ? capacity : static_cast<std::size_t>(pick(static_cast<int>(capacity)));
    std::string s;
    for (std::size_t i = 0; i < length; ++i) {
      const int k = kind(random_);
      if (k < 3) s.push_back(awkward[static_cast<std::size_t>(pick(static_cast<int>(awkward.size()) - 1))]);
      else if (k < 5) s.push_back(static_cast<char>(128 + pick(127)));
      else if (k == 5 && lineBreaks) s += pick(1) ? "\r\n" : (pick(1) ? "\r" : "\n");
      else s.push_back(static_cast<char>(32 + pick(95)));
    }
    if (s.size() > capacity) s.resize(capacity);
    return s;
  }

  std::unique_ptr<catalog::CatalogRecord> record() {
    auto r = std::make_unique<catalog::CatalogRecord>();
    for (int f = 0; f < catalog::kFieldCount; ++f) {
      std::string value = text(catalog::importCapacity(f), catalog::isLongField(f) || pick(9) == 0);
      if (f == 0 && value.empty()) value = "T";
      r->appendField(value);
    }
    return r;
  }

 private:
  int pick(int most) { return std::uniform_int_distribution<int>(0, most)(random_); }
  std::mt19937 random_{14};
};

// What a field must come back as: line breaks of long fields, and without delimiters
// also the separator and the line breaks of every field, as spaces.
std::string travelled(std::string text, int field, const TextTransferOptions& options) {
  for (char& c : text) {
    const bool lineBreak = c == '\r' || c == '\n';
    if ((lineBreak && (catalog::isLongField(field) || !options.delimited())) ||
        (!options.delimited() && c == static_cast<char>(options.separator)))
      c = !options.delimited() && options.separator == ' ' ? '_' : ' ';
  }
  return text;
}

// The lines of an export, sorted; the byte-order mark is not part of the first line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = text.starts_with(catalog::kUtf8Bom) ? catalog::kUtf8Bom.size() : 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Every separator and delimiter a user can choose (typed ones included), each with all
// fields, some fields and no title, plain and with the two options for spreadsheets.
std::vector<TextTransferOptions> everyOptionSet() {
  TextTransferOptions all;
  TextTransferOptions noTitle = all;
  noTitle.included[0] = false;
  const TextTransferOptions some = textiotest::withFields(
      0, 0, {RecordField::title, RecordField::author, RecordField::notes, RecordField::critics, RecordField::location});
  std::vector<TextTransferOptions> sets;
  for (const std::uint8_t separator : {catalog::kTab, catalog::kComma, std::uint8_t{0}, kSection, std::uint8_t{' '}})
    for (const std::uint8_t delimiter : {std::uint8_t{0}, catalog::kQuote, std::uint8_t{'\''}, kSection, std::uint8_t{' '}})
      for (const TextTransferOptions& fields : {all, some, noTitle})
        for (const unsigned spreadsheet : {0u, 1u, 2u, 3u}) {
          if (delimiter == separator) continue;
          TextTransferOptions& options = sets.emplace_back(fields);
          options.separator = separator;
          options.delimiter = delimiter;
          options.columnNames = (spreadsheet & 1u) != 0;
          options.utf8 = (spreadsheet & 2u) != 0;
        }
  return sets;
}

std::string describe(const TextTransferOptions& options) {
  std::ostringstream out;
  out << "separator " << int(options.separator) << ", delimiter " << int(options.delimiter) << ", "
      << std::count(options.included.begin(), options.included.end(), true) << " fields"
      << (options.included[0] ? "" : " without the title") << (options.columnNames ? ", column names" : "")
      << (options.utf8 ? ", UTF-8" : "");
  return out.str();
}

TEST(TextRoundTripTest, EveryRecordComesBackUnderEveryOption) {
  catalogtest::RecordedNotices notices;
  CatalogFile original(notices);
  RecordMaker maker;
  for (int i = 0; i < 60; ++i) catalogtest::file(original, maker.record());

  for (const TextTransferOptions& options : everyOptionSet()) {
    SCOPED_TRACE(describe(options));
    CatalogFile expected(notices);
    for (const catalog::LetterCollection& letter : original.letters()) {
      for (int i = 0; i < letter.count(); ++i) {
        auto r = std::make_unique<catalog::CatalogRecord>();
        for (int f = 0; f < catalog::kFieldCount; ++f)
          r->appendField(options.included[static_cast<std::size_t>(f)] ? travelled(std::string(letter.at(i).field(f)), f, options)
                                                                       : std::string());
        if (r->title().empty()) r->setField(0, "Unknown");
        catalogtest::file(expected, std::move(r));
      }
    }
    // What exportText writes for these options.
    const catalog::TextForm form = options.utf8 ? catalog::TextForm::Utf8WithBom : catalog::TextForm::Windows1252;
    const std::string text = textiotest::exportToString(original, options, form);
    CatalogFile back(notices);
    textiotest::MemorySource source(text);
    const catalog::ImportOutcome outcome = textiotest::importAsOffered(source, back, options);
    EXPECT_EQ(outcome.added, 60u);
    EXPECT_EQ(outcome.changedFields, 0u);
    EXPECT_EQ(textiotest::contentsOf(back), textiotest::contentsOf(expected));
    // Without delimiters a title may change on its way and file elsewhere: the lines are
    // the same, not their order.
    const std::string again = textiotest::exportToString(back, options, form);
    if (options.delimited()) EXPECT_EQ(again, text) << "the export of the import differs";
    else EXPECT_EQ(linesOf(again), linesOf(text)) << "the export of the import differs";
  }
}

}  // namespace
