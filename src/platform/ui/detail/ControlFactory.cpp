/*
 * Turns one template entry into a live child widget of the dialog's surface. makeControl has
 * makeWidget choose the class by kind, with makeEdit handling the two sorts of edit, and then
 * applies what all kinds share: geometry, the disabled state and visibility. The surface is passed
 * as Qt parent to each widget, so the references handed back do not carry ownership.
 */
#include "platform/ui/detail/ControlFactory.h"

#include <algorithm>

#include "platform/ui/Dialog.h"
#include "platform/ui/detail/ButtonWidgets.h"
#include "platform/ui/detail/EditWidgets.h"
#include "platform/ui/detail/ListWidgets.h"
#include "platform/ui/detail/PaintedWidgets.h"

namespace platform::ui::detail {
namespace {

RoutedWidget& makeEdit(Dialog& dialog, const ControlTemplate& blueprint, QWidget& surface) {
  // Both pointers refer to the same new object, once as edit logic and once as routed widget, so
  // that the set-up below is written once for both classes.
  EditCore* core = nullptr;
  RoutedWidget* routed = nullptr;
  if ((blueprint.style & style::MultiLine) != 0) {
    auto* edit = new TextEditWidget(&dialog, blueprint.id, blueprint.style, &surface);
    core = edit;
    routed = edit;
  } else {
    auto* edit = new LineEditWidget(&dialog, blueprint.id, blueprint.style, &surface, LineEditWidget::Part::Control);
    core = edit;
    routed = edit;
  }
  core->capacity = blueprint.capacity;
  // setBytes does not check the capacity, so a template text longer than the limit is kept whole;
  // the limit applies to later typing and pasting.
  if (blueprint.text != nullptr) core->setBytes(blueprint.text);
  routed->widget()->setFocusPolicy((blueprint.style & style::TabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
  return *routed;
}

RoutedWidget& makeWidget(Dialog& dialog, const ControlTemplate& blueprint, QWidget& surface) {
  switch (blueprint.kind) {
    case ControlKind::Edit:
      return makeEdit(dialog, blueprint, surface);
    case ControlKind::ComboBox:
      return *new ComboWidget(&dialog, blueprint, &surface);
    case ControlKind::ListBox:
      return *new ListWidget(&dialog, blueprint, &surface);
    case ControlKind::PushButton:
    case ControlKind::Custom:
      return *new PushButtonWidget(&dialog, blueprint, &surface);
    case ControlKind::RadioButton:
      return *new RadioButtonWidget(&dialog, blueprint, &surface);
    case ControlKind::CheckBox:
      return *new CheckBoxWidget(&dialog, blueprint, &surface);
    case ControlKind::ProgressBar:
      return *new ProgressWidget(&dialog, blueprint, &surface);
    // These kinds leave the switch and share the DecorationWidget made after it.
    case ControlKind::Static:
    case ControlKind::ShadedPanel:
    case ControlKind::Frame:
    case ControlKind::Divider:
    case ControlKind::Picture:
      break;
  }
  return *new DecorationWidget(&dialog, blueprint, &surface);
}

}  // namespace

RoutedWidget& makeControl(Dialog& dialog, const ControlTemplate& blueprint, QWidget& surface) {
  RoutedWidget& routed = makeWidget(dialog, blueprint, surface);
  QWidget& widget = *routed.widget();
  // Position and size convert separately, as Windows builds dialogs. A combo box's
  // template height includes its dropped-down list; the control itself is one line high.
  int height = dialogUnitsToPixelsY(blueprint.h);
  // With a template height of 90 pixels and a size hint of 24 the box becomes 24 high; a template
  // height below the hint is kept.
  if (blueprint.kind == ControlKind::ComboBox) height = std::min(height, widget.sizeHint().height());
  widget.setGeometry(dialogUnitsToPixelsX(blueprint.x), dialogUnitsToPixelsY(blueprint.y), dialogUnitsToPixelsX(blueprint.w), height);
  if ((blueprint.style & style::Disabled) != 0) widget.setEnabled(false);
  // Set explicitly for visible controls too, because Qt keeps a child hidden when it is added to a
  // surface that is already showing.
  widget.setVisible((blueprint.style & style::Hidden) == 0);
  return routed;
}

}  // namespace platform::ui::detail
