/*
 * Builds a dialog's widgets from its template and runs it either modally, in a nested event loop,
 * or modeless. Both ways go through build(), which makes the widgets, binds the control objects
 * and then runs the setUp() calls. DialogData carries the shared state: the items, the registered
 * control objects, the running loop, the result and the ended flag. endDialog() records the result
 * and either stops the loop, after which execute() destroys the widgets, or destroys them itself.
 */
#include "platform/ui/Dialog.h"

#include <QApplication>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/ui/Control.h"
#include "platform/ui/ModalInterceptor.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/detail/AccessibleNames.h"
#include "platform/ui/detail/ControlBinding.h"
#include "platform/ui/detail/ControlFactory.h"
#include "platform/ui/detail/DialogData.h"
#include "platform/ui/detail/DialogKeyboard.h"
#include "platform/ui/detail/FixedSizeWindows.h"
#include "platform/ui/detail/Fonts.h"
#include "platform/ui/detail/PaintedWidgets.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui {

namespace detail {

const DialogItem* DialogData::item(int id) const {
  for (const DialogItem& i : items) {
    if (i.blueprint->id == id && i.widget != nullptr) return &i;
  }
  return nullptr;
}

// Descendants count too, so focus on a widget nested inside a control is credited to that control.
// A null widget matches nothing and gives -1.
int DialogData::indexOf(QWidget* widget) const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    QWidget* w = items[i].widget;
    if (w != nullptr && (w == widget || w->isAncestorOf(widget))) return static_cast<int>(i);
  }
  return -1;
}

// A dialog's own widget yields that dialog; a control's widget yields the dialog it sits in, or
// null if its parent is no dialog.
Dialog* dialogOf(RoutedWidget& routed) {
  if (auto* dialog = dynamic_cast<Dialog*>(routed.owner()); dialog != nullptr && widgetOf(*dialog) == routed.widget()) {
    return dialog;
  }
  return dynamic_cast<Dialog*>(routed.parentWindow());
}

}  // namespace detail

namespace {

enum class Mode { Modal, Modeless };

Qt::WindowFlags popupFlags(const DialogTemplate& t) {
  // CustomizeWindowHint switches off Qt's default title bar hints, so only those added below for
  // the template's style bits appear.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
  if ((t.style & dialogStyle::Caption) != 0) flags |= Qt::WindowTitleHint;
  if ((t.style & dialogStyle::SystemMenu) != 0) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((t.style & dialogStyle::Caption) == 0) flags |= Qt::FramelessWindowHint;
  return flags;
}

// One exclusive group per run of radio buttons; style::Group (or another kind of control
// with it) starts a new run.
void groupRadioButtons(detail::DialogData& data, QWidget& surface) {
  // Null means the next radio button starts a new run. For radio A with style::Group, radio B, a
  // label with style::Group and radio C, A and B share one group and C gets its own. The surface
  // owns the groups, so they go with it.
  QButtonGroup* group = nullptr;
  for (const detail::DialogItem& item : data.items) {
    if ((item.blueprint->style & style::Group) != 0) group = nullptr;
    if (item.blueprint->kind != ControlKind::RadioButton) continue;
    if (group == nullptr) group = new QButtonGroup(&surface);
    group->addButton(static_cast<QAbstractButton*>(item.widget.data()));
  }
}

}  // namespace

Dialog::Dialog(Window* parent, const DialogTemplate& dialogTemplate)
    : Window(parent), data_(std::make_unique<detail::DialogData>(dialogTemplate)) {
  setCaption(dialogTemplate.caption != nullptr ? dialogTemplate.caption : "");
}

Dialog::~Dialog() {
  // The callback refers to data_, which is destroyed before the Window base, so it must not fire
  // from there on.
  detail::implOf(*this).onWidgetGone = nullptr;
  if (data_->loop != nullptr) data_->loop->exit();
  // Control objects that outlive the dialog must not reach it any more.
  for (Control* control : data_->controls) detail::implOf(*control).detach();
}

