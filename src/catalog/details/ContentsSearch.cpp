#include "catalog/details/ContentsSearch.h"

#include "catalog/details/DetailsMessages.h"

namespace catalog {
namespace {

struct Position {
  char letter;
  int recIndex;
  int fieldIndex;
  int charPos;
  friend bool operator==(const Position&, const Position&) = default;
};

Position positionOf(const SearchState& s) { return {s.letter, s.recIndex, s.fieldIndex, s.charPos}; }

}  // namespace

bool searchFound(ContentsPage& page, SearchScope scope) {
  CatalogFile& catalog = page.catalog();
  const char notedLetter = catalog.currentLetter();
  const int notedFirst = page.firstIndex();
  SearchState& s = page.session().search();
  if (s.text.empty()) {
    page.notify(noSearchTextNotice());
    return false;
  }
  (void)page.commitPage();  // a failed commit has said so; the search goes on over what is filed

  if (!findNext(s, catalog, scope)) {
    resetSearch(s);
    page.notify(searchEndNotice());
    catalog.setLetter(notedLetter);
    page.setFirstIndex(notedFirst);
    page.refreshPage();
    return false;
  }
  s.letter = catalog.currentLetter();
  const Position match = positionOf(s);
  const int length = static_cast<int>(s.text.size());
  page.setFirstIndex(s.recIndex - s.recIndex % ContentsPage::kEntriesPerSpread);
  page.refreshPage();
  if (s.fieldIndex < ContentsPage::kFieldsPerEntry) {
    page.showMatch(s.recIndex - page.firstIndex(), s.fieldIndex, s.charPos, length);
  } else {
    page.openDetailsOnMatch(s.text);
    // A search made inside the details window has moved the position on by itself.
    if (positionOf(s) != match) return true;
  }
  // The next search starts one character on, so a later match in the same field is found
  // next, an overlapping one included.
  s.charPos = match.charPos + 1;
  s.letter = match.letter;
  return true;
}

}  // namespace catalog
