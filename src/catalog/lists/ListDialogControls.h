// The controls the Filters and Lists dialogs share: four radio buttons that choose a list
// (Authors first), and list boxes that show a list's lines with the first one selected
// and, after a deletion, select the line that moved into the deleted one's place.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/lists/ListKind.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

namespace catalog {

class ListKindButtons {
 public:
  // The buttons `firstId` to `firstId` + 3 of `dialog`, Authors to Location.
  ListKindButtons(platform::ui::Dialog& dialog, int firstId);

  // Checks the Authors button.
  void checkAuthors();
  // The kind whose button has the id, or nothing for another control.
  std::optional<ListKind> kindOf(int id) const;

 private:
  int firstId_;
  std::array<std::unique_ptr<platform::ui::RadioButton>, kListKindCount> buttons_;
};

// Shows `lines` in `box` (in one step, whatever their number) with the first one selected.
void showLines(platform::ui::ListBox& box, const std::vector<std::string>& lines);

// Deletes `line` from `box` and selects the line that moves up into its place, or the new
// last one, so Delete can go on down the list.
void deleteLineAndReselect(platform::ui::ListBox& box, int line);

}  // namespace catalog
