#include "catalog/textio/TextEncoding.h"

#include <array>
#include <cstring>

#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

struct Lead {
  int continuations;  // -1: not a lead byte
  std::uint8_t lowest;
  std::uint8_t highest;
  char32_t bits;
};

// What a byte starts: the count of continuation bytes and the bounds of the first one,
// which rule out overlong forms, surrogates and code points past U+10FFFF.
Lead leadOf(std::uint8_t b) {
  if (b < 0x80) return {0, 0x80, 0xBF, b};
  if (b < 0xC2) return {-1, 0, 0, 0};
  if (b < 0xE0) return {1, 0x80, 0xBF, static_cast<char32_t>(b & 0x1F)};
  if (b == 0xE0) return {2, 0xA0, 0xBF, 0};
  if (b == 0xED) return {2, 0x80, 0x9F, 0xD};
  if (b < 0xF0) return {2, 0x80, 0xBF, static_cast<char32_t>(b & 0x0F)};
  if (b == 0xF0) return {3, 0x90, 0xBF, 0};
  if (b < 0xF4) return {3, 0x80, 0xBF, static_cast<char32_t>(b & 0x07)};
  if (b == 0xF4) return {3, 0x80, 0x8F, 4};
  return {-1, 0, 0, 0};
}

// Code points 0x80..0x2122 that the code page holds, by code point; -1 elsewhere.
std::array<std::int16_t, 0x2123> makeReverseTable() {
  std::array<std::int16_t, 0x2123> table{};
  table.fill(-1);
  for (int b = 0; b < 256; ++b) table[platform::codePointOf1252(static_cast<unsigned char>(b))] = static_cast<std::int16_t>(b);
  return table;
}

}  // namespace

int byteOf1252(char32_t codePoint) {
  static const std::array<std::int16_t, 0x2123> table = makeReverseTable();
  return codePoint < table.size() ? table[codePoint] : -1;
}

void Utf8Scan::feed(std::span<const std::uint8_t> bytes) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!valid_) return;
    // Plain ASCII, eight bytes at a time.
    if (pending_ == 0) {
      std::uint64_t word;
      while (i + sizeof word <= bytes.size() && (std::memcpy(&word, bytes.data() + i, sizeof word), (word & kHighBits) == 0))
        i += sizeof word;
      if (i == bytes.size()) return;
    }
    const std::uint8_t b = bytes[i];
    if (pending_ > 0) {
      if (b < lowest_ || b > highest_) {
        valid_ = false;
        return;
      }
      lowest_ = 0x80;
      highest_ = 0xBF;
      --pending_;
      continue;
    }
    if (b < 0x80) continue;
    const Lead lead = leadOf(b);
    if (lead.continuations < 0) {
      valid_ = false;
      return;
    }
    multiByte_ = true;
    pending_ = lead.continuations;
    lowest_ = lead.lowest;
    highest_ = lead.highest;
  }
}

void Utf8To1252::emit(char32_t codePoint, Output& out) {
  const int b = byteOf1252(codePoint);
  if (b < 0) {
    replace(out);
    return;
  }
  out.bytes.push_back(static_cast<std::uint8_t>(b));
}

void Utf8To1252::replace(Output& out) {
  out.replaced.push_back(out.bytes.size());
  out.bytes.push_back('?');
}

void Utf8To1252::feed(std::span<const std::uint8_t> bytes, Output& out) {
  out.bytes.reserve(out.bytes.size() + bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t b = bytes[i];
    if (pending_ > 0) {
      if (b >= lowest_ && b <= highest_) {
        codePoint_ = (codePoint_ << 6) | (b & 0x3F);
        lowest_ = 0x80;
        highest_ = 0xBF;
        if (--pending_ == 0) emit(codePoint_, out);
        continue;
      }
      // A sequence broken off: it stands as one '?', and this byte starts afresh.
      pending_ = 0;
      replace(out);
    }
    if (b < 0x80) {
      out.bytes.push_back(b);
      continue;
    }
    const Lead lead = leadOf(b);
    if (lead.continuations < 0) {
      replace(out);
      continue;
    }
    pending_ = lead.continuations;
    lowest_ = lead.lowest;
    highest_ = lead.highest;
    codePoint_ = lead.bits;
  }
}

void Utf8To1252::finish(Output& out) {
  if (pending_ > 0) replace(out);
  pending_ = 0;
}

}  // namespace catalog
