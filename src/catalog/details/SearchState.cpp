#include "catalog/details/SearchState.h"

#include "catalog/data/CatalogFile.h"
#include "platform/base/AsciiCase.h"

namespace catalog {

SearchState& searchState() {
  static SearchState state;
  return state;
}

void resetSearch() {
  SearchState& s = searchState();
  s.letter = 'A';
  s.recIndex = 0;
  s.fieldIndex = fieldIndex(RecordField::title);
  s.charPos = 0;
}

void takeSearchText(std::string_view text) {
  SearchState& s = searchState();
  const std::string_view kept = text.substr(0, SearchState::kMaxText);
  if (platform::compareText(kept, s.text, platform::CaseMode::Insensitive) != 0) resetSearch();
  s.text.assign(kept);
}

bool findNext(CatalogFile& catalog, SearchScope scope) {
  SearchState& s = searchState();
  catalog.setLetter(s.letter);
  if (scope == SearchScope::AllFields) return catalog.findInAllFields(s.text, s.recIndex, s.fieldIndex, s.charPos);
  const int field = static_cast<int>(scope) - static_cast<int>(SearchScope::TitleOnly);
  const bool found = catalog.findInField(s.text, field, s.recIndex, s.charPos);
  if (found) s.fieldIndex = field;
  return found;
}

}  // namespace catalog
