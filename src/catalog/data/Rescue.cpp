/*
 * Writes what could not be saved into data files in a rescue folder: the open catalogue if asked
 * for, and the records collected in KeptRecords. Those records are first sorted into a fresh set
 * of letters, because the encoder works on letters. The two notices give the user the outcome.
 */
#include "catalog/data/Rescue.h"

#include <vector>

#include "catalog/data/DataFile.h"
#include "platform/base/SafeSave.h"
#include "platform/base/Windows1252.h"

namespace catalog {
namespace {

bool writeDataFile(const std::string& path, const Letters& letters, Sorting sorting, const OrderingSettings& order,
                   platform::FileSystem& fs) {
  // No backup is made, and any result other than Saved counts as failure.
  return platform::replaceFile(
      path, platform::Backup::None,
      [&](platform::ByteSink& sink) { return encodeDataFile(sink, letters, sorting, order.keyFirst, order.keyLast); },
      fs) == platform::SaveResult::Saved;
}

}  // namespace

void KeptRecords::keep(std::unique_ptr<CatalogRecord> record) {
  if (record) records_.push_back(std::move(record));
}

Letters KeptRecords::takeIntoLetters(const OrderingSettings& order) {
  Letters letters;
  std::vector<std::unique_ptr<CatalogRecord>> left;
  for (std::unique_ptr<CatalogRecord>& record : records_) {
    // letterOf yields only 'A' to 'Z', so the index stays within 0 to 25: a title starting with
    // "m" goes to 12, one starting with a digit to 0.
    LetterCollection& to = letters[static_cast<std::size_t>(letterOf(*record) - 'A')];
    // A full letter hands the record back; it is collected in `left` and so stays among the kept
    // records.
    if (auto refused = to.insertSorted(std::move(record), order)) left.push_back(std::move(refused));
  }
  records_ = std::move(left);
  return letters;
}

bool writeRescueFiles(const std::string& folder, const CatalogFile& catalogue, RescueCatalogue what,
                      KeptRecords& kept, platform::FileSystem& fs) {
  const OrderingSettings& order = catalogue.ordering();
  // Stays true when there is nothing to write.
  bool written = true;
  if (what == RescueCatalogue::Include) {
    written = writeDataFile(folder + "/" + kRescuedCatalogueName, catalogue.letters(), catalogue.sorting(), order, fs);
  }
  if (kept.count() > 0) {
    const Letters letters = kept.takeIntoLetters(order);
    // The write stands before `&& written`, so the kept records are written even if the catalogue
    // failed, and that failure still shows in the result.
    written = writeDataFile(folder + "/" + kRescuedRecordsName, letters, Sorting::Sorted, order, fs) && written;
  }
  return written;
}

platform::Notice rescuedNotice(const std::string& folder) {
  // Only the folder name needs converting; the rest of the text is plain ASCII.
  return {"What could not be saved has been kept in the rescue folder " + platform::fromUtf8(folder) +
              ".\rLoad opens its data files.",
          "INFORMATION", platform::NoticeIcon::Information, platform::NoticeOwner::MainWindow};
}

platform::Notice notRescuedNotice() {
  return {"What could not be saved could not be kept in a rescue folder either.", "ERROR",
          platform::NoticeIcon::Exclamation, platform::NoticeOwner::MainWindow};
}

}  // namespace catalog
