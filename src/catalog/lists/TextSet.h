// A set of texts for walks over every record of a catalogue: a flat table of small slots
// with open addressing over one buffer of the texts laid end to end, so that the whole set
// of a list with thousands of names stays in the processor's cache while hundreds of
// thousands of records are looked up in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalog::detail {

class TextSet {
 public:
  // An empty set with room for about `expected` texts before it grows.
  explicit TextSet(std::size_t expected);
  // A set holding copies of `texts`.
  explicit TextSet(std::span<const std::string> texts);

  // True when `text` was not in the set; a copy of it is from now on.
  bool insert(std::string_view text);
  // True when an equal text (byte for byte) is in the set.
  bool contains(std::string_view text) const;

 private:
  // The hash in the high half (0 for an empty slot, else its lowest bit set), the text's
  // offset in `texts_` in the low half.
  using Slot = std::uint64_t;

  std::string_view textAt(std::uint32_t offset) const;
  static void place(std::vector<Slot>& slots, Slot slot);
  void grow();

  std::vector<Slot> slots_;
  std::string texts_;  // each text as a 32-bit length and its bytes
  std::size_t count_ = 0;
};

}  // namespace catalog::detail
