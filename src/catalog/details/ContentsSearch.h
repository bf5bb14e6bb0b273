// The Search button of the contents window: finds the next record holding the search text
// from the shared search position on, shows the spread holding it and selects the match in
// its cell, or opens the details window on it when the field has no cell.
#pragma once

#include "catalog/details/ContentsPage.h"
#include "catalog/details/SearchState.h"

namespace catalog {

// Searches for the search state's text in `scope` and shows the match; true when one was
// found. With no match the position starts over at 'A', the page shown before stays and a
// notice says so.
bool searchFound(ContentsPage& page, SearchScope scope);

}  // namespace catalog
