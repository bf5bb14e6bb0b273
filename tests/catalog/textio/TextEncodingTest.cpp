// UTF-8 recognised and converted to Windows-1252 a piece at a time.
#include "catalog/textio/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Windows1252.h"

namespace {

std::span<const std::uint8_t> bytes(std::string_view s) { return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()}; }

// The answer is asked for after the last piece, so a sequence still open at the end counts against
// UTF-8.
bool looksLikeUtf8(std::string_view text, std::size_t piece) {
  catalog::Utf8Scan scan;
  for (std::size_t at = 0; at < text.size(); at += piece) scan.feed(bytes(text.substr(at, piece)));
  return scan.looksLikeUtf8();
}

// The positions in replaced are offsets into text, the converted result, not into the UTF-8 input.
struct Converted {
  std::string text;
  std::vector<std::size_t> replaced;
};

Converted convert(std::string_view text, std::size_t piece) {
  catalog::Utf8To1252 decoder;
  catalog::Utf8To1252::Output out;
  for (std::size_t at = 0; at < text.size(); at += piece) decoder.feed(bytes(text.substr(at, piece)), out);
  // finish() is needed for input that ends inside a sequence: without it the bytes held back would
  // leave no '?'.
  decoder.finish(out);
  return {std::string(out.bytes.begin(), out.bytes.end()), out.replaced};
}

TEST(TextEncodingTest, RecognisesUtf8ThatIsNotPlainAscii) {
  struct Case {
    const char* name;
    std::string_view text;
    bool utf8;
  };
  // Plain ASCII gives false because its bytes are the same in both encodings, so nothing needs
  // converting.
  const Case cases[] = {
      {"plain ASCII", "Tides\tAnn\r\n", false},
      {"two-byte letters", "Caf\xC3\xA9\t\xC3\x9C" "ber\r\n", true},
      {"euro sign, three bytes", "\xE2\x82\xAC 5", true},
      {"four-byte emoji", "\xF0\x9F\x93\x9A", true},
      {"Windows-1252 accents", "Caf\xE9 na\xEFve", false},
      {"sequence cut at the end", "Caf\xC3", false},
      {"overlong form", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"stray continuation", "a\x80z", false},
  };
  for (const Case& c : cases) {
    // Pieces of one byte split every multi-byte sequence, while 64 bytes hold each of these texts
    // whole.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{64}}) {
      SCOPED_TRACE(testing::Message() << c.name << ", pieces of " << piece);
      EXPECT_EQ(looksLikeUtf8(c.text, piece), c.utf8);
    }
  }
}

TEST(TextEncodingTest, ConvertsEveryCodePageCharacterAndReplacesTheRest) {
  // All 256 bytes through UTF-8 come back as they were, whatever the pieces.
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{5}, std::size_t{1000}}) {
    // High bytes become two or three bytes in UTF-8 (0x80, the euro sign, becomes E2 82 AC), so
    // the small pieces cut through them.
    const Converted back = convert(platform::toUtf8(all), piece);
    EXPECT_EQ(back.text, all);
    EXPECT_TRUE(back.replaced.empty());
  }
  // Greek and an emoji are not in the code page; a broken sequence stands as one '?'.
  const Converted lossy = convert("\xCE\xB1\xF0\x9F\x93\x9A" "x\xC3" "y\xE2\x82", 2);
  // Alpha and the emoji give one '?' each, C3 is broken off by the y, and E2 82 by the end of
  // input: offsets 0, 1, 3 and 5.
  EXPECT_EQ(lossy.text, "??x?y?");
  EXPECT_EQ(lossy.replaced, (std::vector<std::size_t>{0, 1, 3, 5}));
}

}  // namespace
