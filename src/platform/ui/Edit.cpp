/*
 * Passes each call on to the edit widget behind the control, which `coreOf` looks up again every
 * time, so the object also works while it has no widget. Capacity, character filter and read-only
 * state are remembered in `Settings` as well, and `widgetAttached` applies them once a widget is
 * there. Text, selection, scrolling and line tips live in the widget alone: without one, setting
 * them does nothing and reading them gives an empty or zero value.
 */
#include "platform/ui/Edit.h"

#include "platform/ui/detail/EditWidgets.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {

// What the program set before the widget existed.
struct Edit::Settings {
  int capacity = 0;
  CharacterFilter filter;
  // Empty means that the program never chose, so attaching leaves the widget's own read-only state
  // alone.
  std::optional<ReadOnly> readOnly;
};

namespace {

detail::EditCore* coreOf(const Edit& edit) { return detail::editCoreOf(detail::implOf(edit).routed); }

}  // namespace

Edit::Edit(Dialog& parent, int id, int capacity) : Control(parent, id), settings_(std::make_unique<Settings>()) {
  settings_->capacity = capacity;
  // Control's constructor cannot reach this class's `widgetAttached`, since a virtual call there
  // stops at the base, so an already attached widget gets its settings here, after `settings_` is
  // filled.
  if (isAttached()) widgetAttached();
}

Edit::~Edit() = default;

void Edit::widgetAttached() {
  detail::EditCore* core = coreOf(*this);
  if (core == nullptr) return;
  // Zero keeps the capacity the widget already has, so the constructor's default argument does not
  // lift a limit.
  if (settings_->capacity > 0) core->capacity = settings_->capacity;
  if (settings_->filter) core->filter = settings_->filter;
  if (settings_->readOnly) core->qtSetReadOnly(*settings_->readOnly == ReadOnly::Yes);
}

void Edit::setLineTips(const std::vector<std::string>& tips) {
  auto* edit = dynamic_cast<detail::TextEditWidget*>(detail::implOf(*this).routed);
  if (edit == nullptr) return;
  edit->lineTips.clear();
  for (const std::string& tip : tips) edit->lineTips.push_back(detail::toQt(tip));
}

std::string Edit::lineTip(int line) const {
  const auto* edit = dynamic_cast<const detail::TextEditWidget*>(detail::implOf(*this).routed);
  if (edit == nullptr || line < 0 || line >= static_cast<int>(edit->lineTips.size())) return {};
  return detail::fromQt(edit->lineTips[static_cast<std::size_t>(line)]);
}

std::string Edit::text() const {
  const detail::EditCore* core = coreOf(*this);
  return core != nullptr ? core->bytes() : std::string();
}

void Edit::setText(std::string_view text) {
  if (detail::EditCore* core = coreOf(*this)) core->setBytes(text);
}

int Edit::textLength() const {
  const detail::EditCore* core = coreOf(*this);
  return core != nullptr ? static_cast<int>(core->qtText().size()) : 0;
}

int Edit::capacity() const {
  const detail::EditCore* core = coreOf(*this);
  return core != nullptr ? core->capacity : settings_->capacity;
}

void Edit::setCapacity(int capacity) {
  settings_->capacity = capacity;
  if (detail::EditCore* core = coreOf(*this)) core->capacity = capacity;
}

void Edit::setReadOnly(ReadOnly readOnly) {
  settings_->readOnly = readOnly;
  if (detail::EditCore* core = coreOf(*this)) core->qtSetReadOnly(readOnly == ReadOnly::Yes);
}

bool Edit::isReadOnly() const {
  const detail::EditCore* core = coreOf(*this);
  if (core != nullptr) return core->qtReadOnly();
  // An empty optional compares unequal to `Yes`, so an unset state reads as false.
  return settings_->readOnly == ReadOnly::Yes;
}

void Edit::setCharacterFilter(CharacterFilter filter) {
  // Copied before the move below, which would leave `filter` unusable for the settings.
  settings_->filter = filter;
  if (detail::EditCore* core = coreOf(*this)) core->filter = std::move(filter);
}

TextSelection Edit::selection() const {
  const detail::EditCore* core = coreOf(*this);
  return core != nullptr ? core->qtSelection() : TextSelection{};
}

void Edit::setSelection(int start, int end) {
  if (detail::EditCore* core = coreOf(*this)) core->qtSetSelection(start, end);
}

int Edit::caretPosition() const { return selection().end; }

int Edit::firstVisibleLine() const {
  const detail::EditCore* core = coreOf(*this);
  return core != nullptr ? core->qtFirstVisibleLine() : 0;
}

void Edit::scrollLines(int lines) {
  if (detail::EditCore* core = coreOf(*this)) core->qtScrollLines(lines);
}

void Edit::setCaretPosition(int position) { setSelection(position, position); }

}  // namespace platform::ui
