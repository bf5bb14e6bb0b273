// What the end of a run could not store in its own files is not lost. Records that no
// letter would take at the end (a full letter) wait in KeptRecords; the end of the run writes them,
// and the whole catalogue when its own save failed, as data files in a rescue folder
// (platform/base/RescueFolder.h), which Load opens like any other data file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalog/data/CatalogFile.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Notice.h"

namespace catalog {

// The rescue files' names within their folder.
inline constexpr const char* kRescuedCatalogueName = "DATA.dat";
inline constexpr const char* kRescuedRecordsName = "REFUSED.dat";

// The records that no letter would take at the end of the run, for the rescue folder.
class KeptRecords {
 public:
  // Keeps `record` (null is ignored).
  void keep(std::unique_ptr<CatalogRecord> record);
  int count() const { return static_cast<int>(records_.size()); }
  // Files the kept records under their letters in `order`; the few a full letter refuses
  // stay kept.
  Letters takeIntoLetters(const OrderingSettings& order);

 private:
  std::vector<std::unique_ptr<CatalogRecord>> records_;
};

// What a rescue folder is to hold besides the kept records.
enum class RescueCatalogue { Include, Leave };

// Writes, crash-safe, into `folder`: kRescuedCatalogueName with `catalogue`'s letters (when
// included) and kRescuedRecordsName with the `kept` records (when there are any; they are
// given up once written), both in `catalogue`'s order. False when a file could not be written.
[[nodiscard]] bool writeRescueFiles(const std::string& folder, const CatalogFile& catalogue, RescueCatalogue what,
                                    KeptRecords& kept, platform::FileSystem& fs = platform::FileSystem::host());

// What the user is told: where the rescue folder is, or that nothing could be kept.
platform::Notice rescuedNotice(const std::string& folder);
platform::Notice notRescuedNotice();

}  // namespace catalog
