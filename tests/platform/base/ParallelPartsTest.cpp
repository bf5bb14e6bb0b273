// Jobs in parts: every part runs exactly once before runParts returns, also when two
// threads start jobs at the same moment and one of them finds the kept threads busy.
#include "platform/base/ParallelParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

void expectEveryPartOnce(std::size_t parts) {
  std::vector<std::atomic<int>> runs(parts);
  platform::runParts(parts, [&](std::size_t part) { runs[part].fetch_add(1); });
  for (std::size_t part = 0; part < parts; ++part) ASSERT_EQ(runs[part].load(), 1) << part << " of " << parts;
}

TEST(ParallelPartsTest, EveryPartRunsOnceWhateverTheJobsAndWhoeverStartsThem) {
  for (const std::size_t parts : {0, 1, 2, 7, 8, 33}) expectEveryPartOnce(parts);
  std::thread other([] {
    for (int job = 0; job < 200; ++job) expectEveryPartOnce(1 + job % 9);
  });
  for (int job = 0; job < 200; ++job) expectEveryPartOnce(1 + job % 11);
  other.join();
}

TEST(ParallelPartsTest, PartsAreSplitOnlyWhereTheyAreWorthAThreadAndNeverPastTheProcessors) {
  EXPECT_EQ(platform::partsFor(0, 100), 1u);
  EXPECT_EQ(platform::partsFor(150, 100), 1u);
  const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
  EXPECT_EQ(platform::partsFor(std::size_t{1} << 40, 100), std::min<std::size_t>(processors, 8));
  EXPECT_EQ(platform::partsFor(300, 100), std::min<std::size_t>(processors, 3));
}

}  // namespace
