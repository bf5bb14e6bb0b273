/*
 * Decodes little-endian values by asking take() for room before touching the span; the reading
 * method then moves the position itself. A refused read leaves the position alone, and later reads
 * are refused too until clearError().
 */
#include "platform/base/ByteReader.h"

namespace platform {

bool ByteReader::take(std::size_t n) {
  if (failed_ || n > remaining()) {
    failed_ = true;
    return false;
  }
  return true;
}

std::uint8_t ByteReader::u8() {
  if (!take(1)) return 0;
  return bytes_[pos_++];
}

std::uint16_t ByteReader::u16() {
  if (!take(2)) return 0;
  const std::uint16_t v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

std::int32_t ByteReader::i32() {
  if (!take(4)) return 0;
  // Built unsigned so the top byte can fill the sign bit: FE FF FF FF becomes 0xFFFFFFFE, returned
  // as -2.
  const std::uint32_t v = static_cast<std::uint32_t>(bytes_[pos_]) | (static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8) |
                          (static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16) |
                          (static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24);
  pos_ += 4;
  return static_cast<std::int32_t>(v);
}

std::string_view ByteReader::bytes(std::size_t n) {
  if (!take(n)) return {};
  const auto* start = reinterpret_cast<const char*>(bytes_.data() + pos_);
  pos_ += n;
  return {start, n};
}

}  // namespace platform
