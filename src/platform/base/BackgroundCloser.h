// Closes file descriptors on a thread of its own. Closing the last reference to a large
// file whose names are all gone frees its blocks, which can take longer than writing the
// file did; the caller goes on meanwhile. The destructor waits for the last close.
#pragma once

#include <mutex>
#include <thread>

namespace platform {

class BackgroundCloser {
 public:
  BackgroundCloser() = default;
  BackgroundCloser(const BackgroundCloser&) = delete;
  BackgroundCloser& operator=(const BackgroundCloser&) = delete;
  ~BackgroundCloser();

  // Closes `fd` soon; the close before it, if any, is waited for first.
  void close(int fd);

 private:
  std::mutex mutex_;
  std::thread closing_;
};

}  // namespace platform
