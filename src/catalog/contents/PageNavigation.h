// Where the two facing pages of the contents window stand: one letter and the index of
// the record in the top entry of the left page. The paging commands move this position
// by whole spreads of twelve entries, across letters, by the rules below; they look only
// at how many records each letter holds.
#pragma once

#include <functional>

namespace catalog {

constexpr int kEntriesPerSpread = 12;

struct PagePosition {
  char letter = 'A';
  int firstIndex = 0;
  friend bool operator==(const PagePosition&, const PagePosition&) = default;
};

// How many records a letter 'A'..'Z' holds.
using LetterCount = std::function<int(char letter)>;

// On the first spread of 'A'.
bool atFirstPage(const PagePosition& at);
// On 'Z' with its last record shown (or no records beyond the spread).
bool atLastPage(const PagePosition& at, const LetterCount& count);
// Whether PgDn leads anywhere: not on the last page, or the spread is full so an empty
// spread follows. `spreadFull` is true when all twelve entries show a title.
bool canPageDown(const PagePosition& at, const LetterCount& count, bool spreadFull);

// The next spread: a full last spread is followed by an empty one of the same letter,
// a partly filled one by the first spread of the next letter (never past 'Z').
PagePosition pageDown(const PagePosition& at, const LetterCount& count);
// The previous spread; from a letter's first spread to the spread holding the previous
// letter's last record, or the empty spread after it when its count fills whole spreads.
PagePosition pageUp(const PagePosition& at, const LetterCount& count);
PagePosition firstPage();
// The spread of 'Z' that holds its last record (its first spread when it is empty).
PagePosition lastPage(const LetterCount& count);
PagePosition gotoLetter(int letterIndex);
// The spread that holds record `index` of `letter`.
PagePosition spreadOf(char letter, int index);

}  // namespace catalog
