// The messages a window handles, in typed form: Window turns a message number with its
// two raw parameters into one of these small structs and calls the handler for it
// (Window.h), so a program window reads a mouse point, a key or a colour request instead
// of unpacking WParam and LParam. The message numbers stay; only the platform unpacks
// them. Every event keeps the message it came as, for the default processing that a
// handler runs by calling its base class's handler.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/ColorRequest.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Message.h"
#include "platform/ui/OwnerDraw.h"

namespace platform::ui {

class Window;

// A message as it arrived: its number and its two parameters.
struct RawMessage {
  Message message = 0;
  WParam wParam = 0;
  LParam lParam = 0;
};

class Event {
 public:
  explicit Event(const RawMessage& raw) : raw_(raw) {}
  // Sends the same message to `other`, as a frame passes its activation on; its result.
  Result forwardTo(Window& other) const;

 protected:
  const RawMessage& raw() const { return raw_; }

 private:
  friend class Window;  // for the default processing
  RawMessage raw_;
};

// WM_PAINT: the handler paints through a WindowPaint device context.
struct PaintEvent : Event {
  using Event::Event;
};

// WM_ERASEBKGND: fill the background through `dc` before the paint.
struct EraseEvent : Event {
  EraseEvent(const RawMessage& raw, DeviceContext& dc) : Event(raw), dc(dc) {}
  DeviceContext& dc;
};

enum class MouseButton { None, Left, Right };

// Mouse presses, releases, double clicks (the button they concern) and moves (None).
struct MouseEvent : Event {
  MouseEvent(const RawMessage& raw, MouseButton button, Point point, unsigned keys)
      : Event(raw), button(button), point(point), keys(keys) {}
  MouseButton button;
  Point point;    // client pixels
  unsigned keys;  // MK_* flags: the buttons held, Shift, Ctrl
};

// WM_KEYDOWN, or WM_SYSKEYDOWN with `alt`.
struct KeyEvent : Event {
  KeyEvent(const RawMessage& raw, VirtualKey key, bool alt) : Event(raw), key(key), alt(alt) {}
  VirtualKey key;
  bool alt;
};

// WM_CHAR: the Windows-1252 byte typed (13 for Enter, 8 for Backspace, 1..26 for Ctrl+letter).
struct CharEvent : Event {
  CharEvent(const RawMessage& raw, unsigned char byte) : Event(raw), byte(byte) {}
  unsigned char byte;
};

// WM_SETFOCUS and WM_KILLFOCUS.
struct FocusEvent : Event {
  using Event::Event;
};

// WM_SIZE: the new client size.
struct SizeEvent : Event {
  SizeEvent(const RawMessage& raw, Size size) : Event(raw), size(size) {}
  Size size;
};

// WM_MOVE: the new position of the client area.
struct MoveEvent : Event {
  MoveEvent(const RawMessage& raw, Point position) : Event(raw), position(position) {}
  Point position;
};

// WM_ACTIVATE (the window) and WM_ACTIVATEAPP (the program): becoming active or not.
struct ActivateEvent : Event {
  ActivateEvent(const RawMessage& raw, bool active) : Event(raw), active(active) {}
  bool active;
};

// WM_SYSCOMMAND: SC_CLOSE, or a command of a window menu.
struct SystemCommandEvent : Event {
  SystemCommandEvent(const RawMessage& raw, unsigned command) : Event(raw), command(command) {}
  unsigned command;
};

// WM_CLOSE, WM_DESTROY and WM_QUERYENDSESSION.
struct CloseEvent : Event {
  using Event::Event;
};
struct DestroyEvent : Event {
  using Event::Event;
};
struct EndSessionQuery : Event {
  using Event::Event;
};

// WM_TIMER from the Timer with this id.
struct TimerEvent : Event {
  TimerEvent(const RawMessage& raw, int timerId) : Event(raw), timerId(timerId) {}
  int timerId;
};

// WM_PARENTNOTIFY with WM_DESTROY: a window this one owns is being destroyed (still
// there while the handler runs).
struct ParentNotifyEvent : Event {
  ParentNotifyEvent(const RawMessage& raw, Window& child) : Event(raw), child(child) {}
  Window& child;
};

// WM_CTLCOLOR, and the shaded panels' "BWCC_CtlColor_Shade": fill in `request` and answer
// true, or leave it to the default.
struct ColorEvent : Event {
  ColorEvent(const RawMessage& raw, ColorRequest& request) : Event(raw), request(request) {}
  ColorRequest& request;
};

// WM_MEASUREITEM and WM_DRAWITEM of an owner-drawn list (OwnerDraw.h).
struct MeasureItemEvent : Event {
  MeasureItemEvent(const RawMessage& raw, MeasureItem& item) : Event(raw), item(item) {}
  MeasureItem& item;
};
struct DrawItemEvent : Event {
  DrawItemEvent(const RawMessage& raw, DrawItem& item) : Event(raw), item(item) {}
  DrawItem& item;
};

// WM_GETDLGCODE: which keys the control keeps from the dialog (DLGC_* flags).
struct DialogCodeQuery : Event {
  using Event::Event;
};

// WM_SETTEXT: the window's new text (Windows-1252).
struct SetTextEvent : Event {
  SetTextEvent(const RawMessage& raw, std::string_view text) : Event(raw), text(text) {}
  std::string_view text;
};

// WM_GETTEXT and WM_GETTEXTLENGTH: a window that keeps its text itself answers with it;
// the platform copies it into the asker's buffer.
class TextQuery : public Event {
 public:
  using Event::Event;
  // Answers with `text` (Windows-1252).
  void answer(std::string_view text);
  Result result() const { return result_; }

 private:
  friend class Window;
  Result result_ = 0;
};

// A message of the program's own (WM_USER and above, or a registered one), with the
// number it carries and, when it was sent with sendPointer, the object it points to.
struct UserMessage : Event {
  using Event::Event;
  Message number() const { return raw().message; }
  // The number the message carries (a control id, a length, a state).
  int value() const { return static_cast<int>(raw().wParam); }
  // The object a sendPointer call passed; only while the message is handled.
  template <class T>
  T& object() const {
    return *reinterpret_cast<T*>(raw().lParam);
  }
};

}  // namespace platform::ui
