// The strict UTF-8 decoder: what it makes of valid and malformed input, whole or byte by byte.
#include "platform/base/Utf8Decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/Windows1252.h"

namespace {

// The decoder's output as text: "41 E9 !" is U+0041, U+00E9 and one malformed part.
std::string decode(std::string_view in, std::size_t piece) {
  // One decoder takes all pieces of a case, because a sequence cut between two feed calls can only
  // be completed from what the decoder kept of the first.
  platform::Utf8Decoder decoder;
  std::string out;
  const auto malformed = [&out] { out += "! "; };
  for (std::size_t at = 0; at < in.size(); at += piece)
    decoder.feed(
        in.substr(at, piece),
        [&out](char32_t cp) {
          char hex[16];
          // %X pads nothing, so the expected texts write NUL as "0" and U+00E9 as "E9".
          std::snprintf(hex, sizeof hex, "%X ", static_cast<unsigned>(cp));
          out += hex;
        },
        malformed);
  // A sequence still open at the end of the input is reported here. For "a\xC3" feed cannot yet
  // tell whether more bytes follow, so the "!" of "61 !" comes from this call.
  decoder.finish(malformed);
  // Each entry ends in a space and the last one is cut off. The empty case has no entry, and
  // pop_back on an empty string is undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

struct Case {
  const char* name;
  std::string_view in;
  const char* want;
};

template <std::size_t N>
void expectDecodes(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    // The inputs are cut after each byte, after every second byte, and not at all, since none
    // comes near 100 bytes. The result must not depend on the cuts.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{100}}) {
      SCOPED_TRACE(testing::Message() << c.name << ", pieces of " << piece);
      EXPECT_EQ(decode(c.in, piece), c.want);
    }
  }
}

TEST(Utf8Decoder, DecodesEveryLengthToItsBounds) {
  const Case cases[] = {
      {"empty", "", ""},
      {"ASCII with NUL", std::string_view("a\0z", 3), "61 0 7A"},
      {"last one-byte", "\x7F", "7F"},
      {"first two-byte", "\xC2\x80", "80"},
      {"last two-byte", "\xDF\xBF", "7FF"},
      {"first three-byte", "\xE0\xA0\x80", "800"},
      {"last before the surrogates", "\xED\x9F\xBF", "D7FF"},
      {"first after the surrogates", "\xEE\x80\x80", "E000"},
      {"last three-byte", "\xEF\xBF\xBF", "FFFF"},
      {"first four-byte", "\xF0\x90\x80\x80", "10000"},
      {"last code point", "\xF4\x8F\xBF\xBF", "10FFFF"},
      {"mixed", "Caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x93\x9A", "43 61 66 E9 20 20AC 1F4DA"},
  };
  expectDecodes(cases);
}

TEST(Utf8Decoder, ReportsEachMalformedPartOnce) {
  // A byte that cannot continue a sequence ends it and is then looked at afresh. In E0 80 AF the
  // 80 is not allowed after E0, so E0, 80 and AF count as three parts, while the valid beginning
  // E2 82 counts as one. Literals are split before "A" because \x82A would be read as a single
  // escape.
  const Case cases[] = {
      {"overlong NUL", "\xC0\x80", "! !"},
      {"overlong A", "\xC1\x81", "! !"},
      {"overlong three-byte", "\xE0\x80\xAF", "! ! !"},
      {"overlong three-byte at its top", "\xE0\x9F\xBF", "! ! !"},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", "! ! ! !"},
      {"first surrogate", "\xED\xA0\x80", "! ! !"},
      {"last surrogate", "\xED\xBF\xBF", "! ! !"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "! ! ! !"},
      {"lead byte F5", "\xF5\x80\x80\x80", "! ! ! !"},
      {"byte FF", "a\xFFz", "61 ! 7A"},
      {"stray continuation", "a\x80z", "61 ! 7A"},
      {"two-byte cut at the end", "a\xC3", "61 !"},
      {"three-byte cut at the end", "\xE2\x82", "!"},
      {"four-byte cut at the end", "\xF0\x9F\x93", "!"},
      {"broken off by ASCII", "\xE2\x82" "A", "! 41"},
      {"broken off by a lead byte", "\xE2\xC3\xA9", "! E9"},
      {"broken off twice", "\xF0\x9F\xE2\x82" "z", "! ! 7A"},
  };
  expectDecodes(cases);
}

TEST(Utf8Decoder, FromUtf8ReplacesEachMalformedPartWithOneQuestionMark) {
  const Case cases[] = {
      {"overlong forms are no letters", "\xC0\x80\xC1\x81", "????"},
      {"surrogate", "x\xED\xA0\x80y", "x???y"},
      {"broken sequence", "\xE2\x82" "A", "?A"},
      {"outside the code page, one mark a character", "\xCE\xB1\xF0\x9F\x93\x9A", "??"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(platform::fromUtf8(c.in), c.want);
  }
}

}  // namespace
