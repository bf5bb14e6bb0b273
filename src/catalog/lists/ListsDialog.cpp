/*
 * Lays out the Lists dialog and turns its button presses into questions to a ListsDialogState,
 * whose answers it carries out on the controls. Between presses the list box itself holds the
 * current edits of the list on show; they reach the working items only when another kind is chosen
 * or OK is pressed. Add and Delete therefore change just the box, after the state has given its
 * verdict. OK passes all the working items to the session, whereas a confirmed deletion also goes
 * to the session's filter straight away.
 */
#include "catalog/lists/ListsDialog.h"

#include "catalog/controls/HelpDialog.h"
#include "catalog/lists/PickLists.h"
#include "platform/ui/MessageBox.h"

namespace catalog {
namespace {

namespace S = platform::ui::style;
using K = platform::ui::ControlKind;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;

// Used both in the control template and for the Edit member, so that the two agree on the limit.
constexpr int kNewItemCapacity = 39;

// In tab order; each panel comes before the controls that lie on it.
constexpr platform::ui::ControlTemplate kControls[] = {
    {-1, K::ShadedPanel, nullptr, 5, 5, 94, 23, 0},
    {-1, K::Static, "New Item:", 8, 6, 50, 8, 0},
    {listsId::newItem, K::Edit, nullptr, 8, 14, 88, 12, S::Border | S::TabStop, kNewItemCapacity},
    {listsId::add, K::PushButton, "&Add", 13, 35, 33, 21, S::TabStop},
    {listsId::remove, K::PushButton, "&Delete", 57, 35, 32, 21, S::TabStop},
    {-1, K::ShadedPanel, "Select List:", 7, 64, 93, 86, 0},
    {listsId::firstKind, K::RadioButton, "Authors", 21, 78, 72, 10, S::Group | S::TabStop},
    {listsId::firstKind + 1, K::RadioButton, "Categories", 21, 93, 73, 10, 0},
    {listsId::firstKind + 2, K::RadioButton, "Publishers", 21, 108, 74, 10, 0},
    {listsId::firstKind + 3, K::RadioButton, "Location", 21, 123, 75, 10, 0},
    {-1, K::ShadedPanel, "List:", 105, 5, 95, 145, 0},
    {listsId::list, K::ListBox, nullptr, 109, 18, 87, 133, S::Sorted | S::VScroll | S::Border | S::Group | S::TabStop},
    {-1, K::Divider, nullptr, 204, 0, 1, 155, S::Vertical},
    {listsId::help, K::PushButton, "&Help", 209, 56, 36, 24, S::Group | S::TabStop},
    {IDCANCEL, K::PushButton, "&CANCEL", 209, 89, 32, 20, S::TabStop},
    {IDOK, K::PushButton, "&OK", 209, 125, 32, 20, S::DefaultButton | S::TabStop},
};

constexpr platform::ui::DialogTemplate kTemplate{
    .name = "CATEGORIES_DLG",
    .caption = "LISTS",
    .x = 32,
    .y = 25,
    .w = 249,
    .h = 156,
    .controls = kControls,
};

constexpr const char* kInUseText = "Item cannot be deleted - used in a catalog.";
constexpr const char* kUnknownText = "Item cannot be deleted - it stands for an empty field.";
constexpr const char* kDeleteQuestion =
    "You might be using this name in other files. Do you want to delete it anyway?";

}  // namespace

const platform::ui::DialogTemplate& categoriesDialog() { return kTemplate; }

// The state takes its copies of the lists here, so edits made in the dialog do not touch the
// session's items until OK.
ListsDialog::ListsDialog(platform::ui::Window& parent, CatalogSession& open)
    : Dialog(&parent, kTemplate),
      open_(open),
      state_(open.lists()),
      newItem_(*this, listsId::newItem, kNewItemCapacity),
      list_(*this, listsId::list),
      kindButtons_(*this, listsId::firstKind),
      faces_(faceButtons(*this, {listsId::add, listsId::remove, platform::ui::IDOK, platform::ui::IDCANCEL})) {}

ListsDialog::~ListsDialog() = default;

// The checked button and the lines shown must match the kind the state starts with, Authors.
// Otherwise the first read-back would store one list's lines under another kind.
void ListsDialog::setUp() {
  Dialog::setUp();
  kindButtons_.checkAuthors();
  newItem_.setText("");
  showLines(list_, state_.workingItems(ListKind::Authors).texts());
}

void ListsDialog::command(int id) {
  // Radio buttons are recognised by id range before the switch, so no other control may use the
  // four ids from firstKind on.
  if (const std::optional<ListKind> kind = kindButtons_.kindOf(id)) {
    // The box's old lines are read and stored by choose before showLines replaces them; in the
    // other order, edits to the list being left would be lost.
    showLines(list_, state_.choose(*kind, list_.strings()));
    return;
  }
  switch (id) {
    case listsId::add:
      addItem();
      return;
    case listsId::remove:
      deleteItem();
      return;
    case listsId::help:
      showHelpDialog(*this, "LIST_HLP");
      return;
    case IDOK:
      // Lists left earlier were stored when the kind changed; finish adds the lines of the one
      // still on show.
      open_.replacePickItems(state_.finish(list_.strings()));
      endDialog(IDOK);
      return;
    default:
      // Cancel has no case of its own and lands here, so the working items are not handed to the
      // session.
      Dialog::command(id);
  }
}

void ListsDialog::addItem() {
  const std::string text = newItem_.text();
  // Judged against the lines in the box, not the working items, which lack whatever was added
  // since the last read-back.
  switch (state_.checkNewItem(list_.strings(), text)) {
    case NewItemVerdict::Ignore:
      return;
    case NewItemVerdict::ListFull:
      platform::ui::beep();
      platform::ui::messageBox(this, listFullNotice(state_.chosenKind()).text, "WARNING",
                               platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
      return;
    case NewItemVerdict::Add:
      list_.addString(text);
      newItem_.setText("");
      return;
  }
}

void ListsDialog::deleteItem() {
  const int line = list_.selectedIndex();
  // With no selection the text stays empty, which checkDeletion answers with Ignore. Past the
  // switch, line is therefore a real line of the box. The text is copied now because the filter
  // still needs it after the line is gone.
  const std::string text = line >= 0 ? list_.string(line) : std::string();
  switch (state_.checkDeletion(open_.catalog(), open_.hidden(), text)) {
    case DeletionVerdict::Ignore:
      return;
    case DeletionVerdict::InUse:
      refuse(kInUseText);
      return;
    case DeletionVerdict::StandsForEmptyField:
      refuse(kUnknownText);
      return;
    case DeletionVerdict::Ask:
      break;
  }
  if (platform::ui::messageBox(this, kDeleteQuestion, "WARNING", platform::ui::MB_YESNO | platform::ui::MB_ICONINFORMATION) !=
      platform::ui::IDYES)
    return;
  deleteLineAndReselect(list_, line);
  // It leaves the filter selection at once, whichever button closes the dialog later.
  open_.dropFromFilter(state_.chosenKind(), text);
}

void ListsDialog::refuse(const char* text) {
  platform::ui::beep();
  platform::ui::messageBox(this, text, "WARNING", platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
}

void runListsDialog(platform::ui::Window& parent, CatalogSession& open) {
  ListsDialog dialog(parent, open);
  (void)dialog.execute();  // the lists changed or not; nobody needs to know which
}

}  // namespace catalog
