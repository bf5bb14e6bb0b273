// Bounds-checked little-endian reading over a byte span, the decoding half of the program's
// object streams. A read past the end sets a sticky error and yields zeros, so a reader can
// read a whole structure and check `ok()` once; nothing is ever read outside the span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint8_t u8();
  std::uint16_t u16();
  std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
  std::int32_t i32();
  // The next `n` bytes as a view into the span (empty and an error when fewer remain).
  std::string_view bytes(std::size_t n);
  // A counted string: uint16 length, then that many bytes.
  std::string_view countedString() { return bytes(u16()); }
  // A short string: one length byte, then that many bytes.
  std::string_view shortString() { return bytes(u8()); }

  [[nodiscard]] bool ok() const { return !failed_; }
  void fail() { failed_ = true; }
  void clearError() { failed_ = false; }
  void seek(std::size_t offset) { pos_ = offset <= bytes_.size() ? offset : bytes_.size(); }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return bytes_.size() - pos_; }

 private:
  bool take(std::size_t n);
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace platform
