// How Qt events reach the program: every widget the layer makes is a Routed<QtClass>.
// Its event() turns the Qt event into Windows messages and hands them to the bound
// program object (or, for a widget nobody bound, straight to the default processing);
// the default processing runs the Qt class's own handling for that event.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/ColorRequest.h"
#include "platform/ui/Message.h"

namespace platform::ui {
class Window;
}

namespace platform::ui::detail {

// Something whose Qt base behaviour can run for an event: a routed widget, or the
// viewport of a routed scroll area.
class EventTarget {
 public:
  virtual ~EventTarget() = default;
  virtual bool baseEvent(QEvent* event) = 0;
};

class RoutedWidget : public EventTarget {
 public:
  // `parentWindow` receives notifications and colour requests; `id` is the control id.
  RoutedWidget(Window* parentWindow, int id, unsigned style);
  ~RoutedWidget() override;
  RoutedWidget(const RoutedWidget&) = delete;
  RoutedWidget& operator=(const RoutedWidget&) = delete;

  virtual QWidget* widget() = 0;
  Window* owner() const { return owner_; }
  void setOwner(Window* owner) {
    owner_ = owner;
    ownerChanged();
  }
  Window* parentWindow() const { return parentWindow_; }
  int controlId() const { return id_; }
  unsigned controlStyle() const { return style_; }

  // Translates one Qt event into messages; the value for QWidget::event.
  bool route(QEvent* event, EventTarget& target);
  // Hands a message to the owner's handler, or to the default processing when unbound.
  Result deliver(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target);
  // The default processing: `event` is the Qt event being handled (null for a sent
  // message) and `target` the object whose Qt base handles it.
  virtual Result defaultProcessing(Message message, WParam wParam, LParam lParam, QEvent* event,
                                   EventTarget* target);

  // The window text, Windows-1252.
  virtual std::string windowText();
  virtual void setWindowText(std::string_view text);
  virtual Result dialogCode() { return 0; }
  // Runs before the Qt class paints: asks the parent for colours.
  virtual void prepareColors() {}
  // Default erase: nothing (Qt widgets paint their own background).
  virtual bool eraseBackground(DeviceContext&) { return false; }
  // Window::setFocus: the widget takes the focus (a dialog gives it to a control).
  virtual void takeFocus();

  // Runs after the owner changed (a combo box passes it on to its edit part).
  virtual void ownerChanged() {}

  // Asks the parent window for colours; true when it answered.
  bool requestColors(ColorRequest& request, Message message = WM_CTLCOLOR);
  // Tells the parent window about a notification (WM_COMMAND with the code).
  void notifyParent(int code);

 private:
  Window* owner_ = nullptr;
  Window* parentWindow_;
  int id_;
  unsigned style_;
};

template <class Base>
class Routed : public Base, public RoutedWidget {
 public:
  template <class... Args>
  Routed(Window* parentWindow, int id, unsigned style, Args&&... args)
      : Base(std::forward<Args>(args)...), RoutedWidget(parentWindow, id, style) {}

  QWidget* widget() override { return this; }
  bool baseEvent(QEvent* event) override { return Base::event(event); }

 protected:
  bool event(QEvent* event) override { return route(event, *this); }
};

// The routed widget a Qt widget is, or lies inside of (a list box's viewport), or null.
RoutedWidget* routedOf(QWidget* widget);

// The character a key press types as WM_CHAR, or -1: Ctrl+letter gives 1..26, Backspace
// 8, Enter 13, Escape 27; Alt combinations and keys without text type nothing. A
// character the code page lacks gives -2.
int typedCharacter(const QKeyEvent& key);
// True when the key press has a WM_CHAR step (typedCharacter is not -1).
bool typesCharacter(const QKeyEvent& key);

// True for the mouse events a scrolling widget's viewport passes on to the program.
bool isViewportMouseEvent(const QEvent& event);

// Delivers a right-button press, release or double click aimed at a routed widget (or
// at a part inside one) as its message, with no Qt handling behind it: a right click
// asks for help and never moves the focus, a list's selection or an edit's caret.
// Runs before Qt's own mouse handling, which gives the focus first; false when the
// event is none of these and Qt handles it as usual.
bool deliverRightButton(QObject* receiver, QEvent* event);

}  // namespace platform::ui::detail
