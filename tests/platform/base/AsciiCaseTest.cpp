/*
 * Checks text comparison and substring search that ignore case for ASCII letters only. The
 * comparison rows run in both orders, so each one also shows that swapping the arguments negates
 * the result. The search checks pin the exact position returned, or npos where nothing matches.
 */
#include "platform/base/AsciiCase.h"

#include <gtest/gtest.h>

using platform::CaseMode;

TEST(AsciiCase, ComparesWithAsciiFoldingOnly) {
  struct Case {
    const char* a;
    const char* b;
    CaseMode mode;
    int want;
  };
  const Case cases[] = {
      {"apple", "APPLE", CaseMode::Insensitive, 0},
      {"apple", "APPLE", CaseMode::Sensitive, 1},
      {"a", "_a", CaseMode::Insensitive, -1},  // letters fold to capitals, below '_'
      {"a", "ab", CaseMode::Insensitive, -1},
      {"", "a", CaseMode::Insensitive, -1},
      {"", "", CaseMode::Insensitive, 0},
      {"\xD6lfarben", "\xF6lfarben", CaseMode::Insensitive, -1},  // 8-bit letters are not folded
      {"z", "\x80", CaseMode::Insensitive, -1},                      // unsigned byte order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(platform::compareText(c.a, c.b, c.mode), c.want);
    // The result is exactly -1, 0 or 1, not just a sign, so it can be negated; equal rows expect 0
    // both ways.
    EXPECT_EQ(platform::compareText(c.b, c.a, c.mode), -c.want);
  }
}

TEST(AsciiCase, FindsFoldedSubstringsFromAPosition) {
  EXPECT_EQ(platform::findFolded("Atomic", "tom"), 1u);
  // The start offset 2 skips the match at 1; the answer 7 still counts from the start of the text.
  EXPECT_EQ(platform::findFolded("Atomic tomes", "TOM", 2), 7u);
  EXPECT_EQ(platform::findFolded("Atomic", "tom", 7), std::string_view::npos);
  // An empty needle finds nothing, unlike std::string_view::find, which would give 0.
  EXPECT_EQ(platform::findFolded("Atomic", ""), std::string_view::npos);
  EXPECT_EQ(platform::findFolded("ab", "abc"), std::string_view::npos);
  // Candidates of both cases interleaved before the match, and one at the very end.
  EXPECT_EQ(platform::findFolded("tTaTtOtoM", "tom"), 6u);
  EXPECT_EQ(platform::findFolded("xxTO", "to"), 2u);
  EXPECT_EQ(platform::findFolded("xxT", "to"), std::string_view::npos);
  EXPECT_EQ(platform::findFolded("a1b2", "1B"), 1u);
  EXPECT_TRUE(platform::startsWithFolded("Cabin", "ca"));
  EXPECT_FALSE(platform::startsWithFolded("Ca", "cab"));
}
