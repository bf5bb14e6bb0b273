/*
 * Hash set with linear probing whose slots pair a hash with an offset into one text buffer. Lookup
 * and insertion walk from the hash's home slot to a match or an empty slot. Inserting appends the
 * text first and then places a slot that points at it; texts are never moved within the buffer or
 * removed.
 */
#include "catalog/lists/TextSet.h"

#include <bit>
#include <cstring>
#include <functional>

namespace catalog::detail {
namespace {

std::uint32_t hashOf(std::string_view text) {
  const std::size_t h = std::hash<std::string_view>{}(text);
  // The set lowest bit keeps every used slot different from 0, the mark of an empty one, even for
  // the text at offset 0.
  return static_cast<std::uint32_t>(h ^ (h >> 32)) | 1;
}

std::uint32_t hashOfSlot(std::uint64_t slot) { return static_cast<std::uint32_t>(slot >> 32); }
std::uint32_t offsetOfSlot(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }

}  // namespace

// A power of two lets `& mask` stand for the remainder. 1000 expected texts give bit_ceil(2016) =
// 2048 slots, which grow at the 1025th text.
TextSet::TextSet(std::size_t expected) : slots_(std::bit_ceil(2 * expected + 16)) {}

TextSet::TextSet(std::span<const std::string> texts) : TextSet(texts.size()) {
  for (const std::string& text : texts) (void)insert(text);
}

std::string_view TextSet::textAt(std::uint32_t offset) const {
  std::uint32_t size;
  // Lengths follow texts of any size and may be unaligned, hence the copy.
  std::memcpy(&size, texts_.data() + offset, sizeof size);
  return {texts_.data() + offset + sizeof size, size};
}

bool TextSet::contains(std::string_view text) const {
  const std::uint32_t hash = hashOf(text);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot slot = slots_[i];
    if (slot == 0) return false;
    if (hashOfSlot(slot) == hash && textAt(offsetOfSlot(slot)) == text) return true;
  }
}

bool TextSet::insert(std::string_view text) {
  const std::uint32_t hash = hashOf(text);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot slot = slots_[i];
    if (slot == 0) break;
    if (hashOfSlot(slot) == hash && textAt(offsetOfSlot(slot)) == text) return false;
  }
  // At most half full, so every probe above meets an empty slot.
  if (2 * (count_ + 1) > slots_.size()) grow();
  const auto offset = static_cast<std::uint32_t>(texts_.size());
  const auto size = static_cast<std::uint32_t>(text.size());
  texts_.append(reinterpret_cast<const char*>(&size), sizeof size);
  texts_.append(text);
  // Probes afresh, since grow() may have replaced the table searched above.
  place(slots_, (static_cast<Slot>(hash) << 32) | offset);
  ++count_;
  return true;
}

void TextSet::place(std::vector<Slot>& slots, Slot slot) {
  const std::size_t mask = slots.size() - 1;
  std::size_t i = hashOfSlot(slot) & mask;
  while (slots[i] != 0) i = (i + 1) & mask;
  slots[i] = slot;
}

void TextSet::grow() {
  std::vector<Slot> larger(2 * slots_.size());
  // The hash is in the slot and offsets stay valid, so no text is read again.
  for (const Slot slot : slots_)
    if (slot != 0) place(larger, slot);
  slots_ = std::move(larger);
}

}  // namespace catalog::detail
