/*
 * Computes new positions from a position and the letter counts; nothing here is stored or changed.
 * Spreads start at multiples of twelve, which the paging sums rely on.
 */
#include "catalog/contents/PageNavigation.h"

#include <algorithm>

namespace catalog {

bool atFirstPage(const PagePosition& at) { return at.letter == 'A' && at.firstIndex == 0; }

bool atLastPage(const PagePosition& at, const LetterCount& count) {
  return at.letter == 'Z' && at.firstIndex + kEntriesPerSpread >= count('Z');
}

bool canPageDown(const PagePosition& at, const LetterCount& count, bool spreadFull) {
  return !atLastPage(at, count) || spreadFull;
}

PagePosition pageDown(const PagePosition& at, const LetterCount& count) {
  // Strictly greater, so that whole spreads are followed by an empty one: with 24 records, index
  // 12 leads to 24, and from there 36 > 24 leads to the next letter.
  if (at.firstIndex + kEntriesPerSpread > count(at.letter)) {
    if (at.letter == 'Z') return {'Z', 0};
    return {static_cast<char>(at.letter + 1), 0};
  }
  return {at.letter, at.firstIndex + kEntriesPerSpread};
}

PagePosition pageUp(const PagePosition& at, const LetterCount& count) {
  if (at.firstIndex >= kEntriesPerSpread) return {at.letter, at.firstIndex - kEntriesPerSpread};
  if (at.letter == 'A') return at;
  const char previous = static_cast<char>(at.letter - 1);
  const int n = count(previous);
  // Integer division truncates toward zero, so an empty letter gives 0.
  int first = kEntriesPerSpread * ((n - 1) / kEntriesPerSpread);
  // 30 records give 12 * (29 / 12) = 24; 24 records give 12, raised here to 24.
  if (n > 0 && n % kEntriesPerSpread == 0) first += kEntriesPerSpread;
  return {previous, first};
}

PagePosition firstPage() { return {'A', 0}; }

PagePosition lastPage(const LetterCount& count) {
  const int n = count('Z');
  // 24 records give 23 - 11 = 12. For none, -1 % 12 is -1, so the result is 0.
  return {'Z', std::max(0, (n - 1) - ((n - 1) % kEntriesPerSpread))};
}

PagePosition gotoLetter(int letterIndex) { return {static_cast<char>('A' + letterIndex), 0}; }

PagePosition spreadOf(char letter, int index) { return {letter, index - index % kEntriesPerSpread}; }

}  // namespace catalog
