// The Lists dialog "CATEGORIES_DLG": the user picks one of the four pick lists, adds new
// items to it and deletes items no filed record uses. It works on copies of the lists;
// only OK gives them to the program, while a deletion leaves the filter selection at once.
// The dialog only moves texts between its controls and a ListsDialogState.
#pragma once

#include <memory>

#include "catalog/session/CatalogSession.h"
#include "catalog/lists/ListDialogControls.h"
#include "catalog/lists/ListsDialogState.h"
#include "catalog/controls/FaceButton.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"

namespace catalog {

// The dialog resource "CATEGORIES_DLG".
const platform::ui::DialogTemplate& categoriesDialog();

namespace listsId {
inline constexpr int list = 101;
inline constexpr int firstKind = 102;  // radio buttons 102..105: Authors, Categories, Publishers, Location
inline constexpr int remove = 235;
inline constexpr int newItem = 236;
inline constexpr int add = 237;
inline constexpr int help = 998;
}  // namespace listsId

class ListsDialog : public platform::ui::Dialog {
 public:
  // On the open catalogue's lists; the records a filter hides keep the values they use
  // from deletion too.
  ListsDialog(platform::ui::Window& parent, CatalogSession& open);
  ~ListsDialog() override;

  void setUp() override;
  void command(int id) override;

 private:
  void addItem();
  void deleteItem();
  void refuse(const char* text);

  CatalogSession& open_;
  ListsDialogState state_;
  platform::ui::Edit newItem_;
  platform::ui::ListBox list_;
  ListKindButtons kindButtons_;
  std::vector<std::unique_ptr<FaceButton>> faces_;
};

// Runs the Lists dialog modally over `parent` on the open catalogue.
void runListsDialog(platform::ui::Window& parent, CatalogSession& open);

}  // namespace catalog
