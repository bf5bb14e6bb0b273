// The state of the Print Options dialog's twenty boxes and the rules that tie them
// together, apart from the dialog so they are tested without windows: the columns layout
// takes the three long fields and the two page options away (remembering what the long
// fields were), the rows layout gives them back; All Fields and No Fields; a loaded template.
#pragma once

#include <array>
#include <bitset>

#include "catalog/report/ReportOptions.h"

namespace catalog {

enum class Layout { Columns, Rows };

// The dialog's control of each option word, in word order.
inline constexpr std::array<int, kOptionWordCount> kOptionControlIds = {
    100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 125, 131, 128, 129, 119, 118};

class PrintOptionsForm {
 public:
  // Words as the dialog receives them; in single-record mode there is no separate-pages box.
  PrintOptionsForm(const OptionWords& words, bool singleRecord);

  const OptionWords& words() const { return words_; }
  bool checked(int word) const { return words_[static_cast<std::size_t>(word)] != 0; }
  bool enabled(int word) const { return !disabled_.test(static_cast<std::size_t>(word)); }
  Layout layout() const { return checked(kRowsWord) ? Layout::Rows : Layout::Columns; }

  // The user checked or unchecked a box (or pressed a radio button).
  void setChecked(int word, bool on);
  // The layout's rule, as when its radio button is pressed.
  void applyLayout(Layout layout);
  void allFields();
  void noFields();
  // Takes the words of a loaded template: its fields, orientation and layout, then its
  // field-names and separate-pages words.
  void loadTemplate(const OptionWords& words);

 private:
  // Exactly one button of each radio pair is checked.
  void normaliseRadios();

  static constexpr std::array<int, 3> kLongFields = {3, 12, 13};  // coAuthors, notes, critics
  OptionWords words_;
  std::array<std::uint16_t, 3> remembered_{};
  std::bitset<kOptionWordCount> disabled_;
  bool singleRecord_;
};

}  // namespace catalog
