// The platform's state of one Window: its widget, its place among its parent's children,
// the messages being handled (so defaultMessage knows the Qt event behind a message) and
// the relay object that posted messages are queued on.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Window.h"
#include "platform/ui/detail/Routed.h"

namespace platform::ui::detail {

enum class WidgetOwnership { Owned, Borrowed };

struct MessageFrame {
  Message message;
  QEvent* event;        // null for a sent message
  EventTarget* target;  // whose Qt base handles `event`
};

struct WindowImpl {
  explicit WindowImpl(Window& self, Window* parent);

  Window& self;
  Window* parent;
  std::vector<Window*> children;
  QPointer<QWidget> widget;
  RoutedWidget* routed = nullptr;
  WidgetOwnership ownership = WidgetOwnership::Owned;
  int id = 0;
  std::string caption;   // the window text while there is no widget
  std::string iconName;  // the icon resource, applied when the widget is made
  std::string accessibleName;  // given by the program, applied when the widget is made
  std::vector<MessageFrame> frames;
  std::vector<std::string> paintedTexts;  // the last paint's texts, kept for a window dump
  std::unique_ptr<QObject> relay;
  // Runs whenever the widget stops being this window's (a dialog forgets its items).
  std::function<void()> onWidgetGone;

  // Binds `widget` to this window.
  void attach(RoutedWidget& widget, WidgetOwnership ownership);
  // Unbinds the widget without deleting it.
  void detach();
  // Called by the routed widget while it is being deleted.
  void widgetGone();
  // Runs the handler with the Qt event behind the message recorded.
  Result dispatch(Message message, WParam wParam, LParam lParam, QEvent* event, EventTarget* target);
  // The top-level widget this window's widget lives in, or null.
  QWidget* topLevelWidget() const;
};

// The one holder of the badge that Window::impl asks for.
struct WindowAccess {
  static WindowImpl& of(const Window& window) { return window.impl({}); }
};

// The platform's state of `window`.
inline WindowImpl& implOf(const Window& window) { return WindowAccess::of(window); }

// The widget of a window, or null.
inline QWidget* widgetOf(const Window& window) { return implOf(window).widget; }

// Posted messages not yet delivered (the test driver runs the loop until none are left).
int pendingPostedMessages();

}  // namespace platform::ui::detail
