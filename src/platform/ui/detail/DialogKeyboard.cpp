/*
 * Handles the keyboard of dialogs ahead of the focused control. KeyboardFilter picks out the
 * events of the window's focus widget and offers them to the accelerators, to runDialogKey and to
 * the popup handling, in that order. runDialogKey asks the focused control which keys it wants for
 * itself and leaves the rest to a DialogKeys object built for that one key, which walks the
 * dialog's items in template order. Each step takes `act`: false only asks whether the key would
 * be taken, true carries it out.
 */
#include "platform/ui/detail/DialogKeyboard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QApplication>
#include <QPushButton>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/detail/DialogData.h"
#include "platform/ui/detail/KeyMap.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui::detail {
namespace {

// A progress bar counts as decoration too, so neither Tab, the arrows nor a label's mnemonic stops
// at it.
bool isDecoration(const DialogItem& item) {
  switch (item.blueprint->kind) {
    case ControlKind::Static:
    case ControlKind::ShadedPanel:
    case ControlKind::Frame:
    case ControlKind::Divider:
    case ControlKind::Picture:
    case ControlKind::ProgressBar:
      return true;
    default:
      return false;
  }
}

bool canFocus(const DialogItem& item) {
  // The widget pointer is a QPointer that becomes null when Qt deletes the widget, so it is tested
  // before it is used.
  return item.widget != nullptr && !isDecoration(item) && item.widget->isEnabled() && item.widget->isVisible();
}

// The upper-case mnemonic letter of a caption ("Pg&Dn" -> 'D'), or 0.
QChar mnemonicOf(const QString& caption) {
  // "&&" is a literal '&' and both characters are skipped: "A&&B&C" gives 'C'. A '&' at the very
  // end has no letter after it and is never reached.
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toUpper();
  }
  return QChar();
}

class DialogKeys {
 public:
  DialogKeys(Dialog& dialog, int focusIndex) : dialog_(dialog), items_(dataOf(dialog).items), focus_(focusIndex) {}

  // Reports a click to the dialog without touching the button, so the button is neither pressed
  // nor focused by it.
  void command(int id) { dialog_.send(WM_COMMAND, static_cast<WParam>(id), makeLParam(0, BN_CLICKED)); }

  void focus(std::size_t index, Qt::FocusReason reason) {
    const DialogItem& item = items_[index];
    if (item.blueprint->kind == ControlKind::RadioButton) {
      // Tabbing into a group of radio buttons lands on the checked one.
      if (auto* checked = static_cast<QAbstractButton*>(item.widget.data())->group()->checkedButton()) {
        checked->setFocus(reason);
        return;
      }
    }
    item.widget->setFocus(reason);
  }

