/*
 * Claims the catalogue's three persistent type ids in the platform's registry, each under a
 * readable name for its type.
 */
#include "catalog/data/CatalogTypes.h"

#include "platform/base/TypeRegistry.h"

namespace catalog {

void registerCatalogTypes() {
  platform::registerPersistentType(kCatalogRecordTypeId, "CatalogRecord");
  platform::registerPersistentType(kLetterCollectionTypeId, "LetterCollection");
  platform::registerPersistentType(kFieldListTypeId, "FieldList");
}

}  // namespace catalog
