// The Filters dialog "FILTERS_DLG": for each of the four pick lists the user chooses which
// of its values may be shown. It works on copies of the selections; only OK gives them to
// the program. The dialog only moves texts between its list boxes and a FiltersDialogState.
#pragma once

#include <memory>
#include <optional>

#include "catalog/lists/FiltersDialogState.h"
#include "catalog/lists/ListDialogControls.h"
#include "catalog/controls/FaceButton.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"

namespace catalog {

const platform::ui::DialogTemplate& filtersDialog();

namespace filtersId {
inline constexpr int firstKind = 102;  // radio buttons 102..105: Authors, Categories, Publishers, Location
inline constexpr int allItems = 234;
inline constexpr int selectedItems = 262;
inline constexpr int selectAll = 238;
inline constexpr int add = 237;
inline constexpr int unselectAll = 239;
inline constexpr int remove = 235;
inline constexpr int help = 998;
}  // namespace filtersId

class FiltersDialog : public platform::ui::Dialog {
 public:
  // Starts from the selections of `lists`.
  FiltersDialog(platform::ui::Window& parent, const PickLists& lists);
  ~FiltersDialog() override;

  void setUp() override;
  void command(int id) override;

  // After OK: the selections the user confirmed.
  const FilterSelections& chosen() const { return chosen_; }

 private:
  void fillBoxes(const std::vector<std::string>& selectedLines);
  void addSelected();
  void deleteSelected();
  void selectAllItems();

  FiltersDialogState state_;
  FilterSelections chosen_;
  platform::ui::ListBox allItems_;
  platform::ui::ListBox selectedItems_;
  ListKindButtons kindButtons_;
  std::vector<std::unique_ptr<FaceButton>> faces_;
};

// Runs the Filters dialog modally over `parent` on the selections of `lists`; the
// selections confirmed with OK, to be applied to the records, or nothing.
[[nodiscard]] std::optional<FilterSelections> chooseFilters(platform::ui::Window& parent, const PickLists& lists);

}  // namespace catalog