  void tab(bool forward) {
    const int n = static_cast<int>(items_.size());
    for (int step = 1; step <= n; ++step) {
      // Adding n - step walks backwards without a negative remainder. With 5 items and the focus
      // at 2, forward visits 3, 4, 0, 1 and backward 1, 0, 4, 3. Without a focus, forward starts
      // at 0 and backward at the last item.
      const int i = ((focus_ < 0 ? (forward ? -1 : 0) : focus_) + (forward ? step : n - step) + n) % n;
      const DialogItem& item = items_[static_cast<std::size_t>(i)];
      if (canFocus(item) && (item.blueprint->style & style::TabStop) != 0 && i != focus_) {
        focus(static_cast<std::size_t>(i), forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
      }
    }
  }

  void arrow(bool forward) {
    if (focus_ < 0) return;
    // A group runs from the nearest item at or before the focus that has the Group style up to the
    // next item that has it. With the style on items 2 and 6 and the focus at 4, the arrows stay
    // within 2 to 5, and going forward from 5 wraps to 2.
    int first = focus_;
    while (first > 0 && (items_[static_cast<std::size_t>(first)].blueprint->style & style::Group) == 0) --first;
    int end = focus_ + 1;
    while (end < static_cast<int>(items_.size()) && (items_[static_cast<std::size_t>(end)].blueprint->style & style::Group) == 0) ++end;
    const int size = end - first;
    for (int step = 1; step < size; ++step) {
      const int i = first + ((focus_ - first) + (forward ? step : size - step)) % size;
      const DialogItem& item = items_[static_cast<std::size_t>(i)];
      if (!canFocus(item)) continue;
      item.widget->setFocus(Qt::TabFocusReason);
      // Moving onto a radio button also selects it, and the click tells the parent as a mouse
      // click would.
      if (item.blueprint->kind == ControlKind::RadioButton) static_cast<QAbstractButton*>(item.widget.data())->click();
      return;
    }
  }

  void enter(Result code) {
    // The code is 0 when no item has the focus, so focus_ is a valid index whenever one of these
    // bits is set.
    if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
      command(items_[static_cast<std::size_t>(focus_)].blueprint->id);
      return;
    }
    for (const DialogItem& item : items_) {
      auto* button = qobject_cast<QPushButton*>(item.widget.data());
      if (button == nullptr || !button->isDefault()) continue;
      // A disabled default button beeps and ends the search; IDOK is not sent in its place.
      if (button->isEnabled()) {
        command(item.blueprint->id);
      } else {
        beep();
      }
      return;
    }
    // Sent when no default button exists, whether or not the dialog has a control with that id.
    command(IDOK);
  }

  void escape() {
    const DialogItem* cancel = dataOf(dialog_).item(IDCANCEL);
    // A disabled cancel button blocks Escape; a dialog without one still receives IDCANCEL.
    if (cancel != nullptr && !cancel->widget->isEnabled()) return;
    command(IDCANCEL);
  }

  // Runs the mnemonic `letter`; false when no control has it.
  bool mnemonic(QChar letter) {
    // The search starts after the focused item and comes to that item last, so pressing a letter
    // that several controls share moves on from the focused one.
    const int n = static_cast<int>(items_.size());
    for (int step = 1; step <= n; ++step) {
      const int i = (focus_ + step + n) % n;
      const DialogItem& item = items_[static_cast<std::size_t>(i)];
      if (item.widget == nullptr || (item.blueprint->style & style::NoPrefix) != 0) continue;
      if (!item.widget->isEnabled() || !item.widget->isVisible()) continue;
      if (mnemonicOf(toQt(item.routed->windowText())) != letter) continue;
      activate(static_cast<std::size_t>(i));
      return true;
    }
    return false;
  }

 private:
  void activate(std::size_t index) {
    const DialogItem& item = items_[index];
    switch (item.blueprint->kind) {
      case ControlKind::Static:
      case ControlKind::ShadedPanel:
        // A label's mnemonic focuses the control that follows it.
        for (std::size_t i = index + 1; i < items_.size(); ++i) {
          if (canFocus(items_[i])) {
            items_[i].widget->setFocus(Qt::ShortcutFocusReason);
            return;
          }
        }
        return;
      case ControlKind::RadioButton:
      case ControlKind::CheckBox:
        item.widget->setFocus(Qt::ShortcutFocusReason);
        // The click toggles a check box or selects a radio button, and notifies the parent through
        // the clicked signal.
        static_cast<QAbstractButton*>(item.widget.data())->click();
        return;
      default:
        command(item.blueprint->id);
        return;
    }
  }

  Dialog& dialog_;
  const std::vector<DialogItem>& items_;
  // Index of the focused item in template order, or -1 when none of the items has the focus.
  int focus_;
};

