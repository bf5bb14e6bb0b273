// Fails every file operation of a catalogue save in turn, once and for good, and checks
// that the data file and its backup survive byte for byte (or, when only the backup could
// not be made, that the catalogue was saved and the older backup kept), that no
// temporary file is left and that the user was told.
#include "CatalogTesting.h"
#include "FaultyFileSystem.h"
#include "TempDir.h"

using catalog::CatalogFile;
using catalog::FileStatus;
using testsupport::FaultMode;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

class SaveFaultTest : public testing::Test {};

// Writes a catalogue holding `titles` as DATA.dat in the current directory.
void saveCatalogue(std::initializer_list<const char*> titles) {
  catalogtest::RecordedNotices quiet;
  CatalogFile catalog(quiet);
  catalog.startEmpty();
  for (const char* t : titles) catalogtest::file(catalog, catalogtest::makeRecord({t, "author"}));
  catalog.save();
  ASSERT_EQ(catalog.status(), FileStatus::Usable);
}

}  // namespace

TEST_F(SaveFaultTest, AnyFailedStepLeavesDataFileAndBackupAsTheyWere) {
  const platform::Notice saveError{"Error Saving data to a file", "ERROR", platform::NoticeIcon::Exclamation,
                                   platform::NoticeOwner::MainWindow};
  enum class Before { NoFile, DataOnly, DataAndBackup };
  for (const FaultMode mode : {FaultMode::Transient, FaultMode::Persistent}) {
    for (const Before before : {Before::NoFile, Before::DataOnly, Before::DataAndBackup}) {
      for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << (mode == FaultMode::Transient ? "transient" : "persistent")
                                        << " fault at call " << n << ", files before: " << static_cast<int>(before));
        TempDir dir(TempDir::Enter::Yes);
        if (before == Before::DataAndBackup) saveCatalogue({"Older"});
        if (before != Before::NoFile) saveCatalogue({"Previous"});
        const auto entries = dir.entries();
        const std::string data = readFile("DATA.dat");
        const std::string backup = readFile("DATA.$$$");

        catalogtest::RecordedNotices notices;
        testsupport::FaultyFileSystem fs(n, mode);
        CatalogFile catalog(notices, catalog::Sorting::Sorted, platform::CaseMode::Insensitive, fs);
        catalog.load();
        if (catalog.status() != FileStatus::Usable) catalog.startEmpty();
        catalogtest::file(catalog, catalogtest::makeRecord({"New record"}));
        notices.seen.clear();
        catalog.save();

        if (!fs.failed()) {
          ASSERT_EQ(catalog.status(), FileStatus::Usable);
          EXPECT_TRUE(notices.seen.empty());
          EXPECT_EQ(readFile("DATA.$$$"), data);
          break;
        }
        // The older backup is never lost, and no temporary file stays behind.
        EXPECT_EQ(readFile("DATA.$$$"), backup);
        EXPECT_EQ(dir.entries(), entries);
        if (catalog.status() == FileStatus::Usable) {
          // Only making the backup failed: the catalogue is saved and the user told so.
          ASSERT_EQ(notices.seen.size(), 1u);
          EXPECT_EQ(notices.seen[0].caption, "WARNING");
          EXPECT_NE(readFile("DATA.dat"), data);
          continue;
        }
        EXPECT_EQ(catalog.status(), FileStatus::SaveFailed);
        EXPECT_EQ(notices.seen, std::vector<platform::Notice>{saveError});
        EXPECT_EQ(readFile("DATA.dat"), data);
      }
    }
  }
}
