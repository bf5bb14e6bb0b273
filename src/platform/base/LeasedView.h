// A whole regular file seen in place, read-only, through the system's own pages of it:
// nothing is copied, so a file of tens of megabytes is ready at once and costs no memory
// of its own. Another program could cut such a view short under its reader (the pages of a
// truncated file vanish, and touching them kills the process), so the view holds a read
// lease on the file. The system then makes any program that opens the file for writing, or
// truncates it, wait until the lease is let go, and tells this process first; this process
// puts a private copy of the bytes in the view's place, at the same addresses, and lets the
// lease go. Readers never see the difference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class LeasedView {
 public:
  // A view of the `size` bytes of the regular file open read-only as `fd`, which the view
  // then owns; null where no lease can be had (the file is open for writing somewhere, it
  // belongs to another user, its file system has no leases) or the file changed meanwhile,
  // and `fd` is then left as it was.
  static std::unique_ptr<LeasedView> of(int fd, std::size_t size);

  ~LeasedView();
  LeasedView(const LeasedView&) = delete;
  LeasedView& operator=(const LeasedView&) = delete;

  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  LeasedView(int slot, const std::uint8_t* data, std::size_t size) : slot_(slot), data_(data), size_(size) {}
  int slot_;
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace platform
