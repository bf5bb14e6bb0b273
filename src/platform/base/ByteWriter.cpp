/*
 * Encodes integers low byte first and gathers them in a buffer that goes to the sink when full.
 * The writing methods all end in put(), which keeps pieces in call order and does nothing once the
 * sink has failed. The destructor does not flush, so the caller must finish with flush() and check
 * its result.
 */
#include "platform/base/ByteWriter.h"

#include <cassert>

namespace platform {

bool MemorySink::write(std::span<const std::uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  return true;
}

ByteWriter::ByteWriter(ByteSink& sink) : sink_(sink) { buffer_.reserve(kBufferSize); }

ByteWriter::~ByteWriter() = default;

void ByteWriter::put(const std::uint8_t* data, std::size_t n) {
  if (!ok_) return;
  if (n >= kDirectSize) {
    if (flush()) ok_ = sink_.write({data, n});
    return;
  }
  while (n > 0) {
    // Room is at least 1 on each pass, because a full buffer is flushed at once. With 1048570
    // bytes buffered, a 10-byte piece puts in 6, flushes, then puts in 4.
    const std::size_t room = kBufferSize - buffer_.size();
    const std::size_t chunk = n < room ? n : room;
    buffer_.insert(buffer_.end(), data, data + chunk);
    data += chunk;
    n -= chunk;
    if (buffer_.size() == kBufferSize && !flush()) return;
  }
}

void ByteWriter::u8(std::uint8_t v) { put(&v, 1); }

void ByteWriter::u16(std::uint16_t v) {
  const std::uint8_t b[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
  put(b, 2);
}

void ByteWriter::i32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                             static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
  put(b, 4);
}

void ByteWriter::bytes(std::string_view data) {
  put(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
}

void ByteWriter::countedString(std::string_view text) {
  assert(text.size() <= 0xFFFF && "counted string too long for its length field");
  u16(static_cast<std::uint16_t>(text.size()));
  bytes(text);
}

void ByteWriter::shortString(std::string_view text) {
  assert(text.size() <= 0xFF && "short string too long for its length byte");
  u8(static_cast<std::uint8_t>(text.size()));
  bytes(text);
}

bool ByteWriter::flush() {
  if (ok_ && !buffer_.empty()) ok_ = sink_.write(buffer_);
  // Emptied after a failure as well: those bytes are dropped, not kept for another try.
  buffer_.clear();
  return ok_;
}

}  // namespace platform
