// What the end of a run could not store in its own files is not lost. Records that no
// letter would take at the end (a full letter) wait here; the end of the run writes them,
// and the whole catalogue when its own save failed, as data files in a rescue folder
// (platform/base/RescueFolder.h), which Load opens like any other data file.
#pragma once

#include <memory>
#include <string>

#include "catalog/data/CatalogFile.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Notice.h"

namespace catalog {

// The rescue files' names within their folder.
inline constexpr const char* kRescuedCatalogueName = "DATA.dat";
inline constexpr const char* kRescuedRecordsName = "REFUSED.dat";

// Keeps a record that no letter would take at the end of the run, for the rescue folder.
void keepForRescue(std::unique_ptr<CatalogRecord> record);
// How many records wait for the rescue folder.
int recordsKeptForRescue();

// Writes, crash-safe, into `folder`: kRescuedCatalogueName with `catalogue`'s letters (when
// not null) and kRescuedRecordsName with the records kept for rescue (when there are any;
// they are given up once written). False when a file could not be written.
[[nodiscard]] bool writeRescueFiles(const std::string& folder, const CatalogFile* catalogue,
                                    platform::FileSystem& fs = platform::FileSystem::host());

// What the user is told: where the rescue folder is, or that nothing could be kept.
platform::Notice rescuedNotice(const std::string& folder);
platform::Notice notRescuedNotice();

}  // namespace catalog
