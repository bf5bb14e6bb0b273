// Conversion between the program's 8-bit Windows-1252 texts and UTF-8 at the edge of the
// user interface. Every one of the 256 bytes survives the round trip: the five bytes the
// code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the
// same number.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The Unicode code point a Windows-1252 byte stands for.
char32_t codePointOf1252(unsigned char byte);

// The Windows-1252 byte for a code point, or -1 when the code page has none.
int byteOf1252(char32_t codePoint);

// Windows-1252 bytes to UTF-8.
std::string toUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252 bytes (Utf8Decoder.h): a character the code page cannot hold
// becomes '?', and so does each malformed part of the input, once.
std::string fromUtf8(std::string_view utf8);

}  // namespace platform
