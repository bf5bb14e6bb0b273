/*
 * Forwards each list box operation to the ListWidget behind the control, which holds the items,
 * selection and scroll position; nothing is stored here. Every call looks the widget up again
 * through listOf(), and without one the changing calls do nothing while the queries give an empty
 * answer: -1, 0, false or an empty container.
 */
#include "platform/ui/ListBox.h"

#include "platform/ui/detail/ListWidgets.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

// Null when the routed widget is absent or is not a list, which is why each caller tests the
// result.
detail::ListWidget* listOf(const ListBox& box) { return dynamic_cast<detail::ListWidget*>(detail::implOf(box).routed); }

}  // namespace

ListBox::ListBox(Dialog& parent, int id) : Control(parent, id) {}

ListBox::~ListBox() = default;

// Index -1 leaves the position to the list widget instead of naming one.
int ListBox::addString(std::string_view text) { return insertString(-1, text); }

int ListBox::insertString(int index, std::string_view text) {
  detail::ListWidget* list = listOf(*this);
  return list != nullptr ? list->insertItem(index, text) : -1;
}

void ListBox::setStrings(std::vector<std::string> texts) {
  if (detail::ListWidget* list = listOf(*this)) list->replaceItems(std::move(texts));
}

void ListBox::deleteString(int index) {
  if (detail::ListWidget* list = listOf(*this)) list->removeItem(index);
}

void ListBox::clearList() { setStrings({}); }

int ListBox::count() const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr ? list->count() : 0;
}

// An index out of range gives an empty string, so the -1 of selectedIndex() may be passed straight
// in.
std::string ListBox::string(int index) const {
  const detail::ListWidget* list = listOf(*this);
  if (list == nullptr || index < 0 || index >= list->count()) return {};
  return list->items().text(index);
}

std::vector<std::string> ListBox::strings() const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr ? list->items().texts() : std::vector<std::string>{};
}

int ListBox::findString(std::string_view prefix, int after) const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr ? detail::findItem(list->items().texts(), prefix, after, detail::Match::Prefix) : -1;
}

int ListBox::findStringExact(std::string_view text, int after) const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr ? detail::findItem(list->items().texts(), text, after, detail::Match::Exact) : -1;
}

// The data is attached at the index insertItem() reports, so it lands on the new item wherever
// that was placed.
int ListBox::addItemData(std::uintptr_t data, std::string_view name) {
  detail::ListWidget* list = listOf(*this);
  if (list == nullptr) return -1;
  const int index = list->insertItem(-1, name);
  list->items().setAttachedData(index, data);
  return index;
}

// A result of 0 may also be data stored as 0; compare the index with count() to tell them apart.
std::uintptr_t ListBox::itemData(int index) const {
  const detail::ListWidget* list = listOf(*this);
  if (list == nullptr || index < 0 || index >= list->count()) return 0;
  return list->items().attachedData(index);
}

// With multiple selection this is the current row, which need not be selected; use
// selectedIndices() for the chosen items. Otherwise it is the first selected row.
int ListBox::selectedIndex() const {
  const detail::ListWidget* list = listOf(*this);
  if (list == nullptr) return -1;
  if (list->selectionMode() == QAbstractItemView::MultiSelection) return list->currentRow();
  const std::vector<int> selected = list->selectedRows();
  return selected.empty() ? -1 : selected.front();
}

void ListBox::setSelectedIndex(int index) {
  if (detail::ListWidget* list = listOf(*this)) list->setCurrent(index);
}

bool ListBox::isSelected(int index) const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr && list->isSelected(index);
}

void ListBox::select(int index) {
  if (detail::ListWidget* list = listOf(*this)) list->setSelected(index, true);
}

void ListBox::unselect(int index) {
  if (detail::ListWidget* list = listOf(*this)) list->setSelected(index, false);
}

std::vector<int> ListBox::selectedIndices() const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr ? list->selectedRows() : std::vector<int>{};
}

int ListBox::topIndex() const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr ? list->topRow() : 0;
}

void ListBox::setTopIndex(int index) {
  if (detail::ListWidget* list = listOf(*this)) list->scrollToTop(index);
}

}  // namespace platform::ui
