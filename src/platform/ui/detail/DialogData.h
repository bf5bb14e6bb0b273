// The platform's state of a dialog: its template, the widgets made from it in template
// order, the program controls bound by id, and the modal loop while execute() runs.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/detail/Routed.h"

namespace platform::ui {
class Control;
class Dialog;
}

namespace platform::ui::detail {

struct DialogItem {
  const ControlTemplate* blueprint;
  QPointer<QWidget> widget;
  RoutedWidget* routed;
};

struct DialogData {
  explicit DialogData(const DialogTemplate& t) : dialogTemplate(t) {}

  const DialogTemplate& dialogTemplate;
  std::vector<DialogItem> items;
  std::vector<Control*> controls;  // bound program objects, in binding order
  QEventLoop* loop = nullptr;
  bool ended = false;
  int result = 2;  // IDCANCEL

  // The first item with `id` whose widget still exists, or null.
  const DialogItem* item(int id) const;
  // The index of the item whose widget is `widget` (or holds it), or -1.
  int indexOf(QWidget* widget) const;
};

// The one holder of the badge that Dialog::data asks for.
struct DialogAccess {
  static DialogData& of(const Dialog& dialog) { return dialog.data({}); }
};

// The platform's state of `dialog`.
inline DialogData& dataOf(const Dialog& dialog) { return DialogAccess::of(dialog); }

// The dialog a control widget belongs to, or whose own widget it is; null when none.
Dialog* dialogOf(RoutedWidget& routed);

}  // namespace platform::ui::detail
