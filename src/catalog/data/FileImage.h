// The bytes of a loaded data file and the slots of the records read from it, shared by those
// records (whose texts point into the bytes until they are changed) and freed with the last
// of them. Counting is not atomic: the catalogue lives on one thread, and records decoded
// on other threads are counted once those are done.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>

#include "catalog/data/RecordSlots.h"
#include "platform/base/FileView.h"

namespace catalog::detail {

class FileImage {
 public:
  explicit FileImage(platform::FileView bytes) : bytes_(std::move(bytes)) {}
  FileImage(const FileImage&) = delete;
  FileImage& operator=(const FileImage&) = delete;

  std::span<const std::uint8_t> bytes() const { return bytes_.bytes(); }
  // Adds `n` users at once (a load hands out many references in one go).
  void retain(std::size_t n = 1) { refs_ += n; }
  // Drops one user; the image goes with the last.
  void release() {
    assert(refs_ > 0 && "file image released more often than retained");
    if (--refs_ == 0) delete this;
  }

  // Slots for records read from the image, one set for each thread that decodes; a record
  // holds a reference to the image while it lives.
  RecordSlots& addSlots() { return slots_.emplace_back(); }
  // Gives back the slot of a record that has gone, and its reference.
  void giveBackRecordSlot(void* slot) noexcept {
    RecordSlots::giveBack(slot);
    release();
  }

 private:
  ~FileImage() = default;
  platform::FileView bytes_;
  std::deque<RecordSlots> slots_;
  std::size_t refs_ = 0;
};

}  // namespace catalog::detail
