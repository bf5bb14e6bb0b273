// Little-endian writing for the program's object streams, buffered in front of a ByteSink
// so that a large file is produced in fixed-size pieces instead of one copy in memory; a
// long piece goes to the sink as it is, after what is buffered, rather than being copied.
// A sink failure is sticky: later writes are dropped and `ok()` stays false.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Takes all of `bytes`; false when they could not be stored.
  [[nodiscard]] virtual bool write(std::span<const std::uint8_t> bytes) = 0;
};

// A sink that keeps everything in memory.
class MemorySink final : public ByteSink {
 public:
  bool write(std::span<const std::uint8_t> bytes) override;
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class ByteWriter {
 public:
  static constexpr std::size_t kBufferSize = 1 << 20;
  // Pieces at least this long skip the buffer: copying them costs more than a write of their own.
  static constexpr std::size_t kDirectSize = 64 << 10;
  explicit ByteWriter(ByteSink& sink);
  ~ByteWriter();
  ByteWriter(const ByteWriter&) = delete;
  ByteWriter& operator=(const ByteWriter&) = delete;

  void u8(std::uint8_t v);
  void u16(std::uint16_t v);
  void i16(std::int16_t v) { u16(static_cast<std::uint16_t>(v)); }
  void i32(std::int32_t v);
  void bytes(std::string_view data);
  // uint16 length, then the bytes; the caller guarantees the length fits.
  void countedString(std::string_view text);
  // One length byte, then the bytes; the caller guarantees the length fits.
  void shortString(std::string_view text);

  // Hands everything buffered to the sink; false when the sink failed at any point.
  [[nodiscard]] bool flush();
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  void put(const std::uint8_t* data, std::size_t n);
  ByteSink& sink_;
  std::vector<std::uint8_t> buffer_;
  bool ok_ = true;
};

}  // namespace platform
