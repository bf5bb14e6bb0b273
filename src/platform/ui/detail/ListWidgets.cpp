/*
 * Implements combo boxes and list boxes on Qt views, each over its own TextListModel, and the
 * sorting and searching they share. A user's choice reaches the parent window as a notification,
 * while changes made through the insert, replace and select methods raise programmatic_ so that
 * they stay silent. Sorted boxes choose the position of a new item themselves. Owner-drawn lists
 * leave measuring and painting to the parent through messages.
 */
#include "platform/ui/detail/ListWidgets.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/base/AsciiCase.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/PainterDeviceContext.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/Text.h"

namespace platform::ui::detail {
namespace {

// Without the tab stop style a click still gives focus, but the Tab key passes the control by.
Qt::FocusPolicy focusPolicyOf(unsigned controlStyle) {
  return (controlStyle & style::TabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

// Has the list's parent window measure and draw the items of an owner-drawn list box.
class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  // The list is also the delegate's QObject parent and deletes it, as setItemDelegate does not
  // take ownership.
  explicit OwnerDrawDelegate(ListWidget& list) : QStyledItemDelegate(&list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (itemHeight_ == 0) {
      // Fixed height: the parent is asked once, for the first item measured.
      MeasureItem measure;
      measure.controlId = list_.controlId();
      measure.itemId = index.row();
      measure.itemData = dataOf(index);
      // The parent answers by writing into the structure, which is read back after the send.
      if (Window* parent = list_.parentWindow())
        parent->send(WM_MEASUREITEM, static_cast<WParam>(list_.controlId()), measure.toLParam());
      // With no parent, or a height of zero or less, Qt's own height is used, and it is cached in
      // the same way.
      itemHeight_ = measure.itemHeight > 0 ? measure.itemHeight : QStyledItemDelegate::sizeHint(option, index).height();
    }
    return {option.rect.width(), itemHeight_};
  }

  // The delegate draws nothing itself: background, text and focus mark are the parent's work, and
  // without a parent the item stays blank.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    Window* parent = list_.parentWindow();
    if (parent == nullptr) return;
    // Saved and restored around the message, so that pens, fonts or clipping set for one item do
    // not carry over to the next.
    painter->save();
    PainterDeviceContext dc(*painter);
    DrawItem item;
    item.controlId = list_.controlId();
    item.itemId = index.row();
    item.state = ((option.state & QStyle::State_Selected) ? ODS_SELECTED : 0u) |
                 ((option.state & QStyle::State_HasFocus) ? ODS_FOCUS : 0u);
    item.dc = &dc;
    // QRect's right and bottom are the last pixels inside, while this rectangle ends one past
    // them: an item 100 by 16 at the origin becomes 0, 0, 100, 16.
    item.rect = {option.rect.left(), option.rect.top(), option.rect.right() + 1, option.rect.bottom() + 1};
    item.itemData = dataOf(index);
    parent->send(WM_DRAWITEM, static_cast<WParam>(list_.controlId()), item.toLParam());
    painter->restore();
  }

 private:
  static std::uintptr_t dataOf(const QModelIndex& index) {
    return static_cast<std::uintptr_t>(index.data(TextListModel::kItemDataRole).toULongLong());
  }

  ListWidget& list_;
  // Zero means not measured yet. It is not reset later, so the first answer holds for the
  // delegate's life.
  mutable int itemHeight_ = 0;
};

}  // namespace

// Needs items already in case-insensitive order. An equal text goes after those present: "apple"
// into "Apple", "Bob" gets position 1.
int sortedPosition(const std::vector<std::string>& items, std::string_view text) {
  const auto at = std::upper_bound(items.begin(), items.end(), text, [](std::string_view a, const std::string& b) {
    return platform::compareText(a, b, platform::CaseMode::Insensitive) < 0;
  });
  return static_cast<int>(at - items.begin());
}

// Must order exactly as sortedPosition does, or later insertions would land wrongly. Texts that
// differ only in case keep their given order.
std::vector<std::string> sortedForBox(std::vector<std::string> texts) {
  const auto before = [](const std::string& a, const std::string& b) {
    return platform::compareText(a, b, platform::CaseMode::Insensitive) < 0;
  };
  // Pick lists come sorted already: one pass tells.
  if (!std::is_sorted(texts.begin(), texts.end(), before)) std::stable_sort(texts.begin(), texts.end(), before);
  return texts;
}

// Starts behind `after`, wraps round and looks at `after` itself last: with 3 items and after = 1
// the order is 2, 0, 1. A negative `after` starts at item 0. An empty list skips the loop, so
// there is no division by zero, and gives -1.
int findItem(const std::vector<std::string>& items, std::string_view text, int after, Match match) {
  const int count = static_cast<int>(items.size());
  for (int step = 1; step <= count; ++step) {
    const int i = ((after < 0 ? -1 : after) + step) % count;
    const std::string& item = items[static_cast<std::size_t>(i)];
    const bool found = match == Match::Exact
                           ? platform::compareText(item, text, platform::CaseMode::Insensitive) == 0
                           : platform::startsWithFolded(item, text);
    if (found) return i;
  }
  return -1;
}

ComboWidget::ComboWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent)
    : Routed<QComboBox>(parentWindow, blueprint.id, blueprint.style, parent), items_(new TextListModel(this)) {
  setModel(items_);
  setFocusPolicy(focusPolicyOf(blueprint.style));
  if ((blueprint.style & style::DropDownList) == 0) {
    setEditable(true);
    // The edit part carries the combo box's id and parent window. The read-only bit is masked out
    // so that it is not passed on to the edit.
    edit_ = new LineEditWidget(parentWindow, blueprint.id, blueprint.style & ~style::ReadOnly, this,
                               LineEditWidget::Part::ComboEdit);
    edit_->capacity = blueprint.capacity;
    // Replaces the line edit that setEditable made; the combo box now owns this one.
    setLineEdit(edit_);
    // The completer belongs to the line edit, so it is removed after the exchange. Typed text is
    // then neither completed nor, with NoInsert, added to the list.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
  }
  setContextMenuPolicy(Qt::PreventContextMenu);
  // Qt emits activated for the user's choice, even when the chosen item was current already.
  QObject::connect(this, qOverload<int>(&QComboBox::activated), [this] {
    if (!programmatic_) notifyParent(CBN_SELCHANGE);
  });
}

