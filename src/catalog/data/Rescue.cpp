#include "catalog/data/Rescue.h"

#include <vector>

#include "catalog/data/DataFile.h"
#include "platform/base/SafeSave.h"
#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

std::vector<std::unique_ptr<CatalogRecord>>& keptRecords() {
  static std::vector<std::unique_ptr<CatalogRecord>> records;
  return records;
}

bool writeDataFile(const std::string& path, const Letters& letters, Sorting sorting, platform::FileSystem& fs) {
  const OrderingSettings& order = orderingSettings();
  return platform::replaceFile(
      path, platform::Backup::None,
      [&](platform::ByteSink& sink) { return encodeDataFile(sink, letters, sorting, order.keyFirst, order.keyLast); },
      fs);
}

// The kept records filed in sorted order under their letters; the few a full letter of the
// rescue file would refuse stay kept.
Letters lettersOfKept() {
  Letters letters;
  std::vector<std::unique_ptr<CatalogRecord>> left;
  for (std::unique_ptr<CatalogRecord>& record : keptRecords()) {
    LetterCollection& to = letters[static_cast<std::size_t>(letterOf(*record) - 'A')];
    if (auto refused = to.insertSorted(std::move(record))) left.push_back(std::move(refused));
  }
  keptRecords() = std::move(left);
  return letters;
}

}  // namespace

void keepForRescue(std::unique_ptr<CatalogRecord> record) {
  if (record) keptRecords().push_back(std::move(record));
}

int recordsKeptForRescue() { return static_cast<int>(keptRecords().size()); }

bool writeRescueFiles(const std::string& folder, const CatalogFile* catalogue, platform::FileSystem& fs) {
  bool written = true;
  if (catalogue != nullptr) {
    written = writeDataFile(folder + "/" + kRescuedCatalogueName, catalogue->letters(), catalogue->sorting(), fs);
  }
  if (!keptRecords().empty()) {
    const Letters letters = lettersOfKept();
    written = writeDataFile(folder + "/" + kRescuedRecordsName, letters, Sorting::Sorted, fs) && written;
  }
  return written;
}

platform::Notice rescuedNotice(const std::string& folder) {
  return {"What could not be saved has been kept in the rescue folder " + platform::fromUtf8(folder) +
              ".\rLoad opens its data files.",
          "INFORMATION", platform::NoticeIcon::Information, platform::NoticeOwner::MainWindow};
}

platform::Notice notRescuedNotice() {
  return {"What could not be saved could not be kept in a rescue folder either.", "ERROR",
          platform::NoticeIcon::Exclamation, platform::NoticeOwner::MainWindow};
}

}  // namespace catalog
