// The one UTF-8 decoder of the program: strict and streaming. Bytes go in a piece at a
// time and come out as code points; a sequence cut at the end of a piece waits for the
// next. Only the shortest form of a Unicode scalar value is accepted: overlong forms,
// surrogates (U+D800..U+DFFF), values above U+10FFFF, stray continuation bytes and lead
// bytes that no valid sequence starts with are malformed. Each maximal malformed part
// (a bad byte, or the bytes of a sequence up to where it broke off) is reported once,
// and a byte that broke a sequence off starts afresh, as Unicode recommends for
// replacement characters.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

class Utf8Decoder {
 public:
  // Decodes `bytes`: `onCodePoint(char32_t)` for each complete character,
  // `onMalformed()` for each malformed part.
  template <class OnCodePoint, class OnMalformed>
  void feed(std::span<const std::uint8_t> bytes, OnCodePoint&& onCodePoint, OnMalformed&& onMalformed) {
    for (const std::uint8_t b : bytes) {
      if (pending_ > 0) {
        if (b >= lowest_ && b <= highest_) {
          codePoint_ = (codePoint_ << 6) | (b & 0x3F);
          lowest_ = 0x80;
          highest_ = 0xBF;
          if (--pending_ == 0) onCodePoint(codePoint_);
          continue;
        }
        pending_ = 0;
        onMalformed();
      }
      if (b < 0x80) {
        onCodePoint(static_cast<char32_t>(b));
        continue;
      }
      if (!start(b)) onMalformed();
    }
  }

  template <class OnCodePoint, class OnMalformed>
  void feed(std::string_view text, OnCodePoint&& onCodePoint, OnMalformed&& onMalformed) {
    feed(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), onCodePoint, onMalformed);
  }

  // The input ended: a sequence still open is malformed.
  template <class OnMalformed>
  void finish(OnMalformed&& onMalformed) {
    if (pending_ > 0) onMalformed();
    pending_ = 0;
  }

  // True while a multi-byte sequence is open (its continuation bytes still due).
  bool inSequence() const { return pending_ > 0; }

 private:
  // Opens the sequence lead byte `b` starts; false when no valid sequence starts with it.
  // The bounds of the first continuation byte rule out overlong forms, surrogates and
  // values past U+10FFFF.
  bool start(std::uint8_t b) {
    lowest_ = 0x80;
    highest_ = 0xBF;
    if (b < 0xC2 || b > 0xF4) return false;
    if (b < 0xE0) {
      pending_ = 1;
      codePoint_ = b & 0x1F;
    } else if (b < 0xF0) {
      pending_ = 2;
      codePoint_ = b & 0x0F;
      if (b == 0xE0) lowest_ = 0xA0;
      if (b == 0xED) highest_ = 0x9F;
    } else {
      pending_ = 3;
      codePoint_ = b & 0x07;
      if (b == 0xF0) lowest_ = 0x90;
      if (b == 0xF4) highest_ = 0x8F;
    }
    return true;
  }

  char32_t codePoint_ = 0;
  int pending_ = 0;             // continuation bytes still due
  std::uint8_t lowest_ = 0x80;  // bounds of the next continuation byte
  std::uint8_t highest_ = 0xBF;
};

}  // namespace platform
