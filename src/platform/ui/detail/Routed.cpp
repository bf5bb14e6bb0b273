/*
 * Translates Qt events into window messages and, by default, back again. route() builds the
 * message and deliver() passes it to the owner's dispatch, or straight to defaultProcessing() when
 * there is no owner. The Qt event and its target travel along, so that the default processing can
 * finish with Qt's own handling through baseEvent(). Messages delivered with null for both have no
 * Qt handling to fall back on.
 */
#include "platform/ui/detail/Routed.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/ui/PainterDeviceContext.h"
#include "platform/ui/PointerMessages.h"
#include "platform/ui/Window.h"
#include "platform/ui/detail/KeyMap.h"
#include "platform/ui/detail/Text.h"
#include "platform/ui/detail/WindowImpl.h"

namespace platform::ui::detail {
namespace {

// Returns 0 for other buttons and event types, which route() takes as nothing to deliver.
Message mouseMessage(QEvent::Type type, Qt::MouseButton button) {
  const bool left = button == Qt::LeftButton;
  const bool right = button == Qt::RightButton;
  if (!left && !right) return 0;
  switch (type) {
    case QEvent::MouseButtonPress:
      return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    case QEvent::MouseButtonRelease:
      return left ? WM_LBUTTONUP : WM_RBUTTONUP;
    case QEvent::MouseButtonDblClick:
      return left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
    default:
      return 0;
  }
}

// buttons() holds the state after the event: pressing the left button with Shift gives MK_LBUTTON
// and MK_SHIFT, releasing it gives MK_SHIFT alone.
WParam mouseKeys(const QMouseEvent& event) {
  WParam keys = 0;
  if (event.buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (event.buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (event.buttons() & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (event.modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (event.modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

LParam pointOf(const QMouseEvent& event) {
  const QPoint p = event.position().toPoint();
  return makeLParam(p.x(), p.y());
}

}  // namespace

// ContextMenu is included although it is not a QMouseEvent, so check the type before casting.
bool isViewportMouseEvent(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

// Returns the byte the key types, -1 when it types nothing, or -2 when its character has no byte.
// The last two differ: after -1 Qt handles the key at the key-down step, whereas after -2 neither
// Qt nor WM_CHAR gets it.
int typedCharacter(const QKeyEvent& key) {
  const auto modifiers = key.modifiers();
  // Tested before Control, so Ctrl+Alt combinations type nothing.
  if (modifiers & Qt::AltModifier) return -1;
  const int code = key.key();
  if (modifiers & Qt::ControlModifier) {
    // Ctrl+Enter types a line feed, which starts a new line in a multi-line edit.
    if (code == Qt::Key_Return || code == Qt::Key_Enter) return 10;
    // Control with a letter gives its place in the alphabet: Ctrl+C is 67 - 65 + 1 = 3.
    return (code >= Qt::Key_A && code <= Qt::Key_Z) ? code - Qt::Key_A + 1 : -1;
  }
  switch (code) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Key_Backtab; both type 9, so the direction has to come from the
    // Shift state.
    case Qt::Key_Backtab:
      return 9;
    case Qt::Key_Delete:
      return -1;
    default:
      break;
  }
  const QString text = key.text();
  if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() == 0x7F) return -1;
  const auto byte = byteOf(text[0]);
  return byte ? *byte : -2;
}

bool typesCharacter(const QKeyEvent& key) { return typedCharacter(key) != -1; }

// Returns false, with the event untouched, unless it is a right-button event on a widget that is
// or lies inside a routed one.
bool deliverRightButton(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      break;
    default:
      return false;
  }
  auto& mouse = static_cast<QMouseEvent&>(*event);
  if (mouse.button() != Qt::RightButton || !receiver->isWidgetType()) return false;
  RoutedWidget* routed = routedOf(static_cast<QWidget*>(receiver));
  if (routed == nullptr) return false;
  event->accept();
  // No Qt event goes with the message, so the default processing does nothing with it.
  routed->deliver(mouseMessage(event->type(), Qt::RightButton), mouseKeys(mouse), pointOf(mouse), nullptr, nullptr);
  return true;
}

RoutedWidget::RoutedWidget(Window* parentWindow, int id, unsigned style)
    : parentWindow_(parentWindow), id_(id), style_(style) {}

// Qt may delete the widget before its owner goes, for instance along with a parent widget, so the
// owner is told here.
RoutedWidget::~RoutedWidget() {
  if (owner_ != nullptr) implOf(*owner_).widgetGone();
}

Result RoutedWidget::deliver(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target) {
  if (owner_ != nullptr) return implOf(*owner_).dispatch(message, wParam, lParam, event, target);
  return defaultProcessing(message, wParam, lParam, event, target);
}

bool RoutedWidget::route(QEvent* event, EventTarget& target) {
  QWidget* self = widget();
  switch (event->type()) {
    case QEvent::Paint: {
      {
        QPainter painter(self);
        PainterDeviceContext dc(painter);
        // The cast to DeviceContext* must come before the one to WParam, since defaultProcessing()
        // casts the number back to exactly that type.
        deliver(WM_ERASEBKGND, reinterpret_cast<WParam>(static_cast<DeviceContext*>(&dc)), 0, event, &target);
      }
      deliver(WM_PAINT, 0, 0, event, &target);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
      auto& mouse = static_cast<QMouseEvent&>(*event);
      const Message message = mouseMessage(event->type(), mouse.button());
      event->accept();
      if (message != 0) deliver(message, mouseKeys(mouse), pointOf(mouse), event, &target);
      // A mouse message never travels on to the parent.
      event->accept();
      return true;
    }
    case QEvent::MouseMove: {
      auto& mouse = static_cast<QMouseEvent&>(*event);
      event->accept();
      deliver(WM_MOUSEMOVE, mouseKeys(mouse), pointOf(mouse), event, &target);
      event->accept();
      return true;
    }
    // A key press can give two messages. Typing "a" sends the key-down message and then WM_CHAR
    // with 97, and Qt sees the event only in the second step; F5 sends key-down alone and Qt sees
    // it there. A handler can thus swallow a character by keeping WM_CHAR to itself.
    case QEvent::KeyPress: {
      auto& key = static_cast<QKeyEvent&>(*event);
      event->accept();
      const bool alt = key.modifiers() & Qt::AltModifier;
      deliver(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKeyOf(key.key()), 0, event, &target);
      if (const int typed = typedCharacter(key); typed >= 0) deliver(WM_CHAR, static_cast<WParam>(typed), 0, event, &target);
      return true;
    }
    case QEvent::KeyRelease: {
      auto& key = static_cast<QKeyEvent&>(*event);
      event->accept();
      deliver(WM_KEYUP, virtualKeyOf(key.key()), 0, event, &target);
      return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      // Opening or closing a popup moves the focus only for a moment, so Qt is told but the
      // program is not.
      if (static_cast<QFocusEvent&>(*event).reason() == Qt::PopupFocusReason) return target.baseEvent(event);
      deliver(event->type() == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0, event, &target);
      return true;
    }
    case QEvent::Close:
      // The close box and Alt+F4 are the system menu's Close command.
      event->ignore();
      // With the event ignored Qt does not close the widget itself. By default SC_CLOSE leads to
      // WM_CLOSE, and that to the owner's close() or, in a dialog, to its Cancel command.
      deliver(WM_SYSCOMMAND, SC_CLOSE, 0, nullptr, nullptr);
      return true;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      // Qt sends activation events to the child widgets too; only the top-level one reports them.
      if (!self->isWindow()) return target.baseEvent(event);
      deliver(WM_ACTIVATE, event->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE, 0, event, &target);
      return true;
    case QEvent::Move:
      if (!self->isWindow()) return target.baseEvent(event);
      deliver(WM_MOVE, 0, makeLParam(self->x(), self->y()), event, &target);
      return true;
    case QEvent::Resize:
      deliver(WM_SIZE, 0, makeLParam(self->width(), self->height()), event, &target);
      return true;
    case QEvent::ContextMenu:
      // Right clicks belong to the program (help dialogs), never to a context menu.
      event->accept();
      return true;
    case QEvent::Shortcut:
      // Mnemonics are the dialog's keyboard handling, not Qt shortcuts.
      return true;
    case QEvent::InputMethod: {
      // Only committed text is used, and characters without a byte are skipped. No Qt event goes
      // along, so the default processing below inserts nothing.
      const QString commit = static_cast<QInputMethodEvent&>(*event).commitString();
      for (QChar c : commit) {
        if (const auto byte = byteOf(c)) deliver(WM_CHAR, *byte, 0, nullptr, nullptr);
      }
      event->accept();
      return true;
    }
    default:
      return target.baseEvent(event);
  }
}

Result RoutedWidget::defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event,
                                       EventTarget* target) {
  // Both are needed to run Qt's handling. Inside this method the name hides the text function
  // fromQt() that windowText() calls.
  const bool fromQt = event != nullptr && target != nullptr;
  switch (message) {
    case WM_SETTEXT:
      // lParam is a pointer to a C string; null sets an empty text.
      setWindowText(lParam != 0 ? reinterpret_cast<const char*>(lParam) : "");
      return 1;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
      return answerTextMessage({message, wParam, lParam}, windowText());
    case WM_SYSCOMMAND:
      if (wParam == SC_CLOSE) {
        if (owner_ != nullptr) owner_->send(WM_CLOSE);
        return 0;
      }
      break;
    case WM_CLOSE:
      if (owner_ != nullptr) owner_->close();
      return 0;
    case WM_QUERYENDSESSION:
      return 1;
    case WM_ERASEBKGND:
      // Answers 1 only when the background was filled. It returns without baseEvent(), as the
      // paint event is still needed for WM_PAINT.
      return wParam != 0 && eraseBackground(*reinterpret_cast<DeviceContext*>(wParam)) ? 1 : 0;
    case WM_GETDLGCODE:
      return dialogCode();
    case WM_PAINT:
      if (fromQt) {
        // The colours must be in place before Qt paints with them.
        prepareColors();
        target->baseEvent(event);
      }
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // A key that types a character gets its Qt handling in the WM_CHAR step.
      if (fromQt && !typesCharacter(static_cast<QKeyEvent&>(*event))) target->baseEvent(event);
      return 0;
    case WM_CHAR:
      // The event would type its original character, so Qt gets it only if wParam still matches: a
      // handler that turns 97 into 65 prevents the "a".
      if (fromQt && event->type() == QEvent::KeyPress &&
          typedCharacter(static_cast<QKeyEvent&>(*event)) == static_cast<int>(wParam)) {
        target->baseEvent(event);
      }
      return 0;
    default:
      break;
  }
  // Reached by messages such as mouse, focus and size ones, whose default is simply what Qt does.
  if (fromQt) target->baseEvent(event);
  return 0;
}

std::string RoutedWidget::windowText() { return fromQt(widget()->windowTitle()); }

void RoutedWidget::setWindowText(std::string_view text) { widget()->setWindowTitle(toQt(text)); }

void RoutedWidget::takeFocus() { widget()->setFocus(Qt::OtherFocusReason); }

// Returns false without a parent window or when the parent answers 0; callers then use their own
// colours. The parent writes its answer into the caller's request.
bool RoutedWidget::requestColors(ColorRequest& request, Message message) {
  if (parentWindow_ == nullptr) return false;
  request.controlId = id_;
  request.control = owner_;
  return sendPointer(*parentWindow_, message, request) != 0;
}

// The control id travels in wParam and the notification code in the second part of lParam.
void RoutedWidget::notifyParent(int code) {
  if (parentWindow_ != nullptr) parentWindow_->send(WM_COMMAND, static_cast<WParam>(id_), makeLParam(0, code));
}

// Checks the widget itself first and then its parents, up to and including the enclosing window.
// It stops there, so a popup is not taken for part of the widget that opened it. Null gives null.
RoutedWidget* routedOf(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
    if (auto* routed = dynamic_cast<RoutedWidget*>(w)) return routed;
  }
  return nullptr;
}

}  // namespace platform::ui::detail
