#include "platform/base/Windows1252.h"

#include <gtest/gtest.h>

namespace {

// The code page written out by hand from its published table, 0x80..0x9F; 0 marks the
// five undefined bytes.
constexpr char32_t kTable[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

TEST(Windows1252, EveryByteMapsToItsCodePointAndBack) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const char32_t want = (b >= 0x80 && b < 0xA0) ? (kTable[b - 0x80] ? kTable[b - 0x80] : char32_t(b)) : char32_t(b);
    EXPECT_EQ(platform::codePointOf1252(static_cast<unsigned char>(b)), want);
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(platform::fromUtf8(platform::toUtf8(one)), one);
  }
}

TEST(Windows1252, UnrepresentableAndMalformedInputBecomesQuestionMarks) {
  EXPECT_EQ(platform::fromUtf8("\xE2\x82\xAC"), "\x80");  // euro sign
  EXPECT_EQ(platform::fromUtf8("\xE4\xB8\xAD"), "?");     // a CJK character
  EXPECT_EQ(platform::fromUtf8("a\xC3"), "a?");           // cut sequence
  EXPECT_EQ(platform::fromUtf8("\xFF"), "?");
}
