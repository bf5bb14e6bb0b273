// The filter test: a record passes when, for each of the four lists in the order authors,
// categories, publishers, locations, its field's text, or "Unknown" when the field is
// empty, is among the list's selected values, compared byte for byte. The choices thus
// combine with "or" inside one list and with "and" across the lists.
#pragma once

#include "catalog/data/CatalogRecord.h"

namespace catalog {

// The test by the program-wide selections as they are now.
bool passesFilters(const CatalogRecord& record);

}  // namespace catalog
