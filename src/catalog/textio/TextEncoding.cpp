/*
 * Judges and converts UTF-8 that arrives in pieces of any size. Each class keeps its decoder
 * between calls, so a sequence split over two pieces still reads as one; pieces must therefore
 * come in order, and an object serves one stream.
 */
#include "catalog/textio/TextEncoding.h"

#include <cstring>

#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

void replace(Utf8To1252::Output& out) {
  // Taken before the push, so it is the index of the '?' itself: with 5 bytes held, 5 is noted.
  out.replaced.push_back(out.bytes.size());
  out.bytes.push_back('?');
}

}  // namespace

void Utf8Scan::feed(std::span<const std::uint8_t> bytes) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::size_t i = 0;
  while (valid_ && i < bytes.size()) {
    // Plain ASCII, eight bytes at a time, between sequences.
    if (!decoder_.inSequence()) {
      std::uint64_t word;
      // A word without high bits is eight ASCII bytes; memcpy reads it at any alignment.
      while (i + sizeof word <= bytes.size() && (std::memcpy(&word, bytes.data() + i, sizeof word), (word & kHighBits) == 0))
        i += sizeof word;
      if (i == bytes.size()) return;
    }
    decoder_.feed(
        bytes.subspan(i, 1),
        [this](char32_t codePoint) {
          if (codePoint >= 0x80) multiByte_ = true;
        },
        [this] { valid_ = false; });
    ++i;
  }
}

void Utf8To1252::feed(std::span<const std::uint8_t> bytes, Output& out) {
  out.bytes.reserve(out.bytes.size() + bytes.size());
  decoder_.feed(
      bytes,
      [&out](char32_t codePoint) {
        const int b = platform::byteOf1252(codePoint);
        if (b < 0) replace(out);
        else out.bytes.push_back(static_cast<std::uint8_t>(b));
      },
      [&out] { replace(out); });
}

void Utf8To1252::finish(Output& out) {
  decoder_.finish([&out] { replace(out); });
}

}  // namespace catalog
