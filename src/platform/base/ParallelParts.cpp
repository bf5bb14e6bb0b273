#include "platform/base/ParallelParts.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace platform {

std::size_t partsFor(std::size_t size, std::size_t minimumPart) {
  constexpr std::size_t kMostParts = 8;
  const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t worth = minimumPart == 0 ? kMostParts : size / minimumPart;
  return std::clamp<std::size_t>(worth, 1, std::min(processors, kMostParts));
}

void runParts(std::size_t parts, const std::function<void(std::size_t part)>& work) {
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
  if (parts > 0) work(0);
  for (const std::size_t part : leftOver) work(part);
  for (std::thread& thread : threads) thread.join();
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
