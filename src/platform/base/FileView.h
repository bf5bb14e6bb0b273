// The whole content of a file as one read-only run of bytes: either read into memory or,
// for a large file the system can lease, the file's own pages (LeasedView).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/base/FileSystem.h"
#include "platform/base/LeasedView.h"

namespace platform {

class FileView {
 public:
  FileView(FileBytes bytes) : bytes_(std::move(bytes)) {}  // NOLINT: bytes read are a view too
  explicit FileView(std::unique_ptr<LeasedView> leased) : leased_(std::move(leased)) {}
  FileView(FileView&&) noexcept = default;
  FileView& operator=(FileView&&) noexcept = default;
  ~FileView();

  const std::uint8_t* data() const { return leased_ ? leased_->data() : bytes_.data(); }
  std::size_t size() const { return leased_ ? leased_->size() : bytes_.size(); }
  std::span<const std::uint8_t> bytes() const { return {data(), size()}; }
  // True when the bytes are the file's own pages rather than a copy in memory.
  bool isLeased() const { return leased_ != nullptr; }

 private:
  FileBytes bytes_;
  std::unique_ptr<LeasedView> leased_;
};

}  // namespace platform
