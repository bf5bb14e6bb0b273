/*
 * Builds each message box's text, caption and icon afresh on every call and keeps no state;
 * asking, showing and acting on the answer are left to the callers.
 */
#include "catalog/details/DetailsMessages.h"

namespace catalog {

using platform::Notice;
using platform::NoticeIcon;

Question emptyTitleQuestion() {
  // The \r starts a new line within the message.
  return {"The book/magazine title field can not be empty and must start from a capital letter!\r"
          "Do you want to exit anyway?",
          "ERROR", NoticeIcon::Information};
}

Question deleteQuestion() { return {"Are you sure that you want to Delete the item?", "CONFIRM", NoticeIcon::Question}; }

Question pasteQuestion() {
  return {"This will overwrite all fields in the current page!\rDo you want to do it?", "CONFIRM",
          NoticeIcon::Information};
}

Notice noSearchTextNotice() { return {"No text specified!", "INFORMATION", NoticeIcon::Information}; }

Notice searchEndNotice() {
  // The promise holds because both searches call resetSearch before they show this.
  return {"Text not found (End of File reached). Next search will start from the beginning of file.", "INFORMATION",
          NoticeIcon::Information};
}

// DetailsSession::commit shows this only for a year the user changed.
Notice invalidYearNotice() { return {"Invalid character in input", "Validator", NoticeIcon::Exclamation}; }

}  // namespace catalog
