/*
 * Lays out the filter dialog and carries lines between its two list boxes and a
 * FiltersDialogState. While a list is shown, its edited selection exists only in the "Selected
 * Items" box: the add, delete and select buttons change that box alone. The state catches up when
 * command() reads the box back, on a click on a list's radio button or on OK. chooseFilters runs
 * the dialog and returns the selections only if it ended with OK.
 */
#include "catalog/lists/FiltersDialog.h"

#include <algorithm>

#include "catalog/controls/HelpDialog.h"

namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;

// In tab order; each panel comes before the controls that lie on it.
constexpr platform::ui::ControlTemplate kControls[] = {
    {-1, K::ShadedPanel, "Select List:", 4, 3, 210, 24, 0},
    {filtersId::firstKind, K::RadioButton, "Authors", 8, 15, 45, 10, S::Group | S::TabStop},
    {filtersId::firstKind + 1, K::RadioButton, "Categories", 55, 15, 51, 10, 0},
    {filtersId::firstKind + 2, K::RadioButton, "Publishers", 108, 15, 51, 10, 0},
    {filtersId::firstKind + 3, K::RadioButton, "Location", 161, 15, 48, 10, 0},
    {-1, K::ShadedPanel, nullptr, 4, 29, 210, 141, 0},
    {-1, K::Static, "All Items:", 10, 31, 95, 8, 0},
    {filtersId::allItems, K::ListBox, nullptr, 10, 40, 98, 101, S::Sorted | S::VScroll | S::Border | S::Group | S::TabStop},
    {-1, K::Static, "Selected Items:", 112, 31, 96, 8, 0},
    {filtersId::selectedItems, K::ListBox, nullptr, 112, 40, 98, 101,
     S::Sorted | S::VScroll | S::Border | S::Group | S::TabStop},
    {filtersId::selectAll, K::PushButton, "&Select All", 20, 140, 36, 24, S::Group | S::TabStop},
    {filtersId::add, K::PushButton, "&Add", 62, 140, 36, 24, S::TabStop},
    {filtersId::unselectAll, K::PushButton, "&Unselect All", 119, 140, 36, 24, S::TabStop},
    {filtersId::remove, K::PushButton, "&Delete", 163, 140, 36, 24, S::TabStop},
    {-1, K::Divider, nullptr, 1, 178, 217, 1, 0},
    {filtersId::help, K::PushButton, "&Help", 38, 184, 32, 20, S::Group | S::TabStop},
    {IDCANCEL, K::PushButton, "&Cancel", 92, 184, 32, 20, S::TabStop},
    {IDOK, K::PushButton, "&OK", 146, 184, 32, 20, S::DefaultButton | S::TabStop},
};

constexpr platform::ui::DialogTemplate kTemplate{
    .name = "FILTERS_DLG",
    .caption = "SET FILTERS FOR DISPLAYED RECORDS",
    .x = 46,
    .y = 18,
    .w = 217,
    .h = 214,
    .controls = kControls,
};

}  // namespace

const platform::ui::DialogTemplate& filtersDialog() { return kTemplate; }

// The controls are only tied to their ids here; setUp() fills the boxes.
FiltersDialog::FiltersDialog(platform::ui::Window& parent, const PickLists& lists)
    : Dialog(&parent, kTemplate),
      state_(lists),
      allItems_(*this, filtersId::allItems),
      selectedItems_(*this, filtersId::selectedItems),
      kindButtons_(*this, filtersId::firstKind),
      faces_(faceButtons(*this, {filtersId::add, filtersId::remove, platform::ui::IDOK, platform::ui::IDCANCEL})) {}

FiltersDialog::~FiltersDialog() = default;

void FiltersDialog::setUp() {
  Dialog::setUp();
  // The state starts with Authors shown, and the checked button and the box must agree with it.
  // Otherwise the first choose() would store the box's lines under the wrong list.
  kindButtons_.checkAuthors();
  fillBoxes(state_.workingItems(ListKind::Authors).texts());
}

void FiltersDialog::fillBoxes(const std::vector<std::string>& selectedLines) {
  showLines(selectedItems_, selectedLines);
  // "All Items" follows the list the state shows, so the state has to be switched before this
  // method is called.
  showLines(allItems_, state_.allItems());
}

void FiltersDialog::command(int id) {
  if (const std::optional<ListKind> kind = kindButtons_.kindOf(id)) {
    // Copied first: the state replaces the texts it returned before.
    const std::vector<std::string> shown = state_.choose(*kind, selectedItems_.strings());
    // Refilled only after choose() has taken the old lines; the other way round, the user's edits
    // to the previous list would be lost.
    fillBoxes(shown);
    return;
  }
  switch (id) {
    case filtersId::add:
      addSelected();
      return;
    case filtersId::remove:
      deleteSelected();
      return;
    case filtersId::selectAll:
      selectAllItems();
      return;
    case filtersId::unselectAll:
      selectedItems_.clearList();
      return;
    case filtersId::help:
      showHelpDialog(*this, "FILTERS_HLP");
      return;
    case IDOK:
      // The shown list's last edits are still only in the box, so they are read back before the
      // dialog ends.
      chosen_ = state_.finish(selectedItems_.strings());
      endDialog(IDOK);
      return;
    default:
      // Cancel comes here too, and chosen_ stays as it was.
      Dialog::command(id);
  }
}

void FiltersDialog::addSelected() {
  const int line = allItems_.selectedIndex();
  // With no line selected the text is empty, and canAdd refuses an empty text, so its one test
  // covers both cases.
  const std::string text = line >= 0 ? allItems_.string(line) : std::string();
  if (FiltersDialogState::canAdd(selectedItems_.strings(), text)) selectedItems_.addString(text);
}

void FiltersDialog::deleteSelected() {
  const int line = selectedItems_.selectedIndex();
  if (line >= 0) deleteLineAndReselect(selectedItems_, line);
}

void FiltersDialog::selectAllItems() {
  // Replaces the box's lines instead of adding to them. Only the box changes, so Cancel still
  // drops the result.
  showLines(selectedItems_, FiltersDialogState::selectAll(allItems_.strings()));
}

std::optional<FilterSelections> chooseFilters(platform::ui::Window& parent, const PickLists& lists) {
  FiltersDialog dialog(parent, lists);
  if (dialog.execute() != IDOK) return std::nullopt;
  // chosen() refers to a member of the dialog, which is destroyed on return; the optional holds
  // its own copy.
  return dialog.chosen();
}

}  // namespace catalog
