// A sorted list of texts without duplicates, the form every pick list and filter selection
// takes: ascending byte order with case (A before a, "Science" and "science" are two
// texts), looked up by bisection, at most 16380 texts. It keeps the capacity and growth
// step its stored form carries, so a list file is written back with the values it was read
// with; a list full to its limit refuses new texts and never gives up one it holds.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

class SortedTextList {
 public:
  static constexpr int kMaxTexts = 16380;

  enum class Insertion { Added, AlreadyThere, Full };

  struct BatchOutcome {
    std::size_t added = 0;    // texts that joined the list
    std::size_t refused = 0;  // new texts left out because the list was full
  };

  // An empty new list: capacity 1, growth step 1.
  SortedTextList() = default;
  // An empty list with a stored capacity and growth step.
  SortedTextList(int capacity, int growthStep);

  // A list of `texts` in any order; duplicates collapse and texts past the limit are dropped,
  // which the caller prevents by passing at most kMaxTexts distinct texts.
  static SortedTextList fromTexts(std::vector<std::string> texts, int capacity = 1, int growthStep = 1);

  int count() const { return static_cast<int>(texts_.size()); }
  bool empty() const { return texts_.empty(); }
  bool full() const { return count() >= kMaxTexts; }
  int capacity() const { return capacity_; }
  int growthStep() const { return growthStep_; }

  // The texts in list order.
  const std::vector<std::string>& texts() const { return texts_; }
  const std::string& operator[](int index) const;

  // True when an equal text (byte for byte) is in the list.
  bool contains(std::string_view text) const;

  // Adds a copy of `text` at its sorted place unless it is there already or the list is full.
  Insertion insert(std::string_view text);

  // Adds the texts that are new, taken in the given order while there is room, in one merge:
  // the same result as inserting them one by one, in time linear in the list's size.
  BatchOutcome insertAll(std::span<const std::string_view> texts);

  // Removes an equal text; false when there was none.
  bool remove(std::string_view text);

  // Removes every text; capacity and growth step stay.
  void clear() { texts_.clear(); }

  friend bool operator==(const SortedTextList& a, const SortedTextList& b) { return a.texts_ == b.texts_; }

 private:
  // Raises the stored capacity in growth steps until it holds `count` texts.
  void growTo(int count);

  std::vector<std::string> texts_;
  int capacity_ = 1;
  int growthStep_ = 1;
};

}  // namespace catalog