Result ComboWidget::defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event,
                                      EventTarget* target) {
  // Events of the edit part arrive with it as their target and get an edit's processing, not a
  // combo box's.
  if (edit_ != nullptr && target == static_cast<EventTarget*>(edit_)) {
    return edit_->defaultProcessing(message, wParam, lParam, event, target);
  }
  if (message == WM_CTLCOLOR) {
    // Asked by the edit part: the combo box passes the request on to its parent.
    return parentWindow() != nullptr ? parentWindow()->send(WM_CTLCOLOR, wParam, lParam) : 0;
  }
  return RoutedWidget::defaultProcessing(message, wParam, lParam, event, target);
}

std::string ComboWidget::windowText() { return edit_ != nullptr ? edit_->bytes() : fromQt(currentText()); }

void ComboWidget::setWindowText(std::string_view text) {
  if (edit_ != nullptr) {
    edit_->setBytes(text);
  } else {
    // A plain drop-down list shows only its items, so the text selects the first one equal to it
    // but for case; no match leaves nothing selected.
    setCurrent(findItem(items_->texts(), text, -1, Match::Exact));
  }
}

void ComboWidget::ownerChanged() {
  if (edit_ != nullptr) edit_->setOwner(owner());
}

// The returned index is the row really used: a sorted box ignores the one asked for, and one out
// of range appends.
int ComboWidget::insertItem(int index, std::string_view text) {
  if ((controlStyle() & style::Sorted) != 0) index = sortedPosition(items_->texts(), text);
  if (index < 0 || index > count()) index = count();
  programmatic_ = true;
  // QComboBox makes its first item current; a Windows combo box selects nothing.
  const bool hadCurrent = currentIndex() >= 0;
  // Taken before the insertion, because Qt may make the new item current and write its text over
  // what the user typed.
  const std::string editText = edit_ != nullptr ? edit_->bytes() : std::string();
  items_->insert(index, text);
  if (!hadCurrent) {
    setCurrentIndex(-1);
    if (edit_ != nullptr) edit_->setBytes(editText);
  }
  programmatic_ = false;
  return index;
}

void ComboWidget::removeItem(int index) {
  if (index >= 0 && index < count()) items_->remove(index);
}

void ComboWidget::replaceItems(std::vector<std::string> texts) {
  if ((controlStyle() & style::Sorted) != 0) texts = sortedForBox(std::move(texts));
  programmatic_ = true;
  // Must be read before the model is replaced, since the change of current item can overwrite the
  // edit part.
  const std::string editText = edit_ != nullptr ? edit_->bytes() : std::string();
  items_->replaceAll(std::move(texts));
  // A new list selects nothing, as after clear(); the edit part keeps what it showed.
  setCurrentIndex(-1);
  if (edit_ != nullptr) edit_->setBytes(editText);
  programmatic_ = false;
}

