/*
 * Keeps the shared search position and runs the next search from it.
 */
#include "catalog/details/SearchState.h"

#include "catalog/data/CatalogFile.h"
#include "platform/base/AsciiCase.h"

namespace catalog {

void resetSearch(SearchState& s) {
  s.letter = 'A';
  s.recIndex = 0;
  s.fieldIndex = fieldIndex(RecordField::title);
  s.charPos = 0;
}

void takeSearchText(SearchState& s, std::string_view text) {
  // Cut before the comparison, so texts that differ only after character 59 count as the same
  // search.
  const std::string_view kept = text.substr(0, SearchState::kMaxText);
  if (platform::compareText(kept, s.text, platform::CaseMode::Insensitive) != 0) resetSearch(s);
  s.text.assign(kept);
}

bool findNext(SearchState& s, CatalogFile& catalog, SearchScope scope) {
  catalog.setLetter(s.letter);
  if (scope == SearchScope::AllFields) return catalog.findInAllFields(s.text, s.recIndex, s.fieldIndex, s.charPos);
  // Turns the scope into a field index: TitleOnly gives 2 - 2 = 0, SubjectOnly 4 - 2 = 2.
  const int field = static_cast<int>(scope) - static_cast<int>(SearchScope::TitleOnly);
  const bool found = catalog.findInField(s.text, field, s.recIndex, s.charPos);
  if (found) s.fieldIndex = field;
  return found;
}

}  // namespace catalog
