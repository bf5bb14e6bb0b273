// A window of the program: a C++ object that owns its on-screen widget and handles
// messages. `send` runs the handler now, `post` queues it on the event loop (delivered
// later, in posting order). Qt events reach the handler as Windows messages (mouse,
// keys, focus, paint, close). `message` turns each into a call of a typed handler
// (Events.h); the base version of every handler runs the platform's own processing, so
// an override acts before or after it by calling its base class's handler, or replaces
// it by not calling it. The program decides when a window object dies: the widget is
// only a view and never deletes its C++ object.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Badge.h"
#include "platform/ui/Events.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Message.h"

namespace platform::ui {

namespace detail {
struct WindowImpl;
struct WindowAccess;
}

enum class Repaint { No, Yes };

class Window {
 public:
  // A window object without a widget yet; `parent` (may be null) is its owner.
  explicit Window(Window* parent);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs the handler for the message now and returns its result.
  Result send(Message message, WParam wParam = 0, LParam lParam = 0);
  // Queues the message; it is handled from the event loop after earlier posted messages.
  // Messages still queued when the window object dies are dropped.
  void post(Message message, WParam wParam = 0, LParam lParam = 0);

  // Queues command(id), as a click of button `id` among this window's controls does.
  void postCommand(int id);

  // The handler of every message. The base version turns WM_COMMAND into command() (code
  // 0, clicks and accelerators) or controlNotified() (other notification codes), the
  // messages of Events.h into their typed handlers and gives everything else to
  // defaultMessage. Program windows override the typed handlers, not this.
  virtual Result message(Message message, WParam wParam, LParam lParam);
  // The platform's own processing of the message: for a Qt event being handled, the
  // widget's normal behaviour; for a sent message, what Windows would do (WM_SETTEXT sets
  // the text, WM_CLOSE closes, SC_CLOSE sends WM_CLOSE, BM_SETSTATE pushes a button...).
  Result defaultMessage(Message message, WParam wParam, LParam lParam);
  // A command from a control (clicked), an accelerator or a menu, by id.
  virtual void command(int id);
  // A control notification other than a click (EN_CHANGE, LBN_SELCHANGE ...).
  virtual void controlNotified(int id, int code);
  // Asked before the window closes; the base answers true.
  virtual bool canClose();

  // The typed handlers (Events.h). The base versions run the default processing; those
  // that answer give its answer.
  virtual void paintEvent(const PaintEvent& event);
  // True when the background was erased.
  virtual bool eraseEvent(const EraseEvent& event);
  virtual void mouseDownEvent(const MouseEvent& event);
  virtual void mouseUpEvent(const MouseEvent& event);
  virtual void doubleClickEvent(const MouseEvent& event);
  virtual void mouseMoveEvent(const MouseEvent& event);
  virtual void keyDownEvent(const KeyEvent& event);
  virtual void charEvent(const CharEvent& event);
  virtual void focusInEvent(const FocusEvent& event);
  virtual void focusOutEvent(const FocusEvent& event);
  virtual void sizeEvent(const SizeEvent& event);
  virtual void moveEvent(const MoveEvent& event);
  virtual void activateEvent(const ActivateEvent& event);
  virtual void programActivateEvent(const ActivateEvent& event);
  virtual void systemCommandEvent(const SystemCommandEvent& event);
  virtual void closeEvent(const CloseEvent& event);
  virtual void destroyEvent(const DestroyEvent& event);
  // True when the desktop session may end.
  virtual bool endSessionQuery(const EndSessionQuery& event);
  virtual void timerEvent(const TimerEvent& event);
  virtual void parentNotifyEvent(const ParentNotifyEvent& event);
  // True when the request was answered (WM_CTLCOLOR, and the shaded panels' request).
  virtual bool colorEvent(ColorEvent& event);
  virtual bool shadeColorEvent(ColorEvent& event);
  // True when the item was measured or drawn.
  virtual bool measureItemEvent(MeasureItemEvent& event);
  virtual bool drawItemEvent(DrawItemEvent& event);
  // The DLGC_* flags.
  virtual Result dialogCodeQuery(const DialogCodeQuery& event);
  virtual void setTextEvent(const SetTextEvent& event);
  virtual void textQuery(TextQuery& query);
  virtual Result userMessage(const UserMessage& message);
  // Runs once the widget exists (a dialog: after its controls exist and were set up).
  virtual void setUp();

  // Creates a plain child widget at `rect` (parent's client coordinates), shown.
  void createChild(const Rect& rect);
  // Creates a popup without caption at `screenRect` (ShadowStrip-like), shown, disabled;
  // the window system stacks it with `stackedWith`'s window from its first show.
  void createPopup(const Rect& screenRect, const Window& stackedWith);
  // True while the widget exists.
  bool exists() const;
  // The WM_CLOSE path: canClose of this window and its child windows; if all agree, destroy.
  // Returns true when the window was destroyed.
  bool close();
  // Sends WM_DESTROY and deletes the widget (and the widgets of child windows); the C++
  // objects stay alive.
  void destroy();

  Window* parent() const;
  // The child window objects, in creation order.
  const std::vector<Window*>& children() const;
  // The control id (0 for windows that are not controls).
  int id() const;

  // The window text through WM_GETTEXT / WM_SETTEXT (Windows-1252).
  std::string caption();
  void setCaption(std::string_view text);
  // Shows a UTF-8 text, such as one that holds a file name as the file system spells it,
  // whatever the code page can hold; caption() gives it back in Windows-1252.
  void setCaptionFromUtf8(std::string_view utf8);
  // What a screen reader calls the window (Windows-1252), for one whose caption does not
  // say it, such as a button that paints its own face.
  void setAccessibleName(std::string_view text);

  void show();
  void hide();
  bool isVisible() const;
  void enable();
  void disable();
  bool isEnabled() const;
  void setFocus();
  bool hasFocus() const;
  // The window of this program that has the keyboard focus, or null.
  static Window* focused();

  // The outer rectangle in screen pixels.
  Rect windowRect() const;
  // The client area: (0, 0) to its size.
  Rect clientRect() const;
  // Moves and sizes the outer rectangle (screen pixels for top-level windows, the
  // parent's client coordinates for child windows).
  void moveWindow(const Rect& rect, Repaint repaint);
  Point clientToScreen(Point p) const;
  Point screenToClient(Point p) const;

  // Schedules a repaint of the whole window.
  void invalidate();
  // Schedules a repaint of `rect` (client pixels) only.
  void invalidate(const Rect& rect);
  // Repaints the whole window now.
  void repaintNow();

  void captureMouse();
  void releaseMouse();
  bool hasMouseCapture() const;
  // The window's icon, from the bitmap or icon resource of that name.
  void setIcon(std::string_view resourceName);

  // The platform's per-window state, for platform/ui and platform/testing, which reach it
  // through detail::WindowAccess (detail/WindowImpl.h).
  detail::WindowImpl& impl(Badge<detail::WindowAccess>) const { return *impl_; }

 private:
  // The platform's processing of the message an event came as.
  Result runDefault(const Event& event);

  std::unique_ptr<detail::WindowImpl> impl_;
};

}  // namespace platform::ui