// Returns false, with nothing made, when a child dialog has no parent widget to sit in. The
// template, its control list included, must outlive the items, which point into it.
static bool build(Dialog& dialog, detail::DialogData& data, Mode mode) {
  const DialogTemplate& t = data.dialogTemplate;
  Window* parent = dialog.parent();
  QWidget* parentWidget = parent != nullptr ? detail::widgetOf(*parent) : nullptr;
  if (t.child && parentWidget == nullptr) return false;
  const QString caption = detail::toQt(dialog.caption());

  auto* surface = t.child ? new detail::DialogWidget(dialog, parentWidget, Qt::Widget,
                                                     (t.style & dialogStyle::Border) != 0)
                          : new detail::DialogWidget(dialog, parentWidget != nullptr ? parentWidget->window() : nullptr,
                                                     popupFlags(t), false);
  surface->setFont(detail::dialogFont(t.font != nullptr ? t.font : "MS Sans Serif", t.pointSize));
  surface->setWindowTitle(caption);
  const QSize size(dialogUnitsToPixelsX(t.w), dialogUnitsToPixelsY(t.h));
  QPoint position(dialogUnitsToPixelsX(t.x), dialogUnitsToPixelsY(t.y));
  if (t.child) {
    surface->setGeometry(QRect(position, size));
  } else {
    // A popup's position counts from its owner's client area.
    if (parentWidget != nullptr) position = parentWidget->mapToGlobal(position);
    surface->move(position);
    surface->setFixedSize(size);
    if (mode == Mode::Modal) surface->setWindowModality(Qt::ApplicationModal);
  }
  detail::implOf(dialog).attach(*surface, detail::WidgetOwnership::Owned);
  // Items point at controls inside the surface, so the list is emptied when the surface goes;
  // later lookups by id then find nothing.
  detail::implOf(dialog).onWidgetGone = [&data] { data.items.clear(); };
  if (!detail::implOf(dialog).iconName.empty()) dialog.setIcon(detail::implOf(dialog).iconName);

  data.items.clear();
  for (const ControlTemplate& blueprint : t.controls) {
    detail::RoutedWidget& routed = detail::makeControl(dialog, blueprint, *surface);
    data.items.push_back({&blueprint, routed.widget(), &routed});
  }
  groupRadioButtons(data, *surface);
  detail::nameDialogControls(data);
  detail::installDialogKeyboard();
  detail::installFixedSizeWindows();

  // A copy, because a Control constructed inside one of the hooks below adds itself to
  // data.controls and could reallocate it during the loop. Such a control binds itself, as the
  // items are already filled.
  const std::vector<Control*> controls = data.controls;
  for (Control* control : controls) {
    if (const detail::DialogItem* item = data.item(control->id()); item != nullptr) {
      detail::ControlBinding::attach(*control, *item->routed);
    }
  }
  // A separate pass: every control found in the template is bound before the first setUp() runs,
  // so a setUp() can use its neighbours. The dialog's own setUp() comes last and sees them all
  // prepared.
  for (Control* control : controls) {
    if (control->isAttached()) control->setUp();
  }
  dialog.setUp();
  return true;
}

int Dialog::execute() {
  data_->ended = false;
  // The result stands at IDCANCEL until endDialog() gives another, so a loop stopped some other
  // way counts as cancelled.
  data_->result = IDCANCEL;
  if (!build(*this, *data_, Mode::Modal)) return IDCANCEL;
  QEventLoop loop;
  data_->loop = &loop;
  // Called when the program ends. If endForProgramEnd() leaves the dialog open, isModal() is still
  // true and the dialog is cancelled regardless.
  const ModalScope level([this] {
    endForProgramEnd();
    if (isModal()) endDialog(IDCANCEL);
  });
  if (!level.endRequested()) {
    show();
    detail::implOf(*this).routed->takeFocus();
    if (ModalInterceptor* interceptor = modalInterceptor()) interceptor->dialogStarted(*this);
  }
  // The dialog may have been ended before this point, for instance by the interceptor. An exit()
  // made before exec() does not stop a QEventLoop, so entering it then would wait for a second
  // end.
  if (!data_->ended) loop.exec(QEventLoop::DialogExec);
  // The loop is a local object; endDialog() and the destructor must not find a pointer to it after
  // this function returns.
  data_->loop = nullptr;
  const int result = data_->result;
  destroy();
  return result;
}

