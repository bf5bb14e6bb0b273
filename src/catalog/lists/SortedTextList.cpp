/*
 * Keeps a vector of texts sorted and free of duplicates, and nearly all of it rests on that order.
 * Lookup, insertion and removal find their place with lowerBound(), and insertAll() merges on the
 * same order. Whatever adds texts ends in growTo(), which only updates the capacity number;
 * removing texts never lowers it.
 */
#include "catalog/lists/SortedTextList.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <unordered_set>

namespace catalog {
namespace {

// std::string_view compares through char_traits<char>, which orders bytes as unsigned
// values: exactly the byte order with case the lists are kept in.
template <typename Iterator>
Iterator lowerBound(Iterator first, Iterator last, std::string_view text) {
  return std::lower_bound(first, last, text,
                          [](const std::string& item, std::string_view t) { return std::string_view(item) < t; });
}

template <typename Texts>
auto lowerBound(Texts& texts, std::string_view text) {
  return lowerBound(texts.begin(), texts.end(), text);
}

}  // namespace

SortedTextList::SortedTextList(int capacity, int growthStep) : capacity_(capacity), growthStep_(growthStep) {}

SortedTextList SortedTextList::fromTexts(std::vector<std::string> texts, int capacity, int growthStep) {
  SortedTextList list(capacity, growthStep);
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  // Cut only after duplicates are gone, so they use up no room; the texts greatest in byte order
  // are the ones dropped.
  if (texts.size() > static_cast<std::size_t>(kMaxTexts)) texts.resize(kMaxTexts);
  list.texts_ = std::move(texts);
  list.growTo(list.count());
  return list;
}

const std::string& SortedTextList::operator[](int index) const {
  assert(index >= 0 && index < count() && "text index out of range");
  return texts_[static_cast<std::size_t>(index)];
}

bool SortedTextList::contains(std::string_view text) const {
  const auto it = lowerBound(texts_, text);
  return it != texts_.end() && *it == text;
}

SortedTextList::Insertion SortedTextList::insert(std::string_view text) {
  const auto it = lowerBound(texts_, text);
  // Tested before full(), so a full list still answers AlreadyThere for a text it holds.
  if (it != texts_.end() && *it == text) return Insertion::AlreadyThere;
  if (full()) return Insertion::Full;
  texts_.emplace(it, text);
  growTo(count());
  return Insertion::Added;
}

SortedTextList::BatchOutcome SortedTextList::insertAll(std::span<const std::string_view> texts) {
  BatchOutcome outcome;
  std::size_t room = static_cast<std::size_t>(kMaxTexts - count());
  std::vector<std::string_view> fresh;
  std::unordered_set<std::string_view> seen;
  for (const std::string_view text : texts) {
    // `seen` makes a repeated new text count once, whether it joined or was refused. With room for
    // one, "b", "a", "b", "a" gives one added and one refused.
    if (contains(text) || !seen.insert(text).second) continue;
    if (room == 0) {
      ++outcome.refused;
      continue;
    }
    fresh.push_back(text);
    --room;
  }
  if (fresh.empty()) return outcome;

  // Sorted only now, because the given order decides which texts get the last room, while the
  // merge needs them ascending.
  std::sort(fresh.begin(), fresh.end());
  std::vector<std::string> merged;
  merged.reserve(texts_.size() + fresh.size());
  auto old = texts_.begin();
  for (const std::string_view text : fresh) {
    // Each search starts where the last one stopped. Merging b and d into a, c, e moves a, adds b,
    // moves c, adds d, and leaves e for the move after the loop.
    const auto stop = lowerBound(old, texts_.end(), text);
    std::move(old, stop, std::back_inserter(merged));
    merged.emplace_back(text);
    old = stop;
  }
  std::move(old, texts_.end(), std::back_inserter(merged));
  texts_ = std::move(merged);
  outcome.added = fresh.size();
  growTo(count());
  return outcome;
}

bool SortedTextList::remove(std::string_view text) {
  const auto it = lowerBound(texts_, text);
  if (it == texts_.end() || *it != text) return false;
  texts_.erase(it);
  return true;
}

void SortedTextList::growTo(int count) {
  if (count <= capacity_) return;
  const int step = std::max(growthStep_, 1);
  // Rounds up to whole steps: from capacity 10 with step 4, 15 texts need (15 - 10 + 3) / 4 = 2
  // steps, giving 18.
  const int steps = (count - capacity_ + step - 1) / step;
  capacity_ = std::min(capacity_ + steps * step, kMaxTexts);
  capacity_ = std::max(capacity_, count);
}

}  // namespace catalog
