// Binds a spread of twelve entries (three cells each: title, author, category) to the
// controls of the contents window, together with its letter and command buttons, and
// moves records between the catalogue and the cells: fillPage shows them, readPage
// writes the cells back, and the highlight marks the title the Find box found.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "catalog/colors/ColorScheme.h"
#include "catalog/session/CatalogSession.h"
#include "catalog/controls/ContentsCell.h"
#include "catalog/controls/LetterButton.h"
#include "catalog/controls/HelpButton.h"

namespace catalog {

class CatalogFile;

enum class Highlight { No, Yes };

class PageBinder {
 public:
  static constexpr int kCellCount = 36;
  static constexpr int kFieldsPerEntry = 3;
  static constexpr int kEntriesPerSpread = kCellCount / kFieldsPerEntry;
  static constexpr int kCellCapacity = 78;

  // The cells and buttons of `owner`, in the colours of `scheme`.
  PageBinder(platform::ui::Dialog& owner, const ColorScheme& scheme);
  ~PageBinder();

  // Colours all three cells of an entry, or one cell, in the highlight or normal colours.
  void colourEntry(int entry, Highlight highlight);
  void colourCell(int cell, Highlight highlight);
  // Colours a cell and gives it the focus.
  void focusCell(int cell, Highlight highlight);
  // Focuses the cell of `field` in `entry` and selects `length` characters from `start`.
  void showMatch(int entry, int field, int start, int length);
  // Shows the records from `first` of the current letter; entries past its end are empty.
  void fillPage(const CatalogFile& catalog, int first);
  // Writes the cells back into the records from `first`: a record whose cells still hold
  // its texts is left as it is, a changed one is re-filed with its new texts, a filled
  // empty entry becomes a new record. False when a changed record could not be re-filed
  // (its letter is full); it then keeps its old texts and place.
  [[nodiscard]] bool readPage(CatalogSession& open, int first);
  void clearPage();
  // True when every entry's title cell has text.
  bool isPageFull() const;
  void focusFirstCell();
  // The entry a cell id belongs to, or -1.
  int entryOfControl(int controlId) const;

  // The normal colours come from `scheme`; call again after it changed.
  void takeSchemeColours(const ColorScheme& scheme);

  ContentsCell& cell(int k) { return *cells_[k]; }
  LetterButton& letterButton(int letterIndex) { return *letterButtons_[letterIndex]; }
  // The command button with that id (one of the window's buttons).
  HelpButton& commandButton(int id);

 private:
  void createCells();
  void createButtons(const ColorPair& letterColours);

  platform::ui::Dialog& owner_;
  std::vector<std::unique_ptr<ContentsCell>> cells_;
  std::array<std::unique_ptr<LetterButton>, 26> letterButtons_;
  std::vector<std::unique_ptr<HelpButton>> commandButtons_;
  ColorPair highlightColours_{{255, 255, 0}, {128, 0, 0}};
  ColorPair normalColours_;
};

}  // namespace catalog