void Dialog::endForProgramEnd() { endDialog(IDCANCEL); }

void Dialog::create() {
  data_->ended = false;
  if (!build(*this, *data_, Mode::Modeless)) return;
  if ((data_->dialogTemplate.style & dialogStyle::Visible) != 0) show();
  detail::implOf(*this).routed->takeFocus();
}

// While a modal loop runs, the widgets stay until execute() has left the loop; without a loop they
// are destroyed at once.
void Dialog::endDialog(int id) {
  data_->result = id;
  data_->ended = true;
  if (data_->loop != nullptr) {
    data_->loop->exit();
  } else if (!isModal()) {
    destroy();
  }
}

void Dialog::command(int id) {
  // Only IDOK asks canClose(); IDCANCEL always goes through, and other ids do nothing here.
  if (id == IDOK && !canClose()) return;
  if (id == IDOK || id == IDCANCEL) endDialog(id);
}

const DialogTemplate& Dialog::dialogTemplate() const { return data_->dialogTemplate; }

std::string_view Dialog::name() const {
  return data_->dialogTemplate.name != nullptr ? data_->dialogTemplate.name : std::string_view();
}

// Turns false as soon as endDialog() is called, even though execute() may not have returned yet.
bool Dialog::isModal() const { return data_->loop != nullptr && !data_->ended; }

// Searches the program's control objects, not the template's items, so a control without an object
// gives null although itemText() can still read it.
Control* Dialog::control(int id) const {
  const auto it = std::find_if(data_->controls.begin(), data_->controls.end(), [id](Control* c) { return c->id() == id; });
  return it != data_->controls.end() ? *it : nullptr;
}

std::string Dialog::itemText(int id) const {
  const detail::DialogItem* item = data_->item(id);
  if (item == nullptr) return {};
  // A bound object is asked first; the widget's own text serves controls that have none.
  if (item->routed->owner() != nullptr) return item->routed->owner()->caption();
  return item->routed->windowText();
}

void Dialog::setItemText(int id, std::string_view text) {
  const detail::DialogItem* item = data_->item(id);
  if (item == nullptr) return;
  if (item->routed->owner() != nullptr) {
    item->routed->owner()->setCaption(text);
  } else {
    item->routed->setWindowText(text);
  }
}

void Dialog::enableItem(int id) {
  if (const detail::DialogItem* item = data_->item(id)) item->widget->setEnabled(true);
}

void Dialog::disableItem(int id) {
  if (const detail::DialogItem* item = data_->item(id)) item->widget->setEnabled(false);
}

bool Dialog::isItemEnabled(int id) const {
  const detail::DialogItem* item = data_->item(id);
  return item != nullptr && item->widget->isEnabled();
}

void Dialog::focusItem(int id) {
  if (const detail::DialogItem* item = data_->item(id)) item->routed->takeFocus();
}

std::optional<Rect> Dialog::itemRect(int id) const {
  const detail::DialogItem* item = data_->item(id);
  if (item == nullptr) return std::nullopt;
  const QPoint topLeft = item->widget->mapToGlobal(QPoint(0, 0));
  // Screen coordinates with right and bottom excluded: an 80 by 20 widget at (100, 50) gives 100,
  // 50, 180, 70.
  return Rect{topLeft.x(), topLeft.y(), topLeft.x() + item->widget->width(), topLeft.y() + item->widget->height()};
}

int Dialog::focusedItem() const {
  const int index = data_->indexOf(QApplication::focusWidget());
  // 0 stands for no focus at all or focus outside this dialog's controls.
  return index >= 0 ? data_->items[static_cast<std::size_t>(index)].blueprint->id : 0;
}

}  // namespace platform::ui
