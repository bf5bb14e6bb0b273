#include "platform/ui/detail/ControlFactory.h"

#include <algorithm>

#include "platform/ui/Dialog.h"
#include "platform/ui/detail/ButtonWidgets.h"
#include "platform/ui/detail/EditWidgets.h"
#include "platform/ui/detail/ListWidgets.h"
#include "platform/ui/detail/PaintedWidgets.h"

namespace platform::ui::detail {
namespace {

RoutedWidget& makeEdit(Dialog& dialog, const ControlTemplate& spec, QWidget& surface) {
  EditCore* core = nullptr;
  RoutedWidget* routed = nullptr;
  if ((spec.style & style::MultiLine) != 0) {
    auto* edit = new TextEditWidget(&dialog, spec.id, spec.style, &surface);
    core = edit;
    routed = edit;
  } else {
    auto* edit = new LineEditWidget(&dialog, spec.id, spec.style, &surface, LineEditWidget::Part::Control);
    core = edit;
    routed = edit;
  }
  core->capacity = spec.capacity;
  if (spec.text != nullptr) core->setBytes(spec.text);
  routed->widget()->setFocusPolicy((spec.style & style::TabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
  return *routed;
}

RoutedWidget& makeWidget(Dialog& dialog, const ControlTemplate& spec, QWidget& surface) {
  switch (spec.kind) {
    case ControlKind::Edit:
      return makeEdit(dialog, spec, surface);
    case ControlKind::ComboBox:
      return *new ComboWidget(&dialog, spec, &surface);
    case ControlKind::ListBox:
      return *new ListWidget(&dialog, spec, &surface);
    case ControlKind::PushButton:
    case ControlKind::Custom:
      return *new PushButtonWidget(&dialog, spec, &surface);
    case ControlKind::RadioButton:
      return *new RadioButtonWidget(&dialog, spec, &surface);
    case ControlKind::CheckBox:
      return *new CheckBoxWidget(&dialog, spec, &surface);
    case ControlKind::ProgressBar:
      return *new ProgressWidget(&dialog, spec, &surface);
    case ControlKind::Static:
    case ControlKind::ShadedPanel:
    case ControlKind::Frame:
    case ControlKind::Divider:
    case ControlKind::Picture:
      break;
  }
  return *new DecorationWidget(&dialog, spec, &surface);
}

}  // namespace

RoutedWidget& makeControl(Dialog& dialog, const ControlTemplate& spec, QWidget& surface) {
  RoutedWidget& routed = makeWidget(dialog, spec, surface);
  QWidget& widget = *routed.widget();
  // Position and size convert separately, as Windows builds dialogs. A combo box's
  // template height includes its dropped-down list; the control itself is one line high.
  int height = dialogUnitsToPixelsY(spec.h);
  if (spec.kind == ControlKind::ComboBox) height = std::min(height, widget.sizeHint().height());
  widget.setGeometry(dialogUnitsToPixelsX(spec.x), dialogUnitsToPixelsY(spec.y), dialogUnitsToPixelsX(spec.w), height);
  if ((spec.style & style::Disabled) != 0) widget.setEnabled(false);
  widget.setVisible((spec.style & style::Hidden) == 0);
  return routed;
}

}  // namespace platform::ui::detail
