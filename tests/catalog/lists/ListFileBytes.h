// Builds list files byte by byte for the tests, damaged ones included.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace listtest {

inline void putI16(std::string& out, int v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// The header (count, capacity, growth step) followed by each text as a counted string.
inline std::string listHeaderAndTexts(int count, int capacity, int growthStep, const std::vector<std::string>& texts) {
  std::string out;
  putI16(out, count);
  putI16(out, capacity);
  putI16(out, growthStep);
  for (const std::string& t : texts) {
    putI16(out, static_cast<int>(t.size()));
    out += t;
  }
  return out;
}

// A well-formed file as the program writes it.
inline std::string listFile(const std::vector<std::string>& texts, int capacity, int growthStep = 1) {
  return listHeaderAndTexts(static_cast<int>(texts.size()), capacity, growthStep, texts) + std::string(1, '\0');
}

inline std::vector<std::uint8_t> asBytes(std::string_view s) { return {s.begin(), s.end()}; }

}  // namespace listtest