// The dialog keyboard handling; true when the key belongs to the dialog.
bool runDialogKey(const QKeyEvent& key, QWidget& receiver, bool act) {
  RoutedWidget* routed = routedOf(&receiver);
  Dialog* dialog = routed != nullptr ? dialogOf(*routed) : nullptr;
  if (dialog == nullptr || !dialog->exists()) return false;
  const int focus = dataOf(*dialog).indexOf(&receiver);
  Result code = 0;
  if (focus >= 0) {
    RoutedWidget* item = dataOf(*dialog).items[static_cast<std::size_t>(focus)].routed;
    // A bound program object is asked by message, so it can answer differently from its widget.
    code = item->owner() != nullptr ? item->owner()->send(WM_GETDLGCODE) : item->dialogCode();
  }
  const auto modifiers = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool plain = (modifiers & (Qt::ControlModifier | Qt::AltModifier)) == 0;
  // A control that wants all keys also keeps Enter and Escape, which the narrower codes for Tab,
  // arrows and characters do not cover.
  const bool wantsAll = (code & DLGC_WANTALLKEYS) != 0;
  DialogKeys keys(*dialog, focus);
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (!plain || wantsAll || (code & DLGC_WANTTAB) != 0) return false;
      // Shift+Tab may arrive as Backtab or as Tab with the Shift modifier; both go backward.
      if (act) keys.tab(key.key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier) == 0);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      if (!plain || wantsAll || (code & DLGC_WANTARROWS) != 0) return false;
      if (act) keys.arrow(key.key() == Qt::Key_Right || key.key() == Qt::Key_Down);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!plain || wantsAll) return false;
      if (act) keys.enter(code);
      return true;
    case Qt::Key_Escape:
      if (!plain || wantsAll) return false;
      if (act) keys.escape();
      return true;
    default:
      break;
  }
  const int k = key.key();
  const bool letterOrDigit = (k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9);
  if (!letterOrDigit || (modifiers & Qt::ControlModifier) != 0) return false;
  const bool alt = (modifiers & Qt::AltModifier) != 0;
  // A control that takes characters keeps plain letters for typing and gives up only those pressed
  // with Alt; on a check box, a plain letter works as a mnemonic.
  if (!alt && (code & DLGC_WANTCHARS) != 0) return false;
  // Qt's key codes for A to Z and 0 to 9 equal the character codes, so this is the upper-case form
  // that mnemonicOf returns.
  const QChar letter(k);
  if (!act) {
    // Claim the key from Qt's own shortcuts when a control of the dialog has it.
    for (const DialogItem& item : dataOf(*dialog).items) {
      if (item.widget != nullptr && item.widget->isEnabled() && item.widget->isVisible() &&
          (item.blueprint->style & style::NoPrefix) == 0 && mnemonicOf(toQt(item.routed->windowText())) == letter) {
        return true;
      }
    }
    return alt;
  }
  if (keys.mnemonic(letter)) return true;
  // Alt with an unknown letter beeps and is used up; a plain letter without a match goes on to the
  // control.
  if (alt) beep();
  return alt;
}

class KeyboardFilter : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    // Qt sends ShortcutOverride before the key press, and accepting it keeps the key from Qt's
    // shortcuts so that it comes back as a KeyPress.
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) return false;
    // Keys travel up to the parents when a widget ignores them; only the first stop, the
    // window's focus widget, counts. The window's own record is asked rather than the
    // application's, which stays empty until the window manager's activation arrives,
    // while keys may come sooner.
    QWidget* focus = widget->window()->focusWidget();
    if (focus != nullptr ? widget != focus : !widget->isWindow()) return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    const bool act = type == QEvent::KeyPress;
    // The first handler that takes the key stops the chain, so one key press never runs two
    // actions.
    if (runAccelerator(key, *widget, act) || runDialogKey(key, *widget, act) || runPopupKey(key, *widget, act)) {
      event->accept();
      return true;
    }
    return false;
  }
};

}  // namespace

void installDialogKeyboard() {
  static KeyboardFilter* filter = nullptr;
  // Without an application nothing is recorded, so a later call can still install the filter.
  if (filter != nullptr || QCoreApplication::instance() == nullptr) return;
  filter = new KeyboardFilter;
  filter->setParent(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace platform::ui::detail
