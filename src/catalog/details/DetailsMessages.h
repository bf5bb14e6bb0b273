// The fixed questions and notices of the details window, the deletions and the searches,
// kept in one place so both windows and their tests use the very same texts.
#pragma once

#include "catalog/details/Prompts.h"
#include "platform/base/Notice.h"

namespace catalog {

// Leaving a record whose title is empty throws it away; Yes agrees.
Question emptyTitleQuestion();
// Deleting the focused entry or the shown record.
Question deleteQuestion();
// Pasting over every field of the shown record.
Question pasteQuestion();

// A search was started without a text.
platform::Notice noSearchTextNotice();
// No match up to the end of the catalogue; the next search starts at 'A'.
platform::Notice searchEndNotice();
// The published year holds a character other than 0 to 9.
platform::Notice invalidYearNotice();

}  // namespace catalog
