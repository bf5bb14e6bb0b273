// What the contents window offers the search and the deletion that run on its pages: the
// open catalogue's session, the spread shown (the index of its first entry in the current letter), the
// focused entry, committing and refreshing the page, marking entries and matches, and
// the questions and notices of its message boxes. The contents window implements it.
#pragma once

#include <string>

#include "catalog/data/CatalogFile.h"
#include "catalog/details/Prompts.h"
#include "catalog/session/CatalogSession.h"

namespace catalog {

enum class EntryMark { Normal, Highlighted };

class ContentsPage : public Prompts {
 public:
  // The entries a spread shows, and the cells (title, author, category) of each.
  static constexpr int kEntriesPerSpread = 12;
  static constexpr int kFieldsPerEntry = 3;

  virtual CatalogSession& session() = 0;
  CatalogFile& catalog() { return session().catalog(); }
  // Index, in the current letter, of the record shown in the spread's first entry.
  virtual int firstIndex() const = 0;
  virtual void setFirstIndex(int index) = 0;
  // The entry (0..11) of the focused cell, else of the cell that last had the focus, or -1.
  virtual int entryOfFocus() const = 0;
  // Writes the cells back into the catalogue; false (and said so) when that failed.
  [[nodiscard]] virtual bool commitPage() = 0;
  // Shows the spread at the current letter and firstIndex().
  virtual void refreshPage() = 0;
  // Colours the three cells of an entry.
  virtual void markEntry(int entry, EntryMark mark) = 0;
  // Focuses the cell of `field` (0..2) in `entry` and selects `length` characters from `start`.
  virtual void showMatch(int entry, int field, int start, int length) = 0;
  // Opens the details window, modally, on the search state's record with its match selected
  // (WM_USER+6 to the contents window itself, sent with the search text).
  virtual void openDetailsOnMatch(const std::string& text) = 0;
};

}  // namespace catalog
