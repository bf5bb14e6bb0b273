// The persistent type ids of the catalogue's stored objects, registered once at start-up
// so that no other module can take them.
#pragma once

#include <cstdint>

namespace catalog {

constexpr std::uint16_t kCatalogRecordTypeId = 9991;
constexpr std::uint16_t kLetterCollectionTypeId = 9992;
constexpr std::uint16_t kFieldListTypeId = 9993;

// Registers the three ids; call exactly once per run.
void registerCatalogTypes();

}  // namespace catalog
