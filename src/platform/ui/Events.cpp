// The typed side of Window: how each message becomes its event, and the base handlers,
// which run the default processing.
#include "platform/ui/Events.h"

#include "platform/ui/Window.h"
#include "platform/ui/detail/Text.h"

namespace platform::ui {

// Sends the original numbers, so the other window decodes them afresh through its own handlers.
Result Event::forwardTo(Window& other) const { return other.send(raw_.message, raw_.wParam, raw_.lParam); }

// The raw message goes along because one handler serves both the text and the text length request;
// the result is what `message` returns for the query.
void TextQuery::answer(std::string_view text) { result_ = detail::answerTextMessage(raw(), text); }

namespace {

MouseButton buttonOf(Message message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      return MouseButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return MouseButton::Right;
    default:
      return MouseButton::None;
  }
}

// Shared by the button and move messages; a move has no button of its own and gets `None`.
MouseEvent mouseEventOf(const RawMessage& raw) {
  return MouseEvent(raw, buttonOf(raw.message), {pointX(raw.lParam), pointY(raw.lParam)}, static_cast<unsigned>(raw.wParam));
}

}  // namespace

// Turns the raw numbers into a typed event and calls its virtual handler. The base handlers lead
// back through `runDefault` to `defaultMessage`, so an override that does not call its base
// suppresses the default processing. A `break` means that no handler fits, and the message goes
// straight to `defaultMessage`.
Result Window::message(Message message, WParam wParam, LParam lParam) {
  const RawMessage raw{message, wParam, lParam};
  switch (message) {
    case WM_COMMAND: {
      const int code = notificationCode(lParam);
      // Button clicks and accelerators arrive at the same `command`, with the id in `wParam`;
      // other codes are notifications from a control. Neither path runs `defaultMessage` from
      // here.
      if (code == BN_CLICKED || code == ACCELERATOR_COMMAND) {
        command(static_cast<int>(wParam));
      } else {
        controlNotified(static_cast<int>(wParam), code);
      }
      return 0;
    }
    case WM_PAINT:
      paintEvent(PaintEvent(raw));
      return 0;
    case WM_ERASEBKGND:
      // The handler takes the device context by reference, so a message without one must not reach
      // the cast below.
      if (wParam == 0) break;
      return eraseEvent(EraseEvent(raw, *reinterpret_cast<DeviceContext*>(wParam))) ? 1 : 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      mouseDownEvent(mouseEventOf(raw));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      mouseUpEvent(mouseEventOf(raw));
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
      doubleClickEvent(mouseEventOf(raw));
      return 0;
    case WM_MOUSEMOVE:
      mouseMoveEvent(mouseEventOf(raw));
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      keyDownEvent(KeyEvent(raw, static_cast<VirtualKey>(wParam), message == WM_SYSKEYDOWN));
      return 0;
    case WM_CHAR:
      // Unsigned, so a byte such as 0xE9 arrives as 233 and not as a negative number.
      charEvent(CharEvent(raw, static_cast<unsigned char>(wParam)));
      return 0;
    case WM_SETFOCUS:
      focusInEvent(FocusEvent(raw));
      return 0;
    case WM_KILLFOCUS:
      focusOutEvent(FocusEvent(raw));
      return 0;
    case WM_SIZE:
      sizeEvent(SizeEvent(raw, {lowWord(lParam), highWord(lParam)}));
      return 0;
    case WM_MOVE:
      moveEvent(MoveEvent(raw, {pointX(lParam), pointY(lParam)}));
      return 0;
    case WM_ACTIVATE:
      // Activation by mouse and by other means both count as true.
      activateEvent(ActivateEvent(raw, wParam != WA_INACTIVE));
      return 0;
    case WM_ACTIVATEAPP:
      programActivateEvent(ActivateEvent(raw, wParam != 0));
      return 0;
    case WM_SYSCOMMAND:
      systemCommandEvent(SystemCommandEvent(raw, static_cast<unsigned>(wParam)));
      return 0;
    case WM_CLOSE:
      closeEvent(CloseEvent(raw));
      return 0;
    case WM_DESTROY:
      destroyEvent(DestroyEvent(raw));
      return 0;
    case WM_QUERYENDSESSION:
      // As in Windows, 1 agrees to the end of the session and 0 refuses it.
      return endSessionQuery(EndSessionQuery(raw)) ? 1 : 0;
    case WM_TIMER:
      timerEvent(TimerEvent(raw, static_cast<int>(wParam)));
      return 0;
    case WM_PARENTNOTIFY:
      // Just the destruction of a child becomes an event, and it needs the child's pointer; other
      // parent notifications take the default path.
      if (wParam != WM_DESTROY || lParam == 0) break;
      parentNotifyEvent(ParentNotifyEvent(raw, *reinterpret_cast<Window*>(lParam)));
      return 0;
    case WM_CTLCOLOR: {
      if (lParam == 0) break;
      // A named object, because the handler takes the event by non-const reference and a temporary
      // would not bind to it. The measure and draw cases below do the same.
      ColorEvent event(raw, ColorRequest::from(lParam));
      return colorEvent(event) ? 1 : 0;
    }
    case WM_MEASUREITEM: {
      if (lParam == 0) break;
      MeasureItemEvent event(raw, MeasureItem::from(lParam));
      return measureItemEvent(event) ? 1 : 0;
    }
    case WM_DRAWITEM: {
      if (lParam == 0) break;
      DrawItemEvent event(raw, DrawItem::from(lParam));
      return drawItemEvent(event) ? 1 : 0;
    }
    case WM_GETDLGCODE:
      return dialogCodeQuery(DialogCodeQuery(raw));
    case WM_SETTEXT:
      // A null text reaches the handler as "", while the raw message keeps its null for the
      // default processing.
      setTextEvent(SetTextEvent(raw, lParam != 0 ? reinterpret_cast<const char*>(lParam) : ""));
      return 1;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
      TextQuery query(raw);
      // The handler returns nothing: the result is left in `query`, either by `answer` or by the
      // base handler.
      textQuery(query);
      return query.result();
    }
    default:
      // Tested before the `WM_USER` range, which would otherwise claim this message if its number
      // lies there. With a null `lParam` it is treated like any other number.
      if (message == shadeColorMessage() && lParam != 0) {
        ColorEvent event(raw, ColorRequest::from(lParam));
        return shadeColorEvent(event) ? 1 : 0;
      }
      if (message >= WM_USER) return userMessage(UserMessage(raw));
      break;
  }
  return defaultMessage(message, wParam, lParam);
}

