#include "platform/base/ParallelParts.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t kMostParts = 8;

// Threads kept for the parts of jobs, started on first use: starting a thread takes a good
// fraction of a millisecond, and loading a catalogue runs several jobs in parts one after
// the other. One job at a time; the caller works on parts of its own job as well, so a job
// finishes even where no thread could be started.
class PartWorkers {
 public:
  static PartWorkers& instance() {
    static PartWorkers workers;
    return workers;
  }
  ~PartWorkers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Runs the job; false, without running any of it, when another job has the workers.
  bool run(std::size_t parts, const std::function<void(std::size_t part)>& work) {
    std::unique_lock job(jobMutex_, std::try_to_lock);
    if (!job) return false;
    startThreads();
    {
      const std::lock_guard lock(mutex_);
      work_ = &work;
      parts_ = parts;
      next_ = 0;
      finished_ = 0;
    }
    wake_.notify_all();
    workOnParts();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_ == parts_; });
    work_ = nullptr;
    return true;
  }

 private:
  PartWorkers() = default;

  void startThreads() {
    const std::size_t wanted = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), kMostParts) - 1;
    while (threads_.size() < wanted) {
      try {
        threads_.emplace_back([this] { serve(); });
      } catch (const std::system_error&) {
        return;  // the caller does the parts no thread takes
      }
    }
  }

  // Takes parts of the current job until none is left.
  void workOnParts() {
    std::unique_lock lock(mutex_);
    while (work_ && next_ < parts_) {
      const std::size_t part = next_++;
      const std::function<void(std::size_t)>& work = *work_;
      lock.unlock();
      work(part);
      lock.lock();
      if (++finished_ == parts_) done_.notify_all();
    }
  }

  void serve() {
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || (work_ && next_ < parts_); });
        if (stopping_) return;
      }
      workOnParts();
    }
  }

  std::mutex jobMutex_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* work_ = nullptr;
  std::size_t parts_ = 0;
  std::size_t next_ = 0;
  std::size_t finished_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// A job started while the kept threads serve another one: threads of its own.
void runOnNewThreads(std::size_t parts, const std::function<void(std::size_t part)>& work) {
  std::vector<std::thread> threads;
  threads.reserve(parts);
  std::vector<std::size_t> leftOver;  // parts no thread could be started for
  for (std::size_t part = 1; part < parts; ++part) {
    try {
      threads.emplace_back(work, part);
    } catch (const std::system_error&) {
      leftOver.push_back(part);
    }
  }
  work(0);
  for (const std::size_t part : leftOver) work(part);
  for (std::thread& thread : threads) thread.join();
}

}  // namespace

std::size_t partsFor(std::size_t size, std::size_t minimumPart) {
  const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t worth = size / std::max<std::size_t>(minimumPart, 1);
  return std::clamp<std::size_t>(worth, 1, std::min(processors, kMostParts));
}

void runParts(std::size_t parts, const std::function<void(std::size_t part)>& work) {
  if (parts == 0) return;
  if (parts == 1) return work(0);
  if (!PartWorkers::instance().run(parts, work)) runOnNewThreads(parts, work);
}

void releasePagesInParts(void* buffer, std::size_t bytes) {
  constexpr std::size_t kMinimumPart = std::size_t{8} << 20;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(buffer);
  // Only the whole pages inside the buffer: the allocator may keep its own data beside it.
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t last = (start + bytes) / page * page;
  if (last <= first) return;
  const std::size_t pages = (last - first) / page;
  const std::size_t parts = partsFor(last - first, kMinimumPart);
  if (parts < 2) return;  // freeing it does as well
  runParts(parts, [&](std::size_t part) {
    const std::uintptr_t from = first + pages * part / parts * page;
    const std::uintptr_t to = first + pages * (part + 1) / parts * page;
    (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);  // a hint: freeing does it anyway
  });
}

}  // namespace platform
