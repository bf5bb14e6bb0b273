#include "platform/ui/ListBox.h"

#include "platform/ui/detail/ListWidgets.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

detail::ListWidget* listOf(const ListBox& box) { return dynamic_cast<detail::ListWidget*>(detail::implOf(box).routed); }

}  // namespace

ListBox::ListBox(Dialog& parent, int id) : Control(parent, id) {}

ListBox::~ListBox() = default;

int ListBox::addString(std::string_view text) { return insertString(-1, text); }

int ListBox::insertString(int index, std::string_view text) {
  detail::ListWidget* list = listOf(*this);
  return list != nullptr ? list->insertItem(index, text) : -1;
}

void ListBox::deleteString(int index) {
  if (detail::ListWidget* list = listOf(*this); list != nullptr && index >= 0 && index < list->count()) {
    delete list->takeItem(index);
  }
}

void ListBox::clearList() {
  if (detail::ListWidget* list = listOf(*this)) list->clear();
}

int ListBox::count() const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr ? list->count() : 0;
}

std::string ListBox::string(int index) const {
  const detail::ListWidget* list = listOf(*this);
  if (list == nullptr || index < 0 || index >= list->count()) return {};
  return detail::fromQt(list->item(index)->text());
}

std::vector<std::string> ListBox::strings() const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr ? list->items() : std::vector<std::string>{};
}

int ListBox::findString(std::string_view prefix, int after) const {
  return detail::findItem(strings(), prefix, after, detail::Match::Prefix);
}

int ListBox::findStringExact(std::string_view text, int after) const {
  return detail::findItem(strings(), text, after, detail::Match::Exact);
}

int ListBox::addItemData(std::uintptr_t data) {
  detail::ListWidget* list = listOf(*this);
  if (list == nullptr) return -1;
  const int index = list->insertItem(-1, "");
  list->item(index)->setData(detail::ListWidget::kItemDataRole, QVariant::fromValue<qulonglong>(data));
  return index;
}

std::uintptr_t ListBox::itemData(int index) const {
  const detail::ListWidget* list = listOf(*this);
  if (list == nullptr || index < 0 || index >= list->count()) return 0;
  return static_cast<std::uintptr_t>(list->item(index)->data(detail::ListWidget::kItemDataRole).toULongLong());
}

int ListBox::selectedIndex() const {
  const detail::ListWidget* list = listOf(*this);
  if (list == nullptr) return -1;
  if (list->selectionMode() == QAbstractItemView::MultiSelection) return list->currentRow();
  const auto selected = list->selectedItems();
  return selected.isEmpty() ? -1 : list->row(selected.front());
}

void ListBox::setSelectedIndex(int index) {
  if (detail::ListWidget* list = listOf(*this)) list->setCurrent(index);
}

bool ListBox::isSelected(int index) const {
  const detail::ListWidget* list = listOf(*this);
  return list != nullptr && index >= 0 && index < list->count() && list->item(index)->isSelected();
}

void ListBox::select(int index) {
  if (detail::ListWidget* list = listOf(*this)) list->setSelected(index, true);
}

void ListBox::unselect(int index) {
  if (detail::ListWidget* list = listOf(*this)) list->setSelected(index, false);
}

std::vector<int> ListBox::selectedIndices() const {
  std::vector<int> result;
  const detail::ListWidget* list = listOf(*this);
  if (list == nullptr) return result;
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->isSelected()) result.push_back(i);
  }
  return result;
}

int ListBox::topIndex() const {
  const detail::ListWidget* list = listOf(*this);
  if (list == nullptr || list->count() == 0) return 0;
  const QListWidgetItem* top = list->itemAt(1, 1);
  return top != nullptr ? list->row(top) : 0;
}

void ListBox::setTopIndex(int index) {
  detail::ListWidget* list = listOf(*this);
  if (list != nullptr && index >= 0 && index < list->count()) {
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
  }
}

}  // namespace platform::ui
