// The search position both main windows share: the last text searched for and where
// the next search starts (letter, record, field, character). A search goes on after the
// last match in either window until the end of the catalogue; then it starts at 'A'.
#pragma once

#include <string>
#include <string_view>

namespace catalog {

class CatalogFile;

// The choices of the Search dialog, in the order of its radio buttons.
enum class SearchScope { AllFields = 1, TitleOnly, AuthorOnly, SubjectOnly };

struct SearchState {
  static constexpr int kMaxText = 59;
  std::string text;
  char letter = 'A';
  int recIndex = 0;
  int fieldIndex = 0;  // title
  int charPos = 0;
};

// Back to the start of 'A', title field; the text stays.
void resetSearch(SearchState& state);

// Takes the text the Search dialog was confirmed with: a text that differs from the last
// one, ASCII case aside, starts the search over at 'A' (a changed scope alone does not).
void takeSearchText(SearchState& state, std::string_view text);

// Looks for the state's text from the state's position on, in the scope's field or in
// all of them: the catalogue's current letter is first set to the state's letter. On a
// match the match's letter is current and recIndex, fieldIndex and charPos give the
// record, field and first character of the match (charPos is not advanced here).
[[nodiscard]] bool findNext(SearchState& state, CatalogFile& catalog, SearchScope scope);

}  // namespace catalog
