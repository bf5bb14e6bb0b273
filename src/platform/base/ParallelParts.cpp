#include "platform/base/ParallelParts.h"

#include <algorithm>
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

}  // namespace platform
