/*
 * Checks how a text value is split into printed lines, first against a table of exact results and
 * then with random input. The table goes through wrapText, which fills a list of finished lines,
 * with one fixed width for all characters. The random test also calls wrapSpans on the same input
 * and compares the finished lines with those spans, so the two functions have to agree on each
 * cut.
 */
#include "catalog/report/WrapText.h"

#include <gtest/gtest.h>

#include <random>

using catalog::CharWidths;
using catalog::WrapSpan;
using catalog::wrapSpans;
using catalog::wrapText;

namespace {

// Every character 10 units wide: a page of 100 holds 10 characters.
const CharWidths kTen = CharWidths::uniform(10);

std::vector<std::string> wrapped(std::string_view value, int indent = 0, std::int64_t page = 100) {
  std::vector<std::string> lines;
  wrapText(value, indent, kTen, page, lines);
  return lines;
}

}  // namespace

TEST(WrapText, BreaksValuesAsTheRulesSay) {
  struct Case {
    const char* name;
    std::string_view value;
    int indent;
    std::vector<std::string> want;
  };
  // Ten characters still fit the page, but a line cut inside a word takes one fewer: 25 letters
  // become 9, 9 and 7. An indent of 2 leaves room for 8, so the cut falls after 7. In "ab
  // cdefghijklmnop" the space lies in the first half of the line, so it is passed over and the cut
  // comes after 9.
  const Case cases[] = {
      {"fits", "short", 0, {"short"}},
      {"fits exactly", "abcdefghij", 0, {"abcdefghij"}},
      {"empty", "", 0, {}},
      {"CR LF ends a line", "ab\r\ncd", 0, {"ab", "cd"}},
      {"CR LF at the end adds no line", "ab\r\n", 0, {"ab"}},
      {"CR LF before a long part", "ab\r\nabcdefghijklmno", 0, {"ab", "abcdefghi", "jklmno"}},
      {"lone CR stays in its line", "ab\rcd", 0, {"ab\rcd"}},
      {"one overlong word", "abcdefghijklmnopqrstuvwxy", 0, {"abcdefghi", "jklmnopqr", "stuvwxy"}},
      {"cut after the last space that fits", "abcdef ghijklmn", 0, {"abcdef ", "ghijklmn"}},
      {"a word ending exactly at the width", "abcd efghi jklmn", 0, {"abcd efghi", " jklmn"}},
      {"half-width fallback", "ab cdefghijklmnop", 0, {"ab cdefgh", "ijklmnop"}},
      {"tabs are spaces", "ab\tcd\tef", 0, {"ab cd ef"}},
      {"tabs break like spaces", "abcdef\tghijklmn", 0, {"abcdef ", "ghijklmn"}},
      {"indent narrows the page", "abcdefghij", 2, {"  abcdefg", "  hij"}},
      {"indent wider than the page", "abc", 12, {std::string(12, ' ') + "a", std::string(12, ' ') + "b",
                                                 std::string(12, ' ') + "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wrapped(c.value, c.indent), c.want);
  }
}

TEST(WrapText, LinesRebuildTheValue) {
  // The fixed seed repeats the same 3000 rounds on each run, so a failure can be reproduced.
  std::mt19937 random(13);
  const std::string alphabet = "aaaaWW   \t\r\n";
  for (int round = 0; round < 3000; ++round) {
    std::string value(random() % 60, ' ');
    for (char& c : value) c = alphabet[random() % alphabet.size()];
    // Advances run from 1 to 15 and pages from 1 to 120, so some pages are narrower than one
    // character.
    std::array<int, 256> advances{};
    for (int& a : advances) a = 1 + static_cast<int>(random() % 15);
    const CharWidths widths(advances);
    const std::int64_t page = 1 + random() % 120;
    const int indent = static_cast<int>(random() % 4);
    SCOPED_TRACE(testing::Message() << "value \"" << value << "\" page " << page << " indent " << indent);

    const std::vector<WrapSpan> spans = wrapSpans(value, indent, widths, page);
    std::size_t at = 0;
    for (const WrapSpan& span : spans) {
      ASSERT_EQ(span.begin, at);
      ASSERT_LE(span.begin, span.end);
      // An empty line may pass here if it skips a CR LF, since it still uses up 2 characters.
      ASSERT_GT(span.end + span.skipped, span.begin) << "a line that takes nothing";
      if (span.skipped == 2) {
        ASSERT_EQ(value.substr(span.end, 2), "\r\n");
      }
      at = span.end + span.skipped;
    }
    ASSERT_EQ(at, value.size());

    std::vector<std::string> lines;
    wrapText(value, indent, widths, page, lines);
    ASSERT_EQ(lines.size(), spans.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::string part = value.substr(spans[i].begin, spans[i].end - spans[i].begin);
      // The spans index the raw value, while wrapText writes tabs as spaces.
      std::replace(part.begin(), part.end(), '\t', ' ');
      ASSERT_EQ(lines[i], std::string(static_cast<std::size_t>(indent), ' ') + part);
    }
  }
}
