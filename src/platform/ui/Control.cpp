/*
 * Ties a program object to a dialog's control, in either order of creation. The constructor enters
 * the object in the dialog's list, from which the dialog binds it when it makes its widgets; if
 * the widget is there already, the constructor binds it itself.
 */
#include "platform/ui/Control.h"

#include <QTimer>
#include <algorithm>
#include <cassert>

#include "platform/ui/Dialog.h"
#include "platform/ui/detail/ControlBinding.h"
#include "platform/ui/detail/DialogData.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {

void detail::ControlBinding::attach(Control& control, RoutedWidget& widget) {
  detail::implOf(control).attach(widget, WidgetOwnership::Borrowed);
  control.widgetAttached();
}

Control::Control(Dialog& parent, int id) : Window(&parent) {
  detail::implOf(*this).id = id;
  detail::DialogData& data = detail::dataOf(parent);
  data.controls.push_back(this);
  if (const detail::DialogItem* item = data.item(id)) {
    // The dialog exists already: bind now, set up once construction is complete.
    detail::implOf(*this).attach(*item->routed, detail::WidgetOwnership::Borrowed);
    // A virtual call from this constructor would not reach a derived setUp(), so it waits for the
    // event loop. The relay is the timer's context: if it is destroyed first, the call is dropped.
    QTimer::singleShot(0, detail::implOf(*this).relay.get(), [this] {
      if (isAttached()) setUp();
    });
  }
}

Control::~Control() {
  if (parent() != nullptr) {
    // The dialog's list holds plain pointers, so the object must leave it before it goes.
    auto& controls = detail::dataOf(dialog()).controls;
    controls.erase(std::remove(controls.begin(), controls.end(), this), controls.end());
  }
  detail::implOf(*this).detach();
}

Dialog& Control::dialog() const {
  assert(parent() != nullptr && "the control's dialog is gone");
  return *static_cast<Dialog*>(parent());
}

bool Control::isAttached() const { return detail::implOf(*this).routed != nullptr; }

}  // namespace platform::ui
