/*
 * Checks that replacing a report file is all or nothing, by making the file system fail at call 1,
 * then at call 2 and so on. Each round starts in a new directory with an old report in it. The
 * loop ends with the first round that hits no fault, where the new text must be in place.
 */
#include "catalog/report/ReportFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FaultyFileSystem.h"
#include "TempDir.h"

using catalog::ReportFileResult;

namespace {

bool writeText(platform::ByteSink& sink, std::string_view text) {
  // The length comes from the view, so no terminating zero reaches the file.
  return sink.write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

}  // namespace

TEST(ReportFile, AFailedWriteLeavesTheOldFileAndNoPartialOne) {
  for (int failAt = 1;; ++failAt) {
    SCOPED_TRACE(failAt);
    testsupport::TempDir dir;
    const std::string path = dir.file("report.txt");
    testsupport::writeFile(path, "old report");
    testsupport::FaultyFileSystem fs(failAt, testsupport::FaultMode::Persistent);
    const auto result = catalog::writeReportFile(path, [](platform::ByteSink& sink) { return writeText(sink, "new"); }, fs);
    if (!fs.failed()) {
      EXPECT_EQ(result, ReportFileResult::Written);
      EXPECT_EQ(testsupport::readFile(path), "new");
      break;
    }
    EXPECT_EQ(result, ReportFileResult::Failed);
    EXPECT_EQ(testsupport::readFile(path), "old report");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"report.txt"});
  }
}
