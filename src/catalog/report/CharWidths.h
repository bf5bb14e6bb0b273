// The advance width of every Windows-1252 character in the report font on the report's
// device. A text is as wide as the sum of its characters, so layout never asks the device
// twice about the same character and measures the same way on paper, in the preview and in
// tests.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace catalog {

class CharWidths {
 public:
  // Every character `width` units wide.
  static CharWidths uniform(int width) {
    std::array<int, 256> advances{};
    advances.fill(width);
    return CharWidths(advances);
  }
  explicit CharWidths(const std::array<int, 256>& advances) : advances_(advances) {}

  int of(unsigned char c) const { return advances_[c]; }
  std::int64_t width(std::string_view text) const {
    std::int64_t sum = 0;
    for (const char c : text) sum += advances_[static_cast<unsigned char>(c)];
    return sum;
  }

 private:
  std::array<int, 256> advances_;
};

}  // namespace catalog
