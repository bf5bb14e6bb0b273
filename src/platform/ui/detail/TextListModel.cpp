/*
 * Keeps the items in two parallel vectors, texts and attached numbers, and tells Qt's views about
 * each change. A row means the same item in both vectors, so insertion, removal and replacement
 * change both between Qt's begin and end calls. Views then ask for single rows, and only there is
 * a text converted to a QString. Row arguments are checked by assertions alone, so callers must
 * pass valid ones.
 */
#include "platform/ui/detail/TextListModel.h"

#include <cassert>

#include "platform/ui/detail/Text.h"

namespace platform::ui::detail {

const std::string& TextListModel::text(int row) const {
  assert(row >= 0 && row < count() && "item out of range");
  return texts_[static_cast<std::size_t>(row)];
}

std::uintptr_t TextListModel::attachedData(int row) const {
  assert(row >= 0 && row < count() && "item out of range");
  return data_[static_cast<std::size_t>(row)];
}

void TextListModel::setAttachedData(int row, std::uintptr_t data) {
  assert(row >= 0 && row < count() && "item out of range");
  data_[static_cast<std::size_t>(row)] = data;
  const QModelIndex changed = index(row);
  emit dataChanged(changed, changed, {kItemDataRole});
}

void TextListModel::insert(int row, std::string_view text) {
  // Here a row equal to count() is valid and appends.
  assert(row >= 0 && row <= count() && "insert position out of range");
  // Qt needs the begin call before the vectors change, since views and persistent indexes adjust
  // to the announced rows.
  beginInsertRows(QModelIndex(), row, row);
  texts_.emplace(texts_.begin() + row, text);
  data_.insert(data_.begin() + row, 0);
  endInsertRows();
}

void TextListModel::remove(int row) {
  assert(row >= 0 && row < count() && "item out of range");
  beginRemoveRows(QModelIndex(), row, row);
  texts_.erase(texts_.begin() + row);
  data_.erase(data_.begin() + row);
  endRemoveRows();
}

void TextListModel::replaceAll(std::vector<std::string> texts) {
  beginResetModel();
  texts_ = std::move(texts);
  // Numbers attached to the former items are dropped; each new item starts with 0.
  data_.assign(texts_.size(), 0);
  endResetModel();
}

// The list is flat: only the invalid root index has rows, an item has no children.
int TextListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant TextListModel::data(const QModelIndex& index, int role) const {
  // An empty QVariant tells the view that there is nothing to show, here and for roles not handled
  // below.
  if (!index.isValid() || index.row() >= count()) return {};
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return toQt(texts_[static_cast<std::size_t>(index.row())]);
    case kItemDataRole:
      return QVariant::fromValue<qulonglong>(data_[static_cast<std::size_t>(index.row())]);
    default:
      return {};
  }
}

Qt::ItemFlags TextListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

}  // namespace platform::ui::detail
