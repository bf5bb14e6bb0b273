// Which encoding a text file to import is in, and the conversion of UTF-8 text to the
// catalogue's Windows-1252, a piece at a time, both on platform/base's one UTF-8 decoder.
// A file is UTF-8 when it starts with the byte-order mark, or when it is valid UTF-8 and
// holds at least one multi-byte sequence (plain ASCII reads the same either way). The
// export writes the UTF-8 form, with the mark, only for text that would otherwise be
// taken for UTF-8 (see TextExport.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Utf8Decoder.h"

namespace catalog {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Watches a byte stream, in pieces, for being UTF-8 that is not plain ASCII.
class Utf8Scan {
 public:
  void feed(std::span<const std::uint8_t> bytes);
  // Valid to the end (no sequence left open) and at least one multi-byte sequence.
  bool looksLikeUtf8() const { return valid_ && !decoder_.inSequence() && multiByte_; }
  bool valid() const { return valid_; }

 private:
  platform::Utf8Decoder decoder_;
  bool valid_ = true;
  bool multiByte_ = false;
};

// UTF-8 to Windows-1252, a piece at a time. Characters the code page lacks, and each
// malformed part of the input, become '?' and their positions in the output are noted.
class Utf8To1252 {
 public:
  struct Output {
    std::vector<std::uint8_t> bytes;
    std::vector<std::size_t> replaced;  // positions in `bytes` of '?' standing for something else
    void clear() {
      bytes.clear();
      replaced.clear();
    }
  };
  // Appends the conversion of `bytes` to `out`; a sequence cut at the end waits for the next piece.
  void feed(std::span<const std::uint8_t> bytes, Output& out);
  // The input ended: a sequence left open becomes '?'.
  void finish(Output& out);

 private:
  platform::Utf8Decoder decoder_;
};

}  // namespace catalog
