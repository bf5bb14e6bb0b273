// The widgets of combo boxes and list boxes. Both keep their items in a TextListModel as
// Windows-1252 texts converted only where Qt shows them, insert sorted ones by
// ASCII-case-folded comparison, and tell the parent about the user's changes only (never
// about the program's own).
#pragma once

#include <QComboBox>
#include <QListView>
#include <QPalette>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/detail/EditWidgets.h"
#include "platform/ui/detail/Routed.h"
#include "platform/ui/detail/TextListModel.h"

namespace platform::ui::detail {

// The position at which `text` goes into the sorted `items` (after equal ones).
int sortedPosition(const std::vector<std::string>& items, std::string_view text);

// `texts` in the order that inserting them one by one into a sorted box gives: by
// ASCII-case-folded comparison, equal ones in their given order.
std::vector<std::string> sortedForBox(std::vector<std::string> texts);

// The first item after `after` that starts with (or, for Match::Exact, equals) `text`,
// ignoring ASCII case; -1 when none. The search wraps around like LB_FINDSTRING.
enum class Match { Prefix, Exact };
int findItem(const std::vector<std::string>& items, std::string_view text, int after, Match match);

class ComboWidget : public Routed<QComboBox> {
 public:
  ComboWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent);

  Result defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target) override;
  std::string windowText() override;
  void setWindowText(std::string_view text) override;
  Result dialogCode() override { return DLGC_WANTCHARS | DLGC_WANTARROWS; }
  void ownerChanged() override;

  // The edit part, null for a drop-down list.
  LineEditWidget* editPart() const { return edit_; }
  const TextListModel& items() const { return *items_; }
  int insertItem(int index, std::string_view text);
  void removeItem(int index);
  // Replaces the whole list (sorted first for a sorted box), selecting nothing; the edit
  // text stays.
  void replaceItems(std::vector<std::string> texts);
  void setCurrent(int index);

 private:
  TextListModel* items_;
  LineEditWidget* edit_ = nullptr;
  bool programmatic_ = false;
};

class ListWidget : public Routed<QListView> {
 public:
  ListWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent);

  bool isOwnerDrawn() const { return (controlStyle() & style::OwnerDrawFixed) != 0; }

  Result dialogCode() override { return DLGC_WANTCHARS | DLGC_WANTARROWS; }
  void prepareColors() override;
  // An owner-drawn item's text is its spoken name, not something typing should find.
  void keyboardSearch(const QString& search) override {
    if (!isOwnerDrawn()) QListView::keyboardSearch(search);
  }

  int count() const { return items_->count(); }
  const TextListModel& items() const { return *items_; }
  TextListModel& items() { return *items_; }
  int insertItem(int index, std::string_view text);
  void removeItem(int index);
  // Replaces the whole list (sorted first for a sorted box), selecting nothing.
  void replaceItems(std::vector<std::string> texts);
  bool isSelected(int index) const;
  // The selected rows, in order.
  std::vector<int> selectedRows() const;
  // Changes the selection without telling the parent.
  void setSelected(int index, bool selected);
  // The current row (the caret of a multiple-selection list), -1 for none.
  int currentRow() const;
  // Single selection: selects `index` alone (none when out of range). Multiple
  // selection: moves the caret there and selects it.
  void setCurrent(int index);
  // Scrolls `index` to the top of the view.
  void scrollToTop(int index);
  // The row shown at the top of the view, 0 for an empty list.
  int topRow() const;

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  class Viewport : public EventTarget {
   public:
    explicit Viewport(ListWidget& list) : list_(list) {}
    bool baseEvent(QEvent* event) override { return list_.QListView::viewportEvent(event); }

   private:
    ListWidget& list_;
  };
  bool isSorted() const { return (controlStyle() & style::Sorted) != 0; }

  TextListModel* items_;
  Viewport viewport_{*this};
  QPalette defaultPalette_;
  bool programmatic_ = false;
};

}  // namespace platform::ui::detail