// An index out of range clears the selection.
void ComboWidget::setCurrent(int index) {
  programmatic_ = true;
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
  programmatic_ = false;
}

ListWidget::ListWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent)
    : Routed<QListView>(parentWindow, blueprint.id, blueprint.style, parent), items_(new TextListModel(this)) {
  setModel(items_);
  setFocusPolicy(focusPolicyOf(blueprint.style));
  setSelectionMode((blueprint.style & style::MultipleSelection) != 0 ? QAbstractItemView::MultiSelection
                                                                : QAbstractItemView::SingleSelection);
  setVerticalScrollBarPolicy((blueprint.style & style::VScroll) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  // Lets the view measure one item for all, which fits the single height an owner-drawn list asks
  // for.
  setUniformItemSizes(true);
  setContextMenuPolicy(Qt::PreventContextMenu);
  if (isOwnerDrawn()) setItemDelegate(new OwnerDrawDelegate(*this));
  // Kept before any colours are applied, so that prepareColors can return to it when the parent
  // gives no answer.
  defaultPalette_ = palette();
  // Unlike a combo box's activated, this signal also fires for changes made by the program, so the
  // flag is what keeps those silent. The connection must follow setModel, which creates the
  // selection model.
  QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
    if (!programmatic_) notifyParent(LBN_SELCHANGE);
  });
  QObject::connect(this, &QAbstractItemView::doubleClicked, [this](const QModelIndex& index) {
    if (index.isValid()) notifyParent(LBN_DBLCLK);
  });
}

void ListWidget::prepareColors() {
  ColorRequest request;
  request.kind = ColorKind::ListBox;
  const bool answered = requestColors(request);
  applyColors(*this, defaultPalette_, answered, request, QPalette::Text, QPalette::Base);
}

int ListWidget::insertItem(int index, std::string_view text) {
  programmatic_ = true;
  if (isSorted()) index = sortedPosition(items_->texts(), text);
  if (index < 0 || index > count()) index = count();
  items_->insert(index, text);
  programmatic_ = false;
  return index;
}

void ListWidget::removeItem(int index) {
  if (index >= 0 && index < count()) items_->remove(index);
}

void ListWidget::replaceItems(std::vector<std::string> texts) {
  programmatic_ = true;
  items_->replaceAll(isSorted() ? sortedForBox(std::move(texts)) : std::move(texts));
  programmatic_ = false;
}

bool ListWidget::isSelected(int index) const {
  return index >= 0 && index < count() && selectionModel()->isSelected(items_->index(index));
}

// The selection holds ranges in no fixed order, so the rows are sorted: ranges 5 to 6 and 1 to 1
// give 1, 5, 6.
std::vector<int> ListWidget::selectedRows() const {
  std::vector<int> rows;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(row);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Changes this row alone and leaves the current row where it is.
void ListWidget::setSelected(int index, bool selected) {
  if (index < 0 || index >= count()) return;
  programmatic_ = true;
  selectionModel()->select(items_->index(index), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
  programmatic_ = false;
}

// Gives -1 when there is no current row, as an invalid index has that row.
int ListWidget::currentRow() const { return currentIndex().row(); }

void ListWidget::setCurrent(int index) {
  programmatic_ = true;
  if (index >= 0 && index < count()) {
    // In single selection the old choice is cleared in the same step.
    const auto how = selectionMode() == QAbstractItemView::SingleSelection ? QItemSelectionModel::ClearAndSelect
                                                                           : QItemSelectionModel::SelectCurrent;
    selectionModel()->setCurrentIndex(items_->index(index), how);
  } else {
    clearSelection();
    // NoUpdate only takes the current row away; the selection was emptied just before.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  }
  programmatic_ = false;
}

void ListWidget::scrollToTop(int index) {
  if (index >= 0 && index < count()) scrollTo(items_->index(index), QAbstractItemView::PositionAtTop);
}

int ListWidget::topRow() const {
  if (count() == 0) return 0;
  // The point lies just inside the viewport's corner. When no item is there, row 0 is reported.
  const QModelIndex top = indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : 0;
}

bool ListWidget::viewportEvent(QEvent* event) {
  // Mouse events are routed with the viewport as target and do not go straight to the view.
  if (isViewportMouseEvent(*event)) return route(event, viewport_);
  // The colours must be in the palette before the base class paints with it.
  if (event->type() == QEvent::Paint) prepareColors();
  return QListView::viewportEvent(event);
}

}  // namespace platform::ui::detail
