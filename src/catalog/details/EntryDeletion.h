// The Delete button of the contents window: destroys the record of the focused entry once
// the user has confirmed it, with the entry highlighted while the question is open.
#pragma once

#include "catalog/details/ContentsPage.h"

namespace catalog {

// Asks, and on Yes commits the page and destroys the focused entry's record; true when a
// record was deleted. An empty entry, or none focused, does nothing and asks nothing.
bool deleteEntry(ContentsPage& page);

}  // namespace catalog
