// Where the text to import comes from, a piece at a time, so that no file is ever read
// whole into memory; a seam for tests that fail a read part-way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace catalog {

class TextSource {
 public:
  virtual ~TextSource() = default;
  // Fills the start of `buffer`; the count of bytes read (0 at the end), nothing on a read error.
  [[nodiscard]] virtual std::optional<std::size_t> read(std::span<std::uint8_t> buffer) = 0;
  // Starts again from the first byte; false when it cannot.
  [[nodiscard]] virtual bool rewind() = 0;
  // The size in bytes, for showing progress (0 when unknown).
  virtual std::uint64_t size() const = 0;
};

// The regular file `path` opened for reading, or null when it cannot be opened or is no
// regular file (a FIFO is refused at once, never waited on).
std::unique_ptr<TextSource> openTextFile(const std::string& path);

}  // namespace catalog
