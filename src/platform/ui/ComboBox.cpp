/*
 * Forwards list, selection and edit calls to the combo widget bound to this object. Each call
 * looks the widget up afresh, so nothing about the items is cached here; only the capacity is
 * kept, to be applied whenever a widget gets bound. With no widget bound, changes are dropped and
 * queries give an empty value, 0 for the count or -1 for an index.
 */
#include "platform/ui/ComboBox.h"

#include "platform/ui/detail/ListWidgets.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {
namespace {

// Gives null when no widget is bound or when the bound one is of another kind, so callers test the
// result before using it.
detail::ComboWidget* comboOf(const ComboBox& box) { return dynamic_cast<detail::ComboWidget*>(detail::implOf(box).routed); }

}  // namespace

ComboBox::ComboBox(Dialog& parent, int id, int capacity) : Control(parent, id), capacity_(capacity) {
  // The Control constructor binds to an existing dialog without calling widgetAttached(), so the
  // capacity is applied here, once capacity_ has its value.
  if (isAttached()) widgetAttached();
}

ComboBox::~ComboBox() = default;

void ComboBox::widgetAttached() {
  detail::ComboWidget* combo = comboOf(*this);
  // A combo without an edit part has nothing to limit, and a capacity of 0 leaves the edit part's
  // own setting alone.
  if (combo != nullptr && combo->editPart() != nullptr && capacity_ > 0) combo->editPart()->capacity = capacity_;
}

int ComboBox::addString(std::string_view text) { return insertString(-1, text); }

int ComboBox::insertString(int index, std::string_view text) {
  detail::ComboWidget* combo = comboOf(*this);
  return combo != nullptr ? combo->insertItem(index, text) : -1;
}

void ComboBox::setStrings(std::vector<std::string> texts) {
  if (detail::ComboWidget* combo = comboOf(*this)) combo->replaceItems(std::move(texts));
}

void ComboBox::deleteString(int index) {
  if (detail::ComboWidget* combo = comboOf(*this)) combo->removeItem(index);
}

void ComboBox::clearList() { setStrings({}); }

int ComboBox::count() const {
  const detail::ComboWidget* combo = comboOf(*this);
  return combo != nullptr ? combo->count() : 0;
}

std::string ComboBox::string(int index) const {
  const detail::ComboWidget* combo = comboOf(*this);
  // Valid indexes run from 0 to count() - 1: with three items, 2 gives the last text and 3 or -1
  // gives an empty string.
  if (combo == nullptr || index < 0 || index >= combo->count()) return {};
  return combo->items().text(index);
}

std::vector<std::string> ComboBox::strings() const {
  const detail::ComboWidget* combo = comboOf(*this);
  return combo != nullptr ? combo->items().texts() : std::vector<std::string>{};
}

int ComboBox::findString(std::string_view prefix, int after) const {
  const detail::ComboWidget* combo = comboOf(*this);
  return combo != nullptr ? detail::findItem(combo->items().texts(), prefix, after, detail::Match::Prefix) : -1;
}

int ComboBox::findStringExact(std::string_view text, int after) const {
  const detail::ComboWidget* combo = comboOf(*this);
  return combo != nullptr ? detail::findItem(combo->items().texts(), text, after, detail::Match::Exact) : -1;
}

int ComboBox::selectedIndex() const {
  const detail::ComboWidget* combo = comboOf(*this);
  return combo != nullptr ? combo->currentIndex() : -1;
}

void ComboBox::setSelectedIndex(int index) {
  if (detail::ComboWidget* combo = comboOf(*this)) combo->setCurrent(index);
}

std::string ComboBox::text() const {
  detail::ComboWidget* combo = comboOf(*this);
  return combo != nullptr ? combo->windowText() : std::string();
}

void ComboBox::setText(std::string_view text) {
  if (detail::ComboWidget* combo = comboOf(*this)) combo->setWindowText(text);
}

void ComboBox::setEditSelection(int start, int end) {
  detail::ComboWidget* combo = comboOf(*this);
  if (combo != nullptr && combo->editPart() != nullptr) combo->editPart()->qtSetSelection(start, end);
}

TextSelection ComboBox::editSelection() const {
  detail::ComboWidget* combo = comboOf(*this);
  return combo != nullptr && combo->editPart() != nullptr ? combo->editPart()->qtSelection() : TextSelection{};
}

void ComboBox::setCapacity(int capacity) {
  // Stored even when no widget is bound yet; widgetAttached() applies it later in that case.
  capacity_ = capacity;
  widgetAttached();
}

}  // namespace platform::ui
