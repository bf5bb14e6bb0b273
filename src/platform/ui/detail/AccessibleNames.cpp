#include "platform/ui/detail/AccessibleNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/ui/detail/DialogData.h"
#include "platform/ui/detail/Text.h"

namespace platform::ui::detail {
namespace {

bool takesLabel(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::ComboBox || kind == ControlKind::ListBox;
}

void nameOnce(QWidget& widget, const std::string& name) {
  if (widget.accessibleName().isEmpty() && !name.empty()) widget.setAccessibleName(toQt(name));
  // A combo box is read as its current value; its edit line and its list are what a
  // screen reader enters, and they carry the name.
  if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
    if (QLineEdit* line = combo->lineEdit()) nameOnce(*line, name);
    if (QAbstractItemView* list = combo->view()) nameOnce(*list, name);
  }
}

}  // namespace

bool isLabel(ControlKind kind, std::string_view text) {
  if (kind == ControlKind::Static) return true;
  return (kind == ControlKind::ShadedPanel || kind == ControlKind::Frame) && !text.empty();
}

std::string accessibleNameOfLabel(std::string_view label) {
  std::string name;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&') {
      // A mark stands before the letter it underlines; "&&" is one '&'.
      if (++i == label.size()) break;
    }
    name += label[i] == '\r' || label[i] == '\n' ? ' ' : label[i];
  }
  while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
  return name;
}

void nameDialogControls(DialogData& data) {
  const DialogItem* label = nullptr;
  for (const DialogItem& item : data.items) {
    if (item.widget == nullptr || item.routed == nullptr) continue;
    const ControlKind kind = item.blueprint->kind;
    if (isLabel(kind, item.routed->windowText())) {
      label = &item;
      continue;
    }
    if (takesLabel(kind) && label != nullptr) {
      nameOnce(*item.widget, accessibleNameOfLabel(label->routed->windowText()));
      // The label holds no text of its own (it paints the static's), so the buddy adds no
      // second shortcut to the dialog's mnemonics.
      if (auto* labelWidget = qobject_cast<QLabel*>(label->widget.data())) labelWidget->setBuddy(item.widget);
    }
    label = nullptr;
  }
}

}  // namespace platform::ui::detail
