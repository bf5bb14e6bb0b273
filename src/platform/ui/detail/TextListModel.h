// The items of a list box or a combo box: Windows-1252 texts, each with a number the
// program may attach, kept as the program's own bytes. Qt's views read them through the
// model, converting only the rows they show, so filling, sorting and finding never copy
// or convert the whole list.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui::detail {

class TextListModel : public QAbstractListModel {
 public:
  // The role under which a view finds an item's attached number.
  static constexpr int kItemDataRole = Qt::UserRole;

  explicit TextListModel(QObject* parent) : QAbstractListModel(parent) {}

  int count() const { return static_cast<int>(texts_.size()); }
  const std::vector<std::string>& texts() const { return texts_; }
  const std::string& text(int row) const;
  std::uintptr_t attachedData(int row) const;
  void setAttachedData(int row, std::uintptr_t data);

  // Inserts before `row` (0 <= row <= count()).
  void insert(int row, std::string_view text);
  void remove(int row);
  // Replaces every item at once: one reset, whatever the number of texts.
  void replaceAll(std::vector<std::string> texts);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  std::vector<std::string> texts_;
  std::vector<std::uintptr_t> data_;
};

}  // namespace platform::ui::detail
