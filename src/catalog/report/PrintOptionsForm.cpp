/*
 * Keeps the option words, the long fields' last values and the set of disabled boxes in step. The
 * constructor and a loaded template both put the words in place and then run the layout rule,
 * which settles what is enabled; later clicks go through setChecked, which ignores disabled boxes.
 * The disabled bit of the field-names word doubles as the record of which layout was applied last.
 */
#include "catalog/report/PrintOptionsForm.h"

namespace catalog {

PrintOptionsForm::PrintOptionsForm(const OptionWords& words, bool singleRecord)
    : words_(words), singleRecord_(singleRecord) {
  normaliseRadios();
  for (std::size_t i = 0; i < kLongFields.size(); ++i) remembered_[i] = words_[static_cast<std::size_t>(kLongFields[i])];
  applyLayout(layout());
}

void PrintOptionsForm::normaliseRadios() {
  const bool rows = checked(kRowsWord);
  words_[kRowsWord] = rows ? 1 : 0;
  words_[kColumnsWord] = rows ? 0 : 1;
  const bool landscape = checked(kLandscapeWord);
  words_[kLandscapeWord] = landscape ? 1 : 0;
  words_[kPortraitWord] = landscape ? 0 : 1;
}

void PrintOptionsForm::setChecked(int word, bool on) {
  if (!enabled(word)) return;
  switch (word) {
    case kRowsWord:
    case kColumnsWord:
      if (on) applyLayout(word == kRowsWord ? Layout::Rows : Layout::Columns);
      return;
    case kPortraitWord:
    case kLandscapeWord:
      // Unchecking a radio button does nothing; only pressing its partner clears it, so a pair
      // never ends with both off.
      if (!on) return;
      words_[kPortraitWord] = word == kPortraitWord ? 1 : 0;
      words_[kLandscapeWord] = word == kLandscapeWord ? 1 : 0;
      return;
    default:
      words_[static_cast<std::size_t>(word)] = on ? 1 : 0;
  }
}

void PrintOptionsForm::applyLayout(Layout layout) {
  const bool columns = layout == Layout::Columns;
  const bool wasColumns = disabled_.test(kFieldNamesWord);
  words_[kColumnsWord] = columns ? 1 : 0;
  words_[kRowsWord] = columns ? 0 : 1;
  for (std::size_t i = 0; i < kLongFields.size(); ++i) {
    const auto word = static_cast<std::size_t>(kLongFields[i]);
    if (columns) {
      // Pressing Columns twice must not store the values just zeroed over the remembered ones,
      // hence the test.
      if (!wasColumns) remembered_[i] = words_[word];
      words_[word] = 0;
    } else if (wasColumns) {
      words_[word] = remembered_[i];
    }
    disabled_.set(word, columns);
  }
  // Pressing Rows while already in rows also brings field names back on and separate pages off.
  words_[kFieldNamesWord] = 1;
  disabled_.set(kFieldNamesWord, columns);
  words_[kSeparatePagesWord] = 0;
  disabled_.set(kSeparatePagesWord, columns || singleRecord_);
}

void PrintOptionsForm::allFields() {
  // Filled in the columns layout too, so a later change to rows shows the long fields checked.
  remembered_.fill(1);
  for (int f = 0; f < kFieldCount; ++f) words_[static_cast<std::size_t>(f)] = 1;
  if (layout() == Layout::Columns) {
    for (int f : kLongFields) words_[static_cast<std::size_t>(f)] = 0;
  }
}

void PrintOptionsForm::noFields() {
  remembered_.fill(0);
  for (int f = 0; f < kFieldCount; ++f) words_[static_cast<std::size_t>(f)] = 0;
}

void PrintOptionsForm::loadTemplate(const OptionWords& words) {
  for (int w = 0; w < kOptionWordCount; ++w) {
    if (w != kRowsWord && w != kColumnsWord) words_[static_cast<std::size_t>(w)] = words[static_cast<std::size_t>(w)];
  }
  normaliseRadios();
  for (std::size_t i = 0; i < kLongFields.size(); ++i) remembered_[i] = words[static_cast<std::size_t>(kLongFields[i])];
  // The rule first sees the layout change from rows, so the long fields come from the template.
  disabled_.reset(kFieldNamesWord);
  applyLayout(words[kRowsWord] == 1 ? Layout::Rows : Layout::Columns);
  // The layout rule has just overwritten both page options, so the template's values go in last,
  // and only where the box is enabled.
  if (!disabled_.test(kFieldNamesWord)) words_[kFieldNamesWord] = words[kFieldNamesWord] != 0 ? 1 : 0;
  if (!disabled_.test(kSeparatePagesWord)) words_[kSeparatePagesWord] = words[kSeparatePagesWord] != 0 ? 1 : 0;
}

}  // namespace catalog
