/*
 * Converts text both ways through code points. One table covers 0x80..0x9F, and a reverse table is
 * computed from it at compile time, so the two directions cannot disagree. toUtf8 encodes byte by
 * byte; fromUtf8 runs the strict streaming decoder and looks up each code point it delivers.
 */
#include "platform/base/Windows1252.h"

#include <array>
#include <cstdint>

#include "platform/base/Utf8Decoder.h"

namespace platform {
namespace {

// 0x80..0x9F; the undefined five map to themselves (C1 controls).
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t codePointOf(unsigned char byte) {
  return (byte >= 0x80 && byte < 0xA0) ? kHighControls[byte - 0x80] : byte;
}

// The code page backwards, by code point up to the highest it holds (U+2122); -1 where it
// holds none.
constexpr std::size_t kReverseSize = 0x2123;
// Slots start at -1 because 0 is a real result, the byte of U+0000.
constexpr std::array<std::int16_t, kReverseSize> kReverse = [] {
  std::array<std::int16_t, kReverseSize> table{};
  table.fill(-1);
  for (int b = 0; b < 256; ++b) table[codePointOf(static_cast<unsigned char>(b))] = static_cast<std::int16_t>(b);
  return table;
}();

// Three bytes are the longest form needed, as the table ends at U+2122. Byte 0x80 is U+20AC and
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

char32_t codePointOf1252(unsigned char byte) { return codePointOf(byte); }

// The bound is checked before indexing, since decoded input can reach U+10FFFF.
int byteOf1252(char32_t codePoint) { return codePoint < kReverseSize ? kReverse[codePoint] : -1; }

std::string toUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 4);
  for (const char c : cp1252) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
  return out;
}

std::string fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  Utf8Decoder decoder;
  const auto replace = [&out] { out.push_back('?'); };
  decoder.feed(
      utf8,
      [&out](char32_t cp) {
        // Kept as an int so that -1 stays distinct from byte 0xFF.
        const int b = byteOf1252(cp);
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
      },
      replace);
  // Without this call, a sequence cut off at the end of the text would vanish instead of becoming
  // '?'.
  decoder.finish(replace);
  return out;
}

}  // namespace platform
