// A program object bound to a control of a dialog by its id. It may be constructed
// before the dialog makes its widgets (it attaches when they are made, and setUp runs
// before the dialog's own setUp) or afterwards (it attaches at once; setUp runs from the
// event loop right after). A derived class overrides message() to react to the control's
// messages and calls defaultMessage() for the control's normal behaviour. The widget
// belongs to the dialog: destroying a control object only unbinds it.
#pragma once

#include "platform/ui/Window.h"

namespace platform::ui {

class Dialog;
namespace detail {
struct ControlBinding;
}

class Control : public Window {
 public:
  Control(Dialog& parent, int id);
  ~Control() override;

  Dialog& dialog() const;
  // True while the control's widget exists and is bound to this object.
  bool isAttached() const;

 protected:
  // Runs when the dialog made its widgets and bound this control (not when the control
  // is made afterwards: a constructor sees isAttached() then), before any setUp.
  virtual void widgetAttached() {}

 private:
  friend struct detail::ControlBinding;
};

}  // namespace platform::ui