// Calls `defaultMessage` and not `message`, which would dispatch to the same handler again and
// recurse without end.
Result Window::runDefault(const Event& event) {
  const RawMessage& raw = event.raw();
  return defaultMessage(raw.message, raw.wParam, raw.lParam);
}

void Window::paintEvent(const PaintEvent& event) { runDefault(event); }
// Handlers returning bool reduce the default's result to yes or no: a default result of 5 becomes
// true here, and `message` returns 1.
bool Window::eraseEvent(const EraseEvent& event) { return runDefault(event) != 0; }
void Window::mouseDownEvent(const MouseEvent& event) { runDefault(event); }
void Window::mouseUpEvent(const MouseEvent& event) { runDefault(event); }
void Window::doubleClickEvent(const MouseEvent& event) { runDefault(event); }
void Window::mouseMoveEvent(const MouseEvent& event) { runDefault(event); }
void Window::keyDownEvent(const KeyEvent& event) { runDefault(event); }
void Window::charEvent(const CharEvent& event) { runDefault(event); }
void Window::focusInEvent(const FocusEvent& event) { runDefault(event); }
void Window::focusOutEvent(const FocusEvent& event) { runDefault(event); }
void Window::sizeEvent(const SizeEvent& event) { runDefault(event); }
void Window::moveEvent(const MoveEvent& event) { runDefault(event); }
void Window::activateEvent(const ActivateEvent& event) { runDefault(event); }
void Window::programActivateEvent(const ActivateEvent& event) { runDefault(event); }
void Window::systemCommandEvent(const SystemCommandEvent& event) { runDefault(event); }
void Window::closeEvent(const CloseEvent& event) { runDefault(event); }
void Window::destroyEvent(const DestroyEvent& event) { runDefault(event); }
bool Window::endSessionQuery(const EndSessionQuery& event) { return runDefault(event) != 0; }
void Window::timerEvent(const TimerEvent& event) { runDefault(event); }
void Window::parentNotifyEvent(const ParentNotifyEvent& event) { runDefault(event); }
bool Window::colorEvent(ColorEvent& event) { return runDefault(event) != 0; }
bool Window::shadeColorEvent(ColorEvent& event) { return runDefault(event) != 0; }
bool Window::measureItemEvent(MeasureItemEvent& event) { return runDefault(event) != 0; }
bool Window::drawItemEvent(DrawItemEvent& event) { return runDefault(event) != 0; }
// The result stays a full number, since a dialog code is a set of flags that a bool would lose.
Result Window::dialogCodeQuery(const DialogCodeQuery& event) { return runDefault(event); }
void Window::setTextEvent(const SetTextEvent& event) { runDefault(event); }
// Stores the default's result in the query, where `message` picks it up; an override that calls
// this after `answer` replaces its own answer.
void Window::textQuery(TextQuery& query) { query.result_ = runDefault(query); }
Result Window::userMessage(const UserMessage& message) { return runDefault(message); }

}  // namespace platform::ui
