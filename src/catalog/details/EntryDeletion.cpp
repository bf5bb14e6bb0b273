#include "catalog/details/EntryDeletion.h"

#include "catalog/details/DetailsMessages.h"

namespace catalog {

bool deleteEntry(ContentsPage& page) {
  const int entry = page.entryOfFocus();
  if (entry < 0 || page.firstIndex() + entry >= page.catalog().current().count()) return false;
  page.markEntry(entry, EntryMark::Highlighted);
  bool deleted = false;
  if (page.ask(deleteQuestion())) {
    // The commit may re-file changed records; the entry's index is checked again after it.
    if (page.commitPage()) {
      const int index = page.firstIndex() + entry;
      if (index < page.catalog().current().count()) {
        page.session().deleteRecord(index);
        deleted = true;
      }
    }
    page.refreshPage();
  }
  page.markEntry(entry, EntryMark::Normal);
  return deleted;
}

}  // namespace catalog
