#include "platform/base/BackgroundCloser.h"

#include <unistd.h>

#include <system_error>

namespace platform {

BackgroundCloser::~BackgroundCloser() {
  if (closing_.joinable()) closing_.join();
}

void BackgroundCloser::close(int fd) {
  const std::lock_guard lock(mutex_);
  if (closing_.joinable()) closing_.join();
  try {
    closing_ = std::thread([fd] { ::close(fd); });
  } catch (const std::system_error&) {
    ::close(fd);  // no thread to spare: the caller waits instead
  }
}

}  // namespace platform
