#include "platform/ui/detail/ListWidgets.h"

#include <QAbstractItemView>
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

Qt::FocusPolicy focusPolicyOf(unsigned controlStyle) {
  return (controlStyle & style::TabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus;
}

// Has the list's parent window measure and draw the items of an owner-drawn list box.
class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  explicit OwnerDrawDelegate(ListWidget& list) : QStyledItemDelegate(&list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (itemHeight_ == 0) {
      // Fixed height: the parent is asked once, for the first item measured.
      MeasureItem measure;
      measure.controlId = list_.controlId();
      measure.itemId = index.row();
      measure.itemData = dataOf(index);
      if (Window* parent = list_.parentWindow()) parent->send(WM_MEASUREITEM, static_cast<WParam>(list_.controlId()), measure.toLParam());
      itemHeight_ = measure.itemHeight > 0 ? measure.itemHeight : QStyledItemDelegate::sizeHint(option, index).height();
    }
    return {option.rect.width(), itemHeight_};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    Window* parent = list_.parentWindow();
    if (parent == nullptr) return;
    painter->save();
    PainterDeviceContext dc(*painter);
    DrawItem item;
    item.controlId = list_.controlId();
    item.itemId = index.row();
    item.state = ((option.state & QStyle::State_Selected) ? ODS_SELECTED : 0u) |
                 ((option.state & QStyle::State_HasFocus) ? ODS_FOCUS : 0u);
    item.dc = &dc;
    item.rect = {option.rect.left(), option.rect.top(), option.rect.right() + 1, option.rect.bottom() + 1};
    item.itemData = dataOf(index);
    parent->send(WM_DRAWITEM, static_cast<WParam>(list_.controlId()), item.toLParam());
    painter->restore();
  }

 private:
  static std::uintptr_t dataOf(const QModelIndex& index) {
    return static_cast<std::uintptr_t>(index.data(ListWidget::kItemDataRole).toULongLong());
  }

  ListWidget& list_;
  mutable int itemHeight_ = 0;
};

}  // namespace

int sortedPosition(const std::vector<std::string>& items, std::string_view text) {
  const auto at = std::upper_bound(items.begin(), items.end(), text, [](std::string_view a, const std::string& b) {
    return platform::compareText(a, b, platform::CaseMode::Insensitive) < 0;
  });
  return static_cast<int>(at - items.begin());
}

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
    : Routed<QComboBox>(parentWindow, blueprint.id, blueprint.style, parent) {
  setFocusPolicy(focusPolicyOf(blueprint.style));
  if ((blueprint.style & style::DropDownList) == 0) {
    setEditable(true);
    edit_ = new LineEditWidget(parentWindow, blueprint.id, blueprint.style & ~style::ReadOnly, this,
                               LineEditWidget::Part::ComboEdit);
    edit_->capacity = blueprint.capacity;
    setLineEdit(edit_);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
  }
  setContextMenuPolicy(Qt::PreventContextMenu);
  QObject::connect(this, qOverload<int>(&QComboBox::activated), [this] {
    if (!programmatic_) notifyParent(CBN_SELCHANGE);
  });
}

Result ComboWidget::defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event,
                                      EventTarget* target) {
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
    setCurrent(findItem(items(), text, -1, Match::Exact));
  }
}

void ComboWidget::ownerChanged() {
  if (edit_ != nullptr) edit_->setOwner(owner());
}

std::vector<std::string> ComboWidget::items() const {
  std::vector<std::string> result;
  result.reserve(static_cast<std::size_t>(count()));
  for (int i = 0; i < count(); ++i) result.push_back(fromQt(itemText(i)));
  return result;
}

int ComboWidget::insertItem(int index, std::string_view text) {
  programmatic_ = true;
  const std::vector<std::string> existing = items();
  if ((controlStyle() & style::Sorted) != 0) index = sortedPosition(existing, text);
  if (index < 0 || index > count()) index = count();
  // QComboBox makes its first item current; a Windows combo box selects nothing.
  const bool hadCurrent = currentIndex() >= 0;
  const std::string editText = edit_ != nullptr ? edit_->bytes() : std::string();
  QComboBox::insertItem(index, toQt(text));
  if (!hadCurrent) {
    setCurrentIndex(-1);
    if (edit_ != nullptr) edit_->setBytes(editText);
  }
  programmatic_ = false;
  return index;
}

void ComboWidget::setCurrent(int index) {
  programmatic_ = true;
  setCurrentIndex(index >= 0 && index < count() ? index : -1);
  programmatic_ = false;
}

ListWidget::ListWidget(Window* parentWindow, const ControlTemplate& blueprint, QWidget* parent)
    : Routed<QListWidget>(parentWindow, blueprint.id, blueprint.style, parent) {
  setFocusPolicy(focusPolicyOf(blueprint.style));
  setSelectionMode((blueprint.style & style::MultipleSelection) != 0 ? QAbstractItemView::MultiSelection
                                                                : QAbstractItemView::SingleSelection);
  setVerticalScrollBarPolicy((blueprint.style & style::VScroll) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragEnabled(false);
  setUniformItemSizes(true);
  setContextMenuPolicy(Qt::PreventContextMenu);
  if (isOwnerDrawn()) setItemDelegate(new OwnerDrawDelegate(*this));
  defaultPalette_ = palette();
  QObject::connect(this, &QListWidget::itemSelectionChanged, [this] {
    if (!programmatic_) notifyParent(LBN_SELCHANGE);
  });
  QObject::connect(this, &QListWidget::itemDoubleClicked, [this] { notifyParent(LBN_DBLCLK); });
}

void ListWidget::prepareColors() {
  ColorRequest request;
  request.kind = ColorKind::ListBox;
  const bool answered = requestColors(request);
  applyColors(*this, defaultPalette_, answered, request, QPalette::Text, QPalette::Base);
}

std::vector<std::string> ListWidget::items() const {
  std::vector<std::string> result;
  result.reserve(static_cast<std::size_t>(count()));
  for (int i = 0; i < count(); ++i) result.push_back(fromQt(item(i)->text()));
  return result;
}

int ListWidget::insertItem(int index, std::string_view text) {
  programmatic_ = true;
  if ((controlStyle() & style::Sorted) != 0) index = sortedPosition(items(), text);
  if (index < 0 || index > count()) index = count();
  QListWidget::insertItem(index, toQt(text));
  programmatic_ = false;
  return index;
}

void ListWidget::setSelected(int index, bool selected) {
  if (index < 0 || index >= count()) return;
  programmatic_ = true;
  item(index)->setSelected(selected);
  programmatic_ = false;
}

void ListWidget::setCurrent(int index) {
  programmatic_ = true;
  if (index >= 0 && index < count()) {
    setCurrentRow(index);
  } else {
    clearSelection();
    setCurrentRow(-1);
  }
  programmatic_ = false;
}

bool ListWidget::viewportEvent(QEvent* event) {
  if (isViewportMouseEvent(*event)) return route(event, viewport_);
  if (event->type() == QEvent::Paint) prepareColors();
  return QListWidget::viewportEvent(event);
}

}  // namespace platform::ui::detail
